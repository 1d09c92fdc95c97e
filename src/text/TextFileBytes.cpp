#include "text/TextFileBytes.h"

#include "text/Utf8Text.h"

namespace vandrel {

std::string TextFromFileBytes(std::string bytes, const AnsiToUtf8& ansiToUtf8) {
  if (std::string_view(bytes).starts_with(kUtf8Mark)) return bytes.erase(0, kUtf8Mark.size());
  if (IsUtf8(bytes)) return bytes;
  return ansiToUtf8(bytes);
}

}  // namespace vandrel
