#pragma once
// Whether a text can go into the document: XML holds only the characters it allows (no U+0001, no bytes
// that are not UTF-8). Refusing such a text before the tree changes keeps every later save possible.

#include <string_view>

namespace vandrel::store {

bool isStorableText(std::string_view text);
// Throws vandrel::Error, naming `what` ("path", "parameters") and the bad character, when it cannot.
void requireStorableText(std::string_view text, std::string_view what);

}  // namespace vandrel::store
