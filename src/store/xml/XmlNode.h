#pragma once
// One node of an XML tree held in memory. Text is UTF-8. Nodes live in their document's node table
// (XmlNodeTable.h), which numbers them: a node names its parent, first child and siblings by number and
// its name by the number the table interned it as, which keeps a node at 32 bytes. Values are views into
// the document's own bytes or into its arena (XmlArena.h), so a node owns nothing and is never destroyed
// on its own. Children form a list linked both ways (the first child's backward link is the last child),
// so that sibling steps, appending and removal are constant time. What allocates (new nodes, texts,
// attributes) is asked of the Document, and nodes are linked only to nodes of the same document.
//
// An element without attributes whose whole content is one text holds that text itself (inlineText())
// instead of in a child node: most elements of a shortcut document are such, and this saves a node each.
// Such an element has no child nodes, yet hasChildren() is true since it has content.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/xml/XmlNodeTable.h"

namespace vandrel::xml {

enum class NodeKind : std::uint8_t { Element, Text, Comment, ProcessingInstruction };

struct Attribute {
  std::string_view name;   // qualified name as written, e.g. "xmlns:xsi"
  std::string_view value;  // normalised value, entities expanded
};

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeKind kind() const { return static_cast<NodeKind>(nameAndKind_ >> kKindShift); }
  bool isElement() const { return kind() == NodeKind::Element; }
  // Element name or processing-instruction target; empty for text and comments.
  std::string_view name() const { return table().name(nameAndKind_ & kNameMask); }
  // Character data of a text node, comment or processing instruction; empty for an element.
  std::string_view value() const {
    return isElement() ? std::string_view() : std::string_view(value_, dataLength_);
  }
  // Of a text node, comment or processing instruction.
  void setValue(std::string_view value);

  // The text an element holds itself, or empty (see above).
  std::string_view inlineText() const {
    return hasInlineText() ? std::string_view(value_, dataLength_) : std::string_view();
  }

  // An element's attributes; none for other nodes.
  std::span<const Attribute> attributes() const {
    return {attributeCount() ? attributes_ : nullptr, attributeCount()};
  }
  std::span<Attribute> attributes() { return {attributeCount() ? attributes_ : nullptr, attributeCount()}; }

  Node* parent() const { return at(parent_); }
  Node* firstChild() const { return at(firstChild_); }
  Node* lastChild() const { return firstChild_ ? at(at(firstChild_)->previous_) : nullptr; }
  Node* nextSibling() const { return at(next_); }
  Node* previousSibling() const {
    return parent_ && at(parent_)->firstChild_ != NodeTable::numberOf(this) ? at(previous_) : nullptr;
  }
  // Whether the node has content: child nodes or an inline text.
  bool hasChildren() const { return firstChild_ != 0 || hasInlineText(); }
  // Counted by walking the children.
  std::size_t childCount() const;
  // The children in document order, as a list.
  std::vector<Node*> children() const;
  // First child element whose name equals `name` exactly (case-sensitive), or nullptr.
  Node* findChild(std::string_view name) const;
  // True when some child is an element, i.e. the node holds markup rather than plain text.
  bool hasElementChildren() const;

  // The concatenated text of all descendant text nodes and inline texts; an element without content
  // reads as "".
  std::string text() const;
  // Whether text() would give `text`, told without building it.
  bool textEquals(std::string_view text) const;

  // Appends `child`, which belongs to no parent, after the last child and returns it.
  Node& appendChild(Node& child);
  // Inserts `child` before `next`, which must be a child of this node; nullptr appends. Returns `child`.
  Node& insertBefore(Node* next, Node& child);
  // Unlinks the child at `index` (from 0); does nothing when out of range.
  void removeChild(std::size_t index);
  // Unlinks `child`, which must be a child of this node.
  void removeChild(Node& child);
  // Removes all content: child nodes and any inline text.
  void removeAllChildren();

  // Whether `other` is the same tree: kinds, names, values and attributes (in order) of this node and all
  // its descendants. Parent and siblings are not compared.
  bool sameTreeAs(const Node& other) const;

 private:
  friend class Document;
  friend class NodeTable;
  friend class Parser;

  static constexpr unsigned kKindShift = 30;
  static constexpr std::uint32_t kInlineTextBit = std::uint32_t{1} << 29;
  static constexpr std::uint32_t kNameMask = kInlineTextBit - 1;
  static_assert(kNameMask + 1 == NodeTable::kNameLimit);

  // Made only by the table, in one of its slots; `name` is an interned name's number.
  Node(NodeKind kind, std::uint32_t name, std::string_view value);

  // Calls `visit` with each piece of text() in order until it gives false; gives whether none did.
  template <typename Visit>
  bool visitText(Visit visit) const;
  const NodeTable& table() const { return NodeTable::of(this); }
  Node* at(std::uint32_t number) const { return number ? NodeTable::nodeNear(this, number) : nullptr; }
  bool hasInlineText() const { return (nameAndKind_ & kInlineTextBit) != 0; }
  std::uint32_t attributeCount() const { return isElement() && !hasInlineText() ? dataLength_ : 0; }
  // Only for an element without attributes or child nodes; `text` must live as long as the node.
  void setInlineText(std::string_view text);

  // An element has attributes or an inline text and no value, other nodes a value; they share the room.
  union {
    const char* value_;
    Attribute* attributes_;  // room for std::bit_ceil(dataLength_) of them
  };
  std::uint32_t nameAndKind_;  // the kind in the top two bits, then the inline-text flag, then the name
  std::uint32_t dataLength_;   // of the value or inline text, or the number of attributes
  // Node numbers in the table, 0 for none.
  std::uint32_t parent_ = 0;
  std::uint32_t firstChild_ = 0;
  std::uint32_t next_ = 0;
  std::uint32_t previous_ = 0;  // the last sibling for the first child
};

static_assert(sizeof(Node) == NodeTable::kSlotBytes);

}  // namespace vandrel::xml
