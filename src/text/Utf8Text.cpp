#include "text/Utf8Text.h"

#include "store/xml/XmlChars.h"

namespace vandrel {

bool IsUtf8(std::string_view bytes) {
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    std::size_t length;
    xml::decodeUtf8(p, end, length);
    if (length == 0) return false;
    p += length;
  }
  return true;
}

}  // namespace vandrel
