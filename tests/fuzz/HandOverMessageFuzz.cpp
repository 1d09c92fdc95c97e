// Any bytes as the data of a hand-over, and any arguments a later start could be given (the input split
// at its zero bytes): what decodes is a list that encodes and decodes to itself, and a list of
// arguments either comes back whole from its encoding or, when it could not, is not encoded at all.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/HandOverMessage.h"
#include "text/Utf8Text.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> SplitAtZeros(std::string_view bytes) {
  std::vector<std::string> parts;
  if (bytes.empty()) return parts;
  for (std::size_t start = 0;;) {
    const std::size_t zero = bytes.find('\0', start);
    parts.emplace_back(bytes.substr(start, zero - start));
    if (zero == std::string_view::npos) return parts;
    start = zero + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  using vandrel::DecodeHandOver;
  using vandrel::EncodeHandOver;
  using vandrel::kHandOverKind;

  if (const auto decoded = DecodeHandOver(kHandOverKind, bytes)) {
    Check(bytes.size() <= vandrel::kMaxHandOverBytes && bytes.find('\0') == std::string_view::npos);
    // Its lines may have ended at a lone CR or LF, or at the end, where the encoding puts CR LF.
    if (const auto encoded = EncodeHandOver(*decoded))
      Check(DecodeHandOver(kHandOverKind, *encoded) == decoded);
  }
  Check(!DecodeHandOver(kHandOverKind + 1, bytes));

  const std::vector<std::string> arguments = SplitAtZeros(bytes);
  bool tellApart = true;
  std::size_t encodedSize = 0;
  for (const std::string& argument : arguments) {
    tellApart = tellApart && argument.find_first_of("\r\n") == std::string::npos && vandrel::IsUtf8(argument);
    encodedSize += argument.size() + 2;
  }
  tellApart = tellApart && encodedSize <= vandrel::kMaxHandOverBytes;
  const auto encoded = EncodeHandOver(arguments);
  Check(encoded.has_value() == tellApart);
  if (encoded) Check(DecodeHandOver(kHandOverKind, *encoded) == arguments);
  return 0;
}
