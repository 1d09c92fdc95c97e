#include "commandbar/UpdateCheck.h"

#include "text/AsciiCase.h"

namespace vandrel {
namespace {

bool IsWebAddress(const std::string& text) {
  return startsWithIgnoreAsciiCase(text, "http://") || startsWithIgnoreAsciiCase(text, "https://");
}

}  // namespace

HttpRequest UpdateRequest(const ProductAddresses& addresses) {
  return {addresses.updateUrl + "?ver=1.001",
          "Mozilla/3.0 (compatible; Indy Library)",
          {{"Accept", "text/html, */*"}, {"Content-Type", "text/html"}}};
}

void TellUpdateOutcome(const HttpOutcome& outcome, Dialogs& dialogs,
                       const std::function<void(const std::string& address)>& openAddress) {
  if (!outcome || outcome->status < 200 || outcome->status > 299) {
    dialogs.showError("Updating faild!\rPlease check your internet connection and try again.");
    return;
  }
  if (outcome->body == kUpToDateReply) {
    dialogs.showPlain(outcome->body);
    return;
  }
  if (dialogs.confirm("New version is available. Go to download page?") && IsWebAddress(outcome->body))
    openAddress(outcome->body);
}

}  // namespace vandrel
