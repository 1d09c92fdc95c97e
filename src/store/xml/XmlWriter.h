#pragma once
// Writes a tree as XML: the declaration <?xml version="1.0"?> (no encoding declaration: UTF-8), then the
// nodes without indentation, escaped so that reading the text back gives the same tree.

#include <cstddef>
#include <string>

#include "store/xml/XmlNode.h"

namespace vandrel::xml {

// `top` holds the nodes of the document: exactly one element (the root), with any comments and processing
// instructions around it. Throws std::invalid_argument for a tree XML cannot express: no or several root
// elements, text outside the root, names that are not XML names, text that is not UTF-8 or holds
// characters XML does not allow (such as U+0001), a comment holding "--", a CR or ending in '-', a
// processing instruction whose target is "xml" or whose data holds "?>" or a CR or begins with white space.
// The text is built in one buffer reserved for `expectedSize` bytes and a little more, so that writing a
// document about as long as the last one never grows it.
std::string writeDocument(const Node& top, std::size_t expectedSize = 0);

}  // namespace vandrel::xml
