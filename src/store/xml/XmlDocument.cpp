#include "store/xml/XmlDocument.h"

#include "store/xml/XmlEncoding.h"
#include "store/xml/XmlParser.h"
#include "store/xml/XmlWriter.h"

namespace vandrel::xml {

ParseError::ParseError(std::string reason, int line, int column, Kind kind)
    : std::runtime_error("Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " +
                         reason),
      reason_(std::move(reason)),
      line_(line),
      column_(column),
      kind_(kind) {}

Document::Document() : top_(std::make_unique<Node>(NodeKind::Element, std::string())) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Document Document::parse(std::string_view bytes, const ParseOptions& options) {
  const DecodedText text = decodeDocument(bytes);
  Document document;
  Parser(text, options).parse(*document.top_);
  return document;
}

Node* Document::root() const {
  for (Node* n = top_->firstChild(); n; n = n->nextSibling())
    if (n->isElement()) return n;
  return nullptr;
}

Node& Document::createRoot(std::string_view name) {
  Node* old = root();
  Node& created = top_->insertBefore(old, std::make_unique<Node>(NodeKind::Element, std::string(name)));
  if (old) top_->removeChild(old);
  return created;
}

std::string Document::serialize() const { return writeDocument(*top_); }

}  // namespace vandrel::xml
