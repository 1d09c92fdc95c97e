#include "store/xml/XmlWriter.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "store/xml/XmlChars.h"
#include "text/Utf8Text.h"

namespace vandrel::xml {

namespace {

// What the writer does with each byte of text or an attribute value.
enum Action : std::uint8_t { Copy, Escape, Multibyte, Invalid };

constexpr std::array<std::uint8_t, 256> actionTable(std::string_view escaped) {
  std::array<std::uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    table[b] = b >= 0x80 ? Multibyte : (b < 0x20 && b != '\t' && b != '\n' && b != '\r') ? Invalid : Copy;
  for (char c : escaped) table[static_cast<unsigned char>(c)] = Escape;
  return table;
}

// In text, CR is written as a reference because a literal one would read back as LF; '>' always, so
// that "]]>" never appears. In attribute values tab, LF and CR too, which reading would turn into spaces.
constexpr auto kTextActions = actionTable("&<>\r");
constexpr auto kAttributeActions = actionTable("&<\"\t\n\r");
// Comments and processing instructions have no references: their text is written as it is.
constexpr auto kVerbatimActions = actionTable("");

const char* referenceFor(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    case '\r':
      return "&#13;";
    default:  // ' ', written as a reference only in a text of white space alone
      return "&#32;";
  }
}

[[noreturn]] void refuse(std::string_view what) {
  throw std::invalid_argument("cannot write XML: " + std::string(what));
}

// Appends `value` with the bytes the table marks escaped written as references; checks every character.
void appendEscaped(std::string& out, std::string_view value, const std::array<std::uint8_t, 256>& actions,
                   std::string_view what) {
  const char* p = value.data();
  const char* end = p + value.size();
  const char* run = p;
  while (p != end) {
    const std::uint8_t action = actions[static_cast<unsigned char>(*p)];
    if (action == Copy) {
      ++p;
    } else if (action == Multibyte) {
      const std::size_t length = charLengthAt(p, end);
      if (length == 0) refuse(std::string(what) + ": " + describeBadCharAt(p, end));
      p += length;
    } else if (action == Escape) {
      out.append(run, static_cast<std::size_t>(p - run));
      out += referenceFor(*p++);
      run = p;
    } else {
      refuse(std::string(what) + ": " + describeBadCharAt(p, end));
    }
  }
  out.append(run, static_cast<std::size_t>(p - run));
}

// ASCII name characters, so that the usual names are checked with one look-up a byte.
enum NameByte : std::uint8_t { NotName, NameStart, NameOnly };

constexpr std::array<std::uint8_t, 128> nameByteTable() {
  std::array<std::uint8_t, 128> table{};
  for (int b = 0; b < 128; ++b) {
    const bool letter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b == '_' || b == ':';
    const bool other = (b >= '0' && b <= '9') || b == '-' || b == '.';
    table[b] = letter ? NameStart : other ? NameOnly : NotName;
  }
  return table;
}
constexpr auto kNameBytes = nameByteTable();

bool isPlainAsciiName(std::string_view name) {
  if (name.empty() || static_cast<unsigned char>(name[0]) >= 0x80 ||
      kNameBytes[static_cast<unsigned char>(name[0])] != NameStart)
    return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) >= 0x80 || kNameBytes[static_cast<unsigned char>(c)] == NotName)
      return false;
  return true;
}

void appendName(std::string& out, std::string_view name) {
  if (isPlainAsciiName(name)) {
    out += name;
    return;
  }
  const char* p = name.data();
  const char* end = p + name.size();
  bool first = true;
  while (p != end) {
    std::size_t length;
    const char32_t c = DecodeUtf8(p, end, length);
    if (length == 0 || !(first ? isNameStartChar(c) : isNameChar(c)))
      refuse(std::string(name).append(" is not an XML name"));
    p += length;
    first = false;
  }
  if (first) refuse("an element or attribute has an empty name");
  out += name;
}

void appendText(std::string& out, std::string_view text) {
  bool allSpace = true;
  for (char c : text) allSpace = allSpace && isXmlSpace(c);
  if (!allSpace) return appendEscaped(out, text, kTextActions, "text");
  // White space alone would read back as layout and be dropped; as references it is kept as data.
  for (char c : text) out += referenceFor(c);
}

void appendComment(std::string& out, std::string_view text) {
  if (text.find("--") != std::string_view::npos || (!text.empty() && text.back() == '-'))
    refuse("a comment cannot hold \"--\" or end in '-'");
  // A CR would read back as LF.
  if (text.find('\r') != std::string_view::npos) refuse("a comment cannot hold a carriage return");
  out += "<!--";
  appendEscaped(out, text, kVerbatimActions, "a comment");
  out += "-->";
}

void appendProcessingInstruction(std::string& out, const Node& node) {
  const std::string_view target = node.name();
  if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
      (target[2] | 0x20) == 'l')
    refuse("a processing instruction cannot have the target 'xml'");
  const std::string_view data = node.value();
  if (data.find("?>") != std::string_view::npos) refuse("processing-instruction data cannot hold \"?>\"");
  if (!data.empty() && isXmlSpace(data.front()))
    refuse("processing-instruction data cannot begin with white space");
  if (data.find('\r') != std::string_view::npos)
    refuse("processing-instruction data cannot hold a carriage return");
  out += "<?";
  appendName(out, target);
  if (!data.empty()) {
    out += ' ';
    appendEscaped(out, data, kVerbatimActions, "processing-instruction data");
  }
  out += "?>";
}

void appendStartTag(std::string& out, const Node& element) {
  out += '<';
  appendName(out, element.name());
  for (const Attribute& attribute : element.attributes()) {
    out += ' ';
    appendName(out, attribute.name);
    out += "=\"";
    appendEscaped(out, attribute.value, kAttributeActions, "an attribute value");
    out += '"';
  }
  out += element.hasChildren() ? ">" : "/>";
}

void appendEndTag(std::string& out, const Node& element) {
  out += "</";
  out += element.name();
  out += '>';
}

void checkTopLevel(const Node& top) {
  int roots = 0;
  for (const Node* n = top.firstChild(); n; n = n->nextSibling()) {
    if (n->kind() == NodeKind::Text) refuse("text cannot stand outside the root element");
    if (n->isElement()) ++roots;
  }
  if (roots != 1) refuse("a document needs exactly one root element");
}

}  // namespace

std::string writeDocument(const Node& top, std::size_t expectedSize) {
  checkTopLevel(top);
  std::string out;
  out.reserve(expectedSize + expectedSize / 16 + 4096);
  out += "<?xml version=\"1.0\"?>";
  // Depth-first without recursion: a very deep tree must not overflow the stack.
  const Node* node = top.firstChild();
  while (node) {
    switch (node->kind()) {
      case NodeKind::Element:
        appendStartTag(out, *node);
        if (const Node* child = node->firstChild()) {
          node = child;
          continue;
        }
        if (node->hasChildren()) {
          appendText(out, node->inlineText());
          appendEndTag(out, *node);
        }
        break;
      case NodeKind::Text:
        appendText(out, node->value());
        break;
      case NodeKind::Comment:
        appendComment(out, node->value());
        break;
      case NodeKind::ProcessingInstruction:
        appendProcessingInstruction(out, *node);
        break;
    }
    // Links are looked up once: every byte written could alias a node for all the compiler knows.
    const Node* next = node->nextSibling();
    while (!next) {
      node = node->parent();
      if (node == &top) return out;
      appendEndTag(out, *node);
      next = node->nextSibling();
    }
    node = next;
  }
  return out;
}

}  // namespace vandrel::xml
