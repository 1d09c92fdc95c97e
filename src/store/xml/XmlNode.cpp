#include "store/xml/XmlNode.h"

#include <algorithm>

namespace vandrel::xml {

Node::Node(NodeKind kind, std::uint32_t name, std::string_view value)
    : nameAndKind_(static_cast<std::uint32_t>(kind) << kKindShift | name) {
  if (kind == NodeKind::Element) {
    attributes_ = nullptr;
    dataLength_ = 0;
  } else {
    setValue(value);
  }
}

void Node::setInlineText(std::string_view text) {
  nameAndKind_ = text.empty() ? nameAndKind_ & ~kInlineTextBit : nameAndKind_ | kInlineTextBit;
  value_ = text.data();
  dataLength_ = static_cast<std::uint32_t>(text.size());
}

void Node::setValue(std::string_view value) {
  value_ = value.data();
  dataLength_ = static_cast<std::uint32_t>(value.size());
}

std::size_t Node::childCount() const {
  std::size_t count = 0;
  for (const Node* c = firstChild(); c; c = c->nextSibling()) ++count;
  return count;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> list;
  for (Node* c = firstChild(); c; c = c->nextSibling()) list.push_back(c);
  return list;
}

Node* Node::findChild(std::string_view name) const {
  for (Node* c = firstChild(); c; c = c->nextSibling())
    if (c->isElement() && c->name() == name) return c;
  return nullptr;
}

bool Node::hasElementChildren() const {
  for (const Node* c = firstChild(); c; c = c->nextSibling())
    if (c->isElement()) return true;
  return false;
}

template <typename Visit>
bool Node::visitText(Visit visit) const {
  if (kind() == NodeKind::Text) return visit(value());
  if (!visit(inlineText())) return false;
  // Depth-first walk without recursion; only text nodes and inline texts contribute.
  const Node* n = firstChild();
  while (n) {
    if (n->kind() == NodeKind::Text && !visit(n->value())) return false;
    if (!visit(n->inlineText())) return false;
    if (n->firstChild_) {
      n = n->firstChild();
      continue;
    }
    while (n && n != this && !n->next_) n = n->parent();
    if (!n || n == this) break;
    n = n->nextSibling();
  }
  return true;
}

std::string Node::text() const {
  std::string out;
  visitText([&](std::string_view piece) {
    out += piece;
    return true;
  });
  return out;
}

bool Node::textEquals(std::string_view text) const {
  std::size_t matched = 0;
  const bool same = visitText([&](std::string_view piece) {
    if (text.substr(matched, piece.size()) != piece) return false;
    matched += piece.size();
    return true;
  });
  return same && matched == text.size();
}

Node& Node::appendChild(Node& child) { return insertBefore(nullptr, child); }

Node& Node::insertBefore(Node* next, Node& child) {
  const NodeTable& nodes = table();
  const std::uint32_t number = NodeTable::numberOf(&child);
  child.parent_ = NodeTable::numberOf(this);
  child.next_ = next ? NodeTable::numberOf(next) : 0;
  if (!firstChild_) {
    firstChild_ = number;
    child.previous_ = number;
  } else if (!next) {
    Node& first = *nodes.node(firstChild_);
    nodes.node(first.previous_)->next_ = number;
    child.previous_ = first.previous_;
    first.previous_ = number;
  } else {
    child.previous_ = next->previous_;
    if (child.next_ == firstChild_)
      firstChild_ = number;
    else
      nodes.node(next->previous_)->next_ = number;
    next->previous_ = number;
  }
  return child;
}

void Node::removeChild(std::size_t index) {
  Node* c = firstChild();
  for (std::size_t i = 0; c && i < index; ++i) c = c->nextSibling();
  if (c) removeChild(*c);
}

void Node::removeChild(Node& child) {
  const NodeTable& nodes = table();
  Node& first = *nodes.node(firstChild_);
  if (&child == &first) {
    firstChild_ = child.next_;
    if (firstChild_) nodes.node(firstChild_)->previous_ = child.previous_;
  } else {
    nodes.node(child.previous_)->next_ = child.next_;
    nodes.node(child.next_ ? child.next_ : firstChild_)->previous_ = child.previous_;
  }
  child.parent_ = 0;
  child.next_ = 0;
  child.previous_ = 0;
}

void Node::removeAllChildren() {
  while (firstChild_) removeChild(*firstChild());
  if (hasInlineText()) setInlineText({});
}

bool Node::sameTreeAs(const Node& other) const {
  const auto sameNode = [](const Node& a, const Node& b) {
    if (a.kind() != b.kind() || a.name() != b.name() || a.value() != b.value() ||
        a.inlineText() != b.inlineText())
      return false;
    if (!a.firstChild_ != !b.firstChild_) return false;
    return std::ranges::equal(a.attributes(), b.attributes(), [](const Attribute& x, const Attribute& y) {
      return x.name == y.name && x.value == y.value;
    });
  };
  // Both trees walked in step, without recursion; a sibling list that ends early on one side only fails.
  const Node* a = this;
  const Node* b = &other;
  for (;;) {
    if (!sameNode(*a, *b)) return false;
    if (a->firstChild_) {
      a = a->firstChild();
      b = b->firstChild();
      continue;
    }
    while (a != this && !a->next_) {
      if (b->next_) return false;
      a = a->parent();
      b = b->parent();
    }
    if (a == this) return true;
    if (!b->next_) return false;
    a = a->nextSibling();
    b = b->nextSibling();
  }
}

}  // namespace vandrel::xml
