#include "store/xml/XmlNode.h"

#include <algorithm>

namespace vandrel::xml {

static_assert(sizeof(Node) <= 64);

Node::Node(NodeKind kind, std::string_view name, std::string_view value)
    : name_(name.data()), nameLength_(static_cast<std::uint32_t>(name.size())), kind_(kind) {
  if (kind == NodeKind::Element) {
    attributes_ = nullptr;
    dataLength_ = 0;
  } else {
    setValue(value);
  }
}

void Node::setInlineText(std::string_view text) {
  inlineText_ = !text.empty();
  value_ = text.data();
  dataLength_ = static_cast<std::uint32_t>(text.size());
}

void Node::setValue(std::string_view value) {
  value_ = value.data();
  dataLength_ = static_cast<std::uint32_t>(value.size());
}

std::size_t Node::childCount() const {
  std::size_t count = 0;
  for (Node* c = firstChild_; c; c = c->next_) ++count;
  return count;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> list;
  for (Node* c = firstChild_; c; c = c->next_) list.push_back(c);
  return list;
}

Node* Node::findChild(std::string_view name) const {
  for (Node* c = firstChild_; c; c = c->next_)
    if (c->isElement() && c->name() == name) return c;
  return nullptr;
}

bool Node::hasElementChildren() const {
  for (Node* c = firstChild_; c; c = c->next_)
    if (c->isElement()) return true;
  return false;
}

std::string Node::text() const {
  if (kind_ == NodeKind::Text) return std::string(value());
  std::string out(inlineText());
  // Depth-first walk without recursion; only text nodes and inline texts contribute.
  const Node* n = firstChild_;
  while (n) {
    if (n->kind_ == NodeKind::Text) out += n->value();
    out += n->inlineText();
    if (n->firstChild_) {
      n = n->firstChild_;
      continue;
    }
    while (n && n != this && !n->next_) n = n->parent_;
    if (!n || n == this) break;
    n = n->next_;
  }
  return out;
}

Node& Node::appendChild(Node& child) { return insertBefore(nullptr, child); }

Node& Node::insertBefore(Node* next, Node& child) {
  child.parent_ = this;
  child.next_ = next;
  if (!firstChild_) {
    firstChild_ = &child;
    child.previous_ = &child;
  } else if (!next) {
    Node* last = firstChild_->previous_;
    last->next_ = &child;
    child.previous_ = last;
    firstChild_->previous_ = &child;
  } else {
    child.previous_ = next->previous_;
    if (next == firstChild_)
      firstChild_ = &child;
    else
      next->previous_->next_ = &child;
    next->previous_ = &child;
  }
  return child;
}

void Node::removeChild(std::size_t index) {
  Node* c = firstChild_;
  for (std::size_t i = 0; c && i < index; ++i) c = c->next_;
  if (c) removeChild(*c);
}

void Node::removeChild(Node& child) {
  Node* last = firstChild_->previous_;
  if (&child == firstChild_) {
    firstChild_ = child.next_;
    if (firstChild_) firstChild_->previous_ = last;
  } else {
    child.previous_->next_ = child.next_;
    if (child.next_)
      child.next_->previous_ = child.previous_;
    else
      firstChild_->previous_ = child.previous_;
  }
  child.parent_ = nullptr;
  child.next_ = nullptr;
  child.previous_ = nullptr;
}

void Node::removeAllChildren() {
  while (firstChild_) removeChild(*firstChild_);
  if (inlineText_) setInlineText({});
}

bool Node::sameTreeAs(const Node& other) const {
  const auto sameNode = [](const Node& a, const Node& b) {
    if (a.kind_ != b.kind_ || a.name() != b.name() || a.value() != b.value() ||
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
      a = a->firstChild_;
      b = b->firstChild_;
      continue;
    }
    while (a != this && !a->next_) {
      if (b->next_) return false;
      a = a->parent_;
      b = b->parent_;
    }
    if (a == this) return true;
    if (!b->next_) return false;
    a = a->next_;
    b = b->next_;
  }
}

}  // namespace vandrel::xml
