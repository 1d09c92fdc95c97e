#include "store/xml/XmlDocument.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <unordered_map>
#include <vector>

#include "store/xml/XmlEncoding.h"
#include "store/xml/XmlParser.h"
#include "store/xml/XmlWriter.h"

namespace vandrel::xml {

namespace {

// An element has a start and an end tag, or one empty-element tag, and holds its text itself when the
// text is all it holds; so a shortcut document has about one node for every two '<', a few more where
// elements are empty. A first block of that size keeps a parse to a few allocations.
std::size_t expectedArenaBytes(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '<')) * sizeof(Node) * 9 / 16;
}

}  // namespace

ParseError::ParseError(std::string reason, int line, int column, Kind kind)
    : std::runtime_error("Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                         reason),
      reason_(std::move(reason)),
      line_(line),
      column_(column),
      kind_(kind) {}

Document::Document()
    : source_(std::make_unique<std::string>()),
      arena_(std::make_unique<Arena>()),
      top_(arena_->make<Node>(NodeKind::Element)) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::parse(std::string bytes, const ParseOptions& options) {
  Document document;
  document.lastFileSize_ = bytes.size();
  *document.source_ = std::move(bytes);
  DecodedText text = decodeDocument(*document.source_);
  if (text.converted) {
    // Views are taken into the converted text, so the original bytes are no longer needed.
    *document.source_ = std::move(text.utf8);
    text.converted = false;
    text.view = *document.source_;
  }
  document.arena_ = std::make_unique<Arena>(expectedArenaBytes(text.view));
  document.top_ = document.arena_->make<Node>(NodeKind::Element);
  Parser(text, options, document).parse(*document.top_);
  if (options.releaseSourceBytes) document.releaseSource();
  return document;
}

void Document::releaseSource() {
  const char* begin = source_->data();
  const char* end = begin + source_->size();
  const auto inSource = [&](std::string_view text) {
    return !text.empty() && !std::less<const char*>()(text.data(), begin) &&
           std::less<const char*>()(text.data(), end);
  };
  // Names repeat in every record: one copy each.
  std::unordered_map<std::string_view, std::string_view> names;
  const auto name = [&](std::string_view text) {
    if (!inSource(text)) return text;
    auto [copy, fresh] = names.try_emplace(text);
    if (fresh) copy->second = arena_->copy(text);
    return copy->second;
  };
  const auto own = [&](std::string_view text) { return inSource(text) ? arena_->copy(text) : text; };
  // Attributes are copies already (addAttribute).
  std::vector<Node*> pending{top_};
  while (!pending.empty()) {
    Node& node = *pending.back();
    pending.pop_back();
    node.name_ = name(node.name()).data();
    if (!node.isElement())
      node.value_ = own(node.value()).data();
    else if (node.inlineText_)
      node.value_ = own(node.inlineText()).data();
    for (Node* child = node.firstChild_; child; child = child->next_) pending.push_back(child);
  }
  source_ = std::make_unique<std::string>();
}

Node* Document::root() const {
  for (Node* n = top_->firstChild(); n; n = n->nextSibling())
    if (n->isElement()) return n;
  return nullptr;
}

Node& Document::createRoot(std::string_view name) {
  Node* old = root();
  Node& created = top_->insertBefore(old, createNode(NodeKind::Element, name));
  if (old) top_->removeChild(*old);
  return created;
}

Node& Document::createNode(NodeKind kind, std::string_view name, std::string_view value) {
  return *arena_->make<Node>(kind, arena_->copy(name), arena_->copy(value));
}

Node& Document::appendElement(Node& parent, std::string_view name) {
  return parent.appendChild(createNode(NodeKind::Element, name));
}

void Document::setText(Node& element, std::string_view text) {
  element.removeAllChildren();
  if (text.empty()) return;
  if (element.attributeCount() == 0)
    element.setInlineText(arena_->copy(text));
  else
    element.appendChild(createNode(NodeKind::Text, {}, text));
}

void Document::addAttribute(Node& element, std::string_view name, std::string_view value) {
  if (!element.inlineText().empty()) {
    // The attributes take the room of the inline text, which becomes a child node.
    Node& text = *arena_->make<Node>(NodeKind::Text, std::string_view(), element.inlineText());
    element.setInlineText({});
    element.appendChild(text);
  }
  const std::uint32_t count = element.dataLength_;
  if (count == 0 || std::has_single_bit(count)) {
    Attribute* grown = arena_->makeArray<Attribute>(std::bit_ceil(count + 1));
    std::copy(element.attributes_, element.attributes_ + count, grown);
    element.attributes_ = grown;
  }
  element.attributes_[count] = {arena_->copy(name), arena_->copy(value)};
  element.dataLength_ = count + 1;
}

std::string_view Document::textOf(const Node& element) {
  const Node* first = element.firstChild();
  if (!first) return element.inlineText();
  if (!first->nextSibling() && first->kind() == NodeKind::Text) return first->value();
  return arena_->copy(element.text());
}

std::string Document::serialize() const {
  std::string written = writeDocument(*top_, lastFileSize_);
  lastFileSize_ = written.size();
  return written;
}

}  // namespace vandrel::xml
