#pragma once
// The XML 1.0 (fifth edition) parser: non-validating, well-formedness checked in full, internal subset
// processed (see XmlDtdParser.h), nothing external ever read. One pass over the text; elements and entity
// expansions are kept on explicit stacks, so depth is limited by memory alone, never by the call stack.
//
// Text that is only white space, written as such, is layout: it is dropped when dropWhitespaceText is set.
// White space given by character references or in CDATA sections is data and always kept.
//
// Texts that appear in the document as they are read are views into the document's text; what a
// reference, a line end or an entity changed is copied into the document's arena. Names are interned.
// The parser's tables and working lists are charged to the arena, so that its limit (kMemoryFactor) holds
// for all the parse takes; a charge that would pass it fails the parse where it is.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "store/xml/XmlAttributeDeclarations.h"
#include "store/xml/XmlDocument.h"
#include "store/xml/XmlEncoding.h"
#include "store/xml/XmlEntities.h"
#include "store/xml/XmlScanner.h"
#include "store/xml/XmlUndeclaredEntityRule.h"

namespace vandrel::xml {

class Parser {
 public:
  // `document` is the one being read, whose arena takes the nodes; `text` must live as long as it.
  Parser(const DecodedText& text, const ParseOptions& options, Document& document);

  // Reads the whole document, appending what it holds to `top`, and lets the document's bytes go when
  // the options ask for it.
  void parse(Node& top);

 private:
  void readDocument(Node& top);
  void readXmlDeclaration();
  std::string_view readPseudoAttribute(std::string_view name);
  // Comments, processing instructions and white space around the root; gives false at the end.
  bool readMisc(Node& top);
  // At "<!--" or "<?": adds the comment or processing instruction to `parent` when they are kept.
  void readCommentOrInstruction(Node& parent);
  void readElementTree(Node& top);
  void readStartTag(Node& parent);
  void readEndTag();
  void expandReference();
  void readText();
  void readCdataSection();
  void leaveEntity();
  // Each adds to the pending text, within the text limit. A run of the current input is kept as a view
  // while the runs are contiguous in the document.
  void appendRun(const char* run, std::size_t length);
  void appendCharacter(char32_t character, const char* where);
  void appendLineEnd();
  // The pending text from here on is built in pendingText_.
  std::string& editablePendingText();
  // Adds the pending text to the open element; `beforeEndTag` when the element's end tag follows.
  void flushText(bool beforeEndTag = false);
  void checkUniqueAttribute(std::string_view name, const char* where);

  Scanner scanner_;
  const DecodedText& text_;
  const ParseOptions& options_;
  EntityTable entities_;
  AttributeDeclarations attributeDeclarations_;
  UndeclaredEntityRule undeclared_;
  bool standalone_ = false;

  std::vector<Node*> open_;  // elements whose end tag is still to come
  // open_.size() when each entity being expanded in content began: its elements must end in it.
  std::vector<std::size_t> entityBases_;

  Document& document_;
  Arena& arena_;
  NodeTable& nodes_;
  // Character data since the last markup, merged across references: either a view into the document
  // (pendingRun_) or collected in pendingText_.
  std::string_view pendingRun_;
  std::string pendingText_;
  bool pendingTextIsData_ = false;  // it holds a character reference or CDATA, so it is never layout
  std::string attributeValue_;
  std::string markupText_;             // of a comment or processing instruction
  std::vector<Attribute> attributes_;  // of the start tag being read, their texts in the arena
  std::unordered_set<std::string_view> manyAttributeNames_;
  std::size_t manyAttributeNamesCharged_ = 0;  // the most names the set held, which were charged
};

}  // namespace vandrel::xml
