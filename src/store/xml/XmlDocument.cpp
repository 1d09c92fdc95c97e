#include "store/xml/XmlDocument.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <vector>

#include "store/xml/XmlEncoding.h"
#include "store/xml/XmlParser.h"
#include "store/xml/XmlWriter.h"

namespace vandrel::xml {

namespace {

// An element has a start and an end tag, or one empty-element tag, and holds its text itself when the
// text is all it holds; so a shortcut document has about one node for every two '<', a few more where
// elements are empty. A first allocation of that many keeps a parse to a few. A text full of '<' that is
// no document would ask for far more: no more than one node for every eight bytes is expected, so that
// the first allocation stays well within the memory limit.
std::size_t expectedNodes(std::string_view text) {
  const auto openings = static_cast<std::size_t>(std::count(text.begin(), text.end(), '<'));
  return std::min(openings * 9 / 16, text.size() / 8);
}

}  // namespace

ParseError::ParseError(std::string reason, int line, int column, Kind kind)
    : std::runtime_error("Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                         reason),
      reason_(std::move(reason)),
      line_(line),
      column_(column),
      kind_(kind) {}

Document::Document() : Document(0) {}
Document::Document(std::size_t expectedNodes)
    : source_(std::make_unique<std::string>()),
      arena_(std::make_unique<Arena>(0, expectedNodes)),
      top_(&arena_->nodes().make(NodeKind::Element, 0)) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::parse(std::string bytes, const ParseOptions& options) {
  auto source = std::make_unique<std::string>(std::move(bytes));
  const std::size_t fileSize = source->size();
  DecodedText text = decodeDocument(*source);
  if (text.converted) {
    // Views are taken into the converted text, so the original bytes are no longer needed.
    *source = std::move(text.utf8);
    text.converted = false;
    text.view = *source;
  }
  Document document(expectedNodes(text.view));
  document.source_ = std::move(source);
  document.lastFileSize_ = fileSize;
  document.arena_->setLimit(std::max(kMinMemoryLimit, kMemoryFactor * fileSize));
  Parser(text, options, document).parse(*document.top_);
  document.arena_->setLimit(Arena::kNoLimit);
  return document;
}

void Document::releaseSource() {
  const char* begin = source_->data();
  const char* end = begin + source_->size();
  const auto own = [&](std::string_view text) {
    const bool inSource = !text.empty() && !std::less<const char*>()(text.data(), begin) &&
                          std::less<const char*>()(text.data(), end);
    return inSource ? arena_->copy(text) : text;
  };
  // Names are the table's own copies and attributes copies already.
  std::vector<Node*> pending{top_};
  while (!pending.empty()) {
    Node& node = *pending.back();
    pending.pop_back();
    if (!node.isElement())
      node.value_ = own(node.value()).data();
    else if (node.hasInlineText())
      node.value_ = own(node.inlineText()).data();
    for (Node* child = node.firstChild(); child; child = child->nextSibling()) pending.push_back(child);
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
  NodeTable& nodes = arena_->nodes();
  return nodes.make(kind, nodes.intern(name), arena_->copy(value));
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

void Document::setAttributes(Node& element, std::span<const Attribute> attributes) {
  // As much room as addAttribute keeps, for the defaults that may follow.
  Attribute* room = arena_->makeArray<Attribute>(std::bit_ceil(attributes.size()));
  std::copy(attributes.begin(), attributes.end(), room);
  element.attributes_ = room;
  element.dataLength_ = static_cast<std::uint32_t>(attributes.size());
}

void Document::addAttribute(Node& element, std::string_view name, std::string_view value) {
  if (!element.inlineText().empty()) {
    // The attributes take the room of the inline text, which becomes a child node.
    Node& text = arena_->nodes().make(NodeKind::Text, 0, element.inlineText());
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
  const auto [joined, added] = joinedTexts_.try_emplace(&element);
  if (added || !element.textEquals(joined->second)) joined->second = arena_->copy(element.text());
  return joined->second;
}

std::string Document::serialize() const {
  std::string written = writeDocument(*top_, lastFileSize_);
  lastFileSize_ = written.size();
  return written;
}

}  // namespace vandrel::xml
