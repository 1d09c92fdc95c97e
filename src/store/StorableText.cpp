#include "store/StorableText.h"

#include <string>

#include "platform/Error.h"
#include "store/xml/XmlChars.h"

namespace vandrel::store {

namespace {

// Where the first character that XML does not allow starts, or nullptr.
const char* firstBadChar(std::string_view text) {
  const char* end = text.data() + text.size();
  for (const char* p = text.data(); p != end;) {
    const std::size_t length = xml::charLengthAt(p, end);
    if (length == 0) return p;
    p += length;
  }
  return nullptr;
}

}  // namespace

bool isStorableText(std::string_view text) { return firstBadChar(text) == nullptr; }

void requireStorableText(std::string_view text, std::string_view what) {
  if (const char* bad = firstBadChar(text))
    throw Error("The " + std::string(what) + " cannot be stored: it holds " +
                xml::describeBadCharAt(bad, text.data() + text.size()));
}

}  // namespace vandrel::store
