#include "session/UpdateCheck.h"

#include <string_view>

#include "commandbar/AddressEncoding.h"
#include "text/AsciiCase.h"
#include "text/Utf8Text.h"

namespace vandrel {
namespace {

bool IsWebAddress(std::string_view text) {
  for (std::string_view scheme : {"http://", "https://"})
    if (text.size() > scheme.size() && startsWithIgnoreAsciiCase(text, scheme)) return true;
  return false;
}

std::string_view WithoutFinalLineBreak(std::string_view text) {
  if (text.ends_with("\r\n")) return text.substr(0, text.size() - 2);
  if (text.ends_with('\n') || text.ends_with('\r')) return text.substr(0, text.size() - 1);
  return text;
}

}  // namespace

HttpRequest UpdateRequest(const ProductAddresses& addresses) {
  return {addresses.updateUrl + "?ver=1.001",
          "Mozilla/3.0 (compatible; Indy Library)",
          {{"Accept", "text/html, */*"}, {"Content-Type", "text/html"}},
          kMaxUpdateReplyBytes};
}

UpdateReply ReadUpdateReply(const HttpOutcome& outcome) {
  if (!outcome || outcome->status < 200 || outcome->status > 299 ||
      outcome->body.size() > kMaxUpdateReplyBytes)
    return {};
  if (outcome->body == kUpToDateReply) return {UpdateAnswer::UpToDate, {}};
  const std::string_view line = WithoutFinalLineBreak(outcome->body);
  if (line.find_first_of("\r\n") != std::string_view::npos || !IsUtf8(line)) return {};
  if (line == kUpToDateReply) return {UpdateAnswer::NewVersion, {}};
  if (!IsWebAddress(line)) return {};
  return {UpdateAnswer::NewVersion, ShellSafeAddress(line)};
}

void TellUpdateOutcome(const HttpOutcome& outcome, Dialogs& dialogs,
                       const std::function<void(const std::string& address)>& openAddress) {
  const UpdateReply reply = ReadUpdateReply(outcome);
  switch (reply.answer) {
    case UpdateAnswer::Failed:
      dialogs.showError("Updating faild!\rPlease check your internet connection and try again.");
      return;
    case UpdateAnswer::UpToDate:
      dialogs.showPlain(kUpToDateReply);
      return;
    case UpdateAnswer::NewVersion:
      if (dialogs.confirm("New version is available. Go to download page?") && !reply.downloadPage.empty())
        openAddress(reply.downloadPage);
      return;
  }
}

}  // namespace vandrel
