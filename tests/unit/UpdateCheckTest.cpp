#include <gtest/gtest.h>

#include "fakes/MemoryRegistry.h"
#include "fakes/ScriptedDialogs.h"
#include "session/UpdateCheck.h"

namespace vandrel {
namespace {

using Boxes = std::vector<std::string>;

constexpr const char* kFailed =
    "error: Updating faild!\rPlease check your internet connection and try again.";
constexpr const char* kQuestion = "confirm: New version is available. Go to download page?";

TEST(UpdateCheck, EachReplyGivesItsBoxAndYesOpensOnlyAWebAddress) {
  const std::string longest = "http://dl.example/" + std::string(kMaxUpdateReplyBytes - 18, 'a');
  const struct {
    const char* name;
    HttpOutcome outcome;
    Boxes boxes;
    std::vector<std::string> opened;  // on Yes
  } cases[] = {
      {"up to date",
       HttpReply{200, "Your version is up to date."},
       {"plain: Your version is up to date."},
       {}},
      {"up to date with a line break", HttpReply{200, "Your version is up to date.\r\n"}, {kQuestion}, {}},
      {"address", HttpReply{200, "http://dl.example/v2"}, {kQuestion}, {"http://dl.example/v2"}},
      {"https address in capitals",
       HttpReply{203, "HTTPS://dl.example/"},
       {kQuestion},
       {"HTTPS://dl.example/"}},
      {"address and one line break",
       HttpReply{200, "http://dl.example/v2\n"},
       {kQuestion},
       {"http://dl.example/v2"}},
      {"quotes and blanks encoded",
       HttpReply{200, "http://dl.example/a\" --evil \"b"},
       {kQuestion},
       {"http://dl.example/a%22%20--evil%20%22b"}},
      {"at the size bound", HttpReply{200, longest}, {kQuestion}, {longest}},
      {"over the size bound", HttpReply{200, longest + "a"}, {kFailed}, {}},
      {"two lines", HttpReply{200, "http://dl.example/\r\nhttp://other.example/"}, {kFailed}, {}},
      {"a lone CR inside", HttpReply{200, "http://dl.example/\rx"}, {kFailed}, {}},
      {"two line breaks at the end", HttpReply{200, "http://dl.example/\n\n"}, {kFailed}, {}},
      {"not UTF-8", HttpReply{200, "http://dl.example/caf\xE9"}, {kFailed}, {}},
      {"other letter case", HttpReply{200, "your version is up to date."}, {kFailed}, {}},
      {"another scheme", HttpReply{200, "ftp://dl.example/v2"}, {kFailed}, {}},
      {"a path", HttpReply{200, "C:\\Windows\\notepad.exe"}, {kFailed}, {}},
      {"a scheme alone", HttpReply{200, "http://"}, {kFailed}, {}},
      {"empty body", HttpReply{204, ""}, {kFailed}, {}},
      {"404", HttpReply{404, "Your version is up to date."}, {kFailed}, {}},
      {"500", HttpReply{500, ""}, {kFailed}, {}},
      {"a redirect", HttpReply{302, "http://elsewhere.example/"}, {kFailed}, {}},
      {"no reply", std::nullopt, {kFailed}, {}},
  };
  for (const auto& c : cases) {
    for (bool yes : {true, false}) {
      fakes::ScriptedDialogs dialogs;
      dialogs.answers = {yes};
      std::vector<std::string> opened;
      TellUpdateOutcome(c.outcome, dialogs, [&](const std::string& address) { opened.push_back(address); });
      EXPECT_EQ(dialogs.shown, c.boxes) << c.name;
      EXPECT_EQ(opened, yes ? c.opened : std::vector<std::string>{}) << c.name << (yes ? ", Yes" : ", No");
    }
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
  EXPECT_EQ(request.maxBodyBytes, kMaxUpdateReplyBytes);
  EXPECT_EQ(addresses.webPage(), "http://vandrel.internal/vandrel/");
  EXPECT_EQ(addresses.webPageText(), "vandrel.internal/vandrel");
  EXPECT_TRUE(registry.writes.empty());
}

}  // namespace
}  // namespace vandrel
