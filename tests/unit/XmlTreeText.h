#pragma once
// A tree as one short line, for comparing parse results in tests:
//   a[x=1](b,"text\n",<!--note-->,<?target data?>)

#include <string>
#include <string_view>

#include "store/xml/XmlNode.h"

namespace vandrel::xml {

inline std::string quotedForTest(std::string_view s) {
  std::string out = "\"";
  for (char c : s) out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\t' ? "\\t" : std::string(1, c);
  return out + "\"";
}

inline std::string treeText(const Node& node) {
  switch (node.kind()) {
    case NodeKind::Text:
      return quotedForTest(node.value());
    case NodeKind::Comment:
      return "<!--" + std::string(node.value()) + "-->";
    case NodeKind::ProcessingInstruction:
      return "<?" + std::string(node.name()) + " " + std::string(node.value()) + "?>";
    case NodeKind::Element:
      break;
  }
  std::string out(node.name());
  if (!node.attributes().empty()) {
    out += "[";
    for (const Attribute& a : node.attributes())
      out.append(out.back() == '[' ? "" : ",").append(a.name).append("=").append(a.value);
    out += "]";
  }
  // An inline text is shown as the one text child it stands for.
  if (!node.inlineText().empty()) out += "(" + quotedForTest(node.inlineText()) + ")";
  if (node.firstChild()) {
    out += "(";
    for (const Node* c = node.firstChild(); c; c = c->nextSibling())
      out += (c == node.firstChild() ? "" : ",") + treeText(*c);
    out += ")";
  }
  return out;
}

}  // namespace vandrel::xml
