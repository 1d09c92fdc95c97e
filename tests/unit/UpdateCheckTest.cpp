#include <gtest/gtest.h>

#include "commandbar/UpdateCheck.h"
#include "fakes/MemoryRegistry.h"
#include "fakes/ScriptedDialogs.h"

namespace vandrel {
namespace {

using Boxes = std::vector<std::string>;

constexpr const char* kFailed =
    "error: Updating faild!\rPlease check your internet connection and try again.";
constexpr const char* kQuestion = "confirm: New version is available. Go to download page?";

TEST(UpdateCheck, EachReplyGivesItsBoxAndYesOpensOnlyAWebAddress) {
  const struct {
    const char* name;
    HttpOutcome outcome;
    bool yes;
    Boxes boxes;
    std::vector<std::string> opened;
  } cases[] = {
      {"up to date",
       HttpReply{200, "Your version is up to date."},
       true,
       {"plain: Your version is up to date."},
       {}},
      {"up to date with a line break",
       HttpReply{200, "Your version is up to date.\r\n"},
       false,
       {kQuestion},
       {}},
      {"other letter case", HttpReply{200, "your version is up to date."}, false, {kQuestion}, {}},
      {"address, Yes", HttpReply{200, "http://dl.example/v2"}, true, {kQuestion}, {"http://dl.example/v2"}},
      {"https address in capitals, Yes",
       HttpReply{203, "HTTPS://dl.example/"},
       true,
       {kQuestion},
       {"HTTPS://dl.example/"}},
      {"address, No", HttpReply{200, "http://dl.example/v2"}, false, {kQuestion}, {}},
      {"not an address, Yes", HttpReply{200, "ftp://dl.example/v2"}, true, {kQuestion}, {}},
      {"empty body, Yes", HttpReply{204, ""}, true, {kQuestion}, {}},
      {"404", HttpReply{404, "Your version is up to date."}, true, {kFailed}, {}},
      {"500", HttpReply{500, ""}, true, {kFailed}, {}},
      {"a redirect", HttpReply{302, "http://elsewhere.example/"}, true, {kFailed}, {}},
      {"no reply", std::nullopt, true, {kFailed}, {}},
  };
  for (const auto& c : cases) {
    fakes::ScriptedDialogs dialogs;
    dialogs.answers = {c.yes};
    std::vector<std::string> opened;
    TellUpdateOutcome(c.outcome, dialogs, [&](const std::string& address) { opened.push_back(address); });
    EXPECT_EQ(dialogs.shown, c.boxes) << c.name;
    EXPECT_EQ(opened, c.opened) << c.name;
  }
}

TEST(UpdateCheck, AsksTheConfiguredScriptWithTheVersionAndTheExpectedHeaders) {
  fakes::MemoryRegistry registry;
  EXPECT_EQ(UpdateRequest(ReadProductAddresses(registry)).url,
            "https://www.vandrel.example/vandrel/update.php?ver=1.001");

  registry.set("SOFTWARE\\Vandrel", "VandrelUpdateUrl", "http://127.0.0.1:8080/u.php");
  registry.set("SOFTWARE\\Vandrel", "VandrelWebHost", "vandrel.internal");
  const ProductAddresses addresses = ReadProductAddresses(registry);
  const HttpRequest request = UpdateRequest(addresses);
  EXPECT_EQ(request.url, "http://127.0.0.1:8080/u.php?ver=1.001");
  EXPECT_EQ(request.userAgent, "Mozilla/3.0 (compatible; Indy Library)");
  EXPECT_EQ(request.headers, (std::vector<std::pair<std::string, std::string>>{
                                 {"Accept", "text/html, */*"}, {"Content-Type", "text/html"}}));
  EXPECT_EQ(addresses.webPage(), "http://vandrel.internal/vandrel/");
  EXPECT_EQ(addresses.webPageText(), "vandrel.internal/vandrel");
  EXPECT_TRUE(registry.writes.empty());
}

}  // namespace
}  // namespace vandrel
