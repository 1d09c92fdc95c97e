#pragma once
// One node of an XML tree held in memory. Text is UTF-8. A node owns its children; children form a
// doubly linked list so that sibling steps are constant time and removal does not shift a vector.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vandrel::xml {

enum class NodeKind { Element, Text, Comment, ProcessingInstruction };

struct Attribute {
  std::string name;   // qualified name as written, e.g. "xmlns:xsi"
  std::string value;  // normalised value, entities expanded
};

class Node {
 public:
  Node(NodeKind kind, std::string name, std::string value = {});
  ~Node();  // iterative: a very deep tree must not overflow the stack
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  NodeKind kind() const { return kind_; }
  bool isElement() const { return kind_ == NodeKind::Element; }
  // Element name or processing-instruction target; empty for text and comments.
  const std::string& name() const { return name_; }
  // Character data of a text node, comment or processing instruction.
  const std::string& value() const { return value_; }
  void setValue(std::string value) { value_ = std::move(value); }

  const std::vector<Attribute>& attributes() const { return attributes_; }
  std::vector<Attribute>& attributes() { return attributes_; }

  Node* parent() const { return parent_; }
  Node* firstChild() const { return firstChild_.get(); }
  Node* lastChild() const { return lastChild_; }
  Node* nextSibling() const { return next_.get(); }
  Node* previousSibling() const { return previous_; }
  bool hasChildren() const { return firstChild_ != nullptr; }
  std::size_t childCount() const { return childCount_; }
  // The children in document order, as a list.
  std::vector<Node*> children() const;
  // First child element whose name equals `name` exactly (case-sensitive), or nullptr.
  Node* findChild(std::string_view name) const;
  // True when some child is an element, i.e. the node holds markup rather than plain text.
  bool hasElementChildren() const;

  // The concatenated text of all descendant text nodes; an element without content reads as "".
  std::string text() const;
  // Replaces all children with one text node (none when `text` is empty).
  void setText(std::string_view text);

  // Appends `child` after the last child and returns it.
  Node& appendChild(std::unique_ptr<Node> child);
  // Inserts `child` before `next`, which must be a child of this node; nullptr appends. Returns `child`.
  Node& insertBefore(Node* next, std::unique_ptr<Node> child);
  // Appends a new empty element in no namespace and returns it.
  Node& appendElement(std::string_view name);
  // Removes and destroys the child at `index` (from 0); does nothing when out of range.
  void removeChild(std::size_t index);
  // Removes and destroys `child`, which must be a child of this node.
  void removeChild(Node* child);

  // Whether `other` is the same tree: kinds, names, values and attributes (in order) of this node and all
  // its descendants. Parent and siblings are not compared.
  bool sameTreeAs(const Node& other) const;

 private:
  std::unique_ptr<Node> detach(Node* child);

  NodeKind kind_;
  std::string name_;
  std::string value_;
  std::vector<Attribute> attributes_;
  Node* parent_ = nullptr;
  std::unique_ptr<Node> firstChild_;
  Node* lastChild_ = nullptr;
  std::unique_ptr<Node> next_;
  Node* previous_ = nullptr;
  std::size_t childCount_ = 0;
};

}  // namespace vandrel::xml
