// Any reply of the update script (its first two bytes give the status, 0xFFFF for no reply at all; the
// rest is the body): the verdict takes nothing but the up-to-date text or one http:// or https:// address
// of at most 4 KB, on one line, in UTF-8, and it takes every such reply; what it opens reaches the shell
// with no blank, quote or control character left in it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/UpdateCheck.h"
#include "text/AsciiCase.h"
#include "text/Utf8Text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string_view WithoutOneFinalBreak(std::string_view text) {
  for (std::string_view end : {"\r\n", "\n", "\r"})
    if (text.ends_with(end)) return text.substr(0, text.size() - end.size());
  return text;
}

// The scheme the line begins with, when it is an address; empty otherwise.
std::string_view AddressScheme(std::string_view line) {
  for (std::string_view scheme : {"http://", "https://"})
    if (line.size() > scheme.size() && vandrel::startsWithIgnoreAsciiCase(line, scheme)) return scheme;
  return {};
}

bool ShellSafe(std::string_view address) {
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F || c == '"') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int code = data[0] << 8 | data[1];
  const std::string body(reinterpret_cast<const char*>(data) + 2, size - 2);
  const vandrel::HttpOutcome outcome =
      code == 0xFFFF ? vandrel::HttpOutcome() : vandrel::HttpReply{code % 700, body};
  const vandrel::UpdateReply reply = vandrel::ReadUpdateReply(outcome);

  const bool answered = outcome && outcome->status >= 200 && outcome->status <= 299 &&
                        body.size() <= vandrel::kMaxUpdateReplyBytes;
  const std::string_view line = WithoutOneFinalBreak(body);
  const bool oneLine = line.find_first_of("\r\n") == std::string_view::npos && vandrel::IsUtf8(line);
  const std::string_view scheme = AddressScheme(line);
  switch (reply.answer) {
    case vandrel::UpdateAnswer::Failed:
      Check(reply.downloadPage.empty());
      Check(!answered || (body != vandrel::kUpToDateReply && (!oneLine || scheme.empty()) &&
                          line != vandrel::kUpToDateReply));
      break;
    case vandrel::UpdateAnswer::UpToDate:
      Check(answered && body == vandrel::kUpToDateReply && reply.downloadPage.empty());
      break;
    case vandrel::UpdateAnswer::NewVersion:
      Check(answered && oneLine && body != vandrel::kUpToDateReply);
      if (reply.downloadPage.empty()) {
        Check(line == vandrel::kUpToDateReply);  // that text with a line break: nothing to open
      } else {
        Check(!scheme.empty() && vandrel::startsWithIgnoreAsciiCase(reply.downloadPage, scheme));
        Check(ShellSafe(reply.downloadPage));
      }
      break;
  }
  return 0;
}
