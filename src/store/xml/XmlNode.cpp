#include "store/xml/XmlNode.h"

namespace vandrel::xml {

Node::Node(NodeKind kind, std::string name, std::string value)
    : kind_(kind), name_(std::move(name)), value_(std::move(value)) {}

Node::~Node() {
  // Unlink descendants one by one so that destroying a deep or long tree takes no recursion.
  std::vector<std::unique_ptr<Node>> pending;
  if (firstChild_) pending.push_back(std::move(firstChild_));
  while (!pending.empty()) {
    std::unique_ptr<Node> node = std::move(pending.back());
    pending.pop_back();
    if (node->next_) pending.push_back(std::move(node->next_));
    if (node->firstChild_) pending.push_back(std::move(node->firstChild_));
  }
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> list;
  list.reserve(childCount_);
  for (Node* c = firstChild(); c; c = c->nextSibling()) list.push_back(c);
  return list;
}

Node* Node::findChild(std::string_view name) const {
  for (Node* c = firstChild(); c; c = c->nextSibling())
    if (c->isElement() && c->name_ == name) return c;
  return nullptr;
}

bool Node::hasElementChildren() const {
  for (Node* c = firstChild(); c; c = c->nextSibling())
    if (c->isElement()) return true;
  return false;
}

std::string Node::text() const {
  if (kind_ == NodeKind::Text) return value_;
  std::string out;
  // Depth-first walk without recursion; only text nodes contribute.
  const Node* n = firstChild();
  while (n) {
    if (n->kind_ == NodeKind::Text) out += n->value_;
    if (n->firstChild()) {
      n = n->firstChild();
      continue;
    }
    while (n && n != this && !n->nextSibling()) n = n->parent_;
    if (!n || n == this) break;
    n = n->nextSibling();
  }
  return out;
}

void Node::setText(std::string_view text) {
  while (firstChild_) removeChild(firstChild_.get());
  if (!text.empty()) appendChild(std::make_unique<Node>(NodeKind::Text, std::string(), std::string(text)));
}

Node& Node::appendChild(std::unique_ptr<Node> child) {
  Node* raw = child.get();
  raw->parent_ = this;
  raw->previous_ = lastChild_;
  if (lastChild_)
    lastChild_->next_ = std::move(child);
  else
    firstChild_ = std::move(child);
  lastChild_ = raw;
  ++childCount_;
  return *raw;
}

Node& Node::insertBefore(Node* next, std::unique_ptr<Node> child) {
  if (!next) return appendChild(std::move(child));
  Node* raw = child.get();
  raw->parent_ = this;
  raw->previous_ = next->previous_;
  std::unique_ptr<Node>& link = next->previous_ ? next->previous_->next_ : firstChild_;
  raw->next_ = std::move(link);
  link = std::move(child);
  next->previous_ = raw;
  ++childCount_;
  return *raw;
}

Node& Node::appendElement(std::string_view name) {
  return appendChild(std::make_unique<Node>(NodeKind::Element, std::string(name)));
}

void Node::removeChild(std::size_t index) {
  Node* c = firstChild();
  for (std::size_t i = 0; c && i < index; ++i) c = c->nextSibling();
  if (c) removeChild(c);
}

void Node::removeChild(Node* child) { detach(child); }

bool Node::sameTreeAs(const Node& other) const {
  const auto sameNode = [](const Node& a, const Node& b) {
    if (a.kind_ != b.kind_ || a.name_ != b.name_ || a.value_ != b.value_ || a.childCount_ != b.childCount_)
      return false;
    if (a.attributes_.size() != b.attributes_.size()) return false;
    for (std::size_t i = 0; i < a.attributes_.size(); ++i)
      if (a.attributes_[i].name != b.attributes_[i].name || a.attributes_[i].value != b.attributes_[i].value)
        return false;
    return true;
  };
  // Both trees walked in step, without recursion; equal child counts keep the walks aligned.
  const Node* a = this;
  const Node* b = &other;
  for (;;) {
    if (!sameNode(*a, *b)) return false;
    if (a->firstChild()) {
      a = a->firstChild();
      b = b->firstChild();
      continue;
    }
    while (a != this && !a->nextSibling()) {
      a = a->parent_;
      b = b->parent_;
    }
    if (a == this) return true;
    a = a->nextSibling();
    b = b->nextSibling();
  }
}

std::unique_ptr<Node> Node::detach(Node* child) {
  std::unique_ptr<Node> owned;
  std::unique_ptr<Node>& link = child->previous_ ? child->previous_->next_ : firstChild_;
  owned = std::move(link);
  link = std::move(owned->next_);
  if (link)
    link->previous_ = child->previous_;
  else
    lastChild_ = child->previous_;
  owned->parent_ = nullptr;
  owned->previous_ = nullptr;
  --childCount_;
  return owned;
}

}  // namespace vandrel::xml
