#include "store/xml/XmlParser.h"

#include <algorithm>

#include "store/xml/XmlAttributeValue.h"
#include "store/xml/XmlChars.h"
#include "store/xml/XmlDtdParser.h"
#include "store/xml/XmlReference.h"
#include "text/Utf8Text.h"

namespace vandrel::xml {

namespace {

constexpr StopSet kTextStops("<&]\r");
constexpr StopSet kCdataStops("]\r");
constexpr StopSet kDoubleQuoteStops("\"");
constexpr StopSet kSingleQuoteStops("'");
// Beyond this many attributes in one start tag, duplicates are found with a hash set.
constexpr std::size_t kAttributesSearchedInLine = 16;

bool isAllSpace(std::string_view text) { return std::all_of(text.begin(), text.end(), isXmlSpace); }

bool isVersionNumber(std::string_view v) {
  // VersionNum ::= '1.' [0-9]+; a 1.0 parser reads any 1.x document as 1.0.
  return v.size() > 2 && v.substr(0, 2) == "1." &&
         std::all_of(v.begin() + 2, v.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

Parser::Parser(const DecodedText& text, const ParseOptions& options, Document& document)
    : scanner_(text.text(), options.maxTextBytes),
      text_(text),
      options_(options),
      entities_(document.arena()),
      attributeDeclarations_(document.arena()),
      undeclared_(UndeclaredEntityRule::Mode::Fail),
      document_(document),
      arena_(document.arena()),
      nodes_(arena_.nodes()) {}

void Parser::parse(Node& top) {
  try {
    // The text read is the document's until it lets its bytes go.
    arena_.charge(text_.text().size());
    readDocument(top);
    if (options_.releaseSourceBytes) document_.releaseSource();
  } catch (const MemoryLimitExceeded&) {
    scanner_.failAt(scanner_.p,
                    "the document needs more than " + std::to_string(arena_.limit() >> 20) +
                        " MB of memory, the most one of its size may take",
                    ParseError::Kind::LimitExceeded);
  }
}

void Parser::readDocument(Node& top) {
  Scanner& s = scanner_;
  if (s.startsWith("<?xml") && (s.end - s.p == 5 || isXmlSpace(s.p[5]) || s.p[5] == '?'))
    readXmlDeclaration();
  bool sawDocumentType = false;
  while (readMisc(top)) {
    if (s.startsWith("<!DOCTYPE")) {
      if (sawDocumentType) s.fail("a document can have only one document type declaration");
      sawDocumentType = true;
      DtdParser dtd(s, entities_, attributeDeclarations_, standalone_, arena_);
      dtd.parse();
      undeclared_.setMode(dtd.entitiesMustBeDeclared() ? UndeclaredEntityRule::Mode::Fail
                                                       : UndeclaredEntityRule::Mode::Skip);
      continue;
    }
    if (s.at('<') && !s.startsWith("<!")) {
      readElementTree(top);
      if (readMisc(top)) s.fail("only comments and processing instructions may follow the root element");
      return;
    }
    s.fail("expected the root element");
  }
  s.fail("the document has no root element");
}

void Parser::readXmlDeclaration() {
  Scanner& s = scanner_;
  s.p += 5;  // "<?xml"
  s.skipSpace();
  if (!s.startsWith("version")) s.fail("the XML declaration must begin with the version");
  const std::string_view version = readPseudoAttribute("version");
  if (!isVersionNumber(version))
    s.failAt(version.data(), "version " + Scanner::quote(version) + " is not an XML 1.x version");
  bool space = s.skipSpace();
  if (s.startsWith("encoding")) {
    if (!space) s.fail("expected white space before 'encoding'");
    const std::string_view name = readPseudoAttribute("encoding");
    if (!isEncodingName(name)) s.failAt(name.data(), Scanner::quote(name) + " is not an encoding name");
    if (!encodingNameMatches(name, text_.encoding)) {
      s.failAt(name.data(), "the encoding declaration " + Scanner::quote(name) +
                                (text_.byteOrderMark ? " contradicts the byte order mark"
                                                     : " does not match the document's bytes"));
    }
    space = s.skipSpace();
  }
  if (s.startsWith("standalone")) {
    if (!space) s.fail("expected white space before 'standalone'");
    const std::string_view value = readPseudoAttribute("standalone");
    if (value != "yes" && value != "no") s.failAt(value.data(), "standalone must be 'yes' or 'no'");
    standalone_ = value == "yes";
    s.skipSpace();
  }
  s.expect("?>", "at the end of the XML declaration");
}

std::string_view Parser::readPseudoAttribute(std::string_view name) {
  Scanner& s = scanner_;
  s.p += name.size();
  s.skipSpace();
  s.expect('=', "after '" + std::string(name) + "'");
  s.skipSpace();
  if (!s.at('"') && !s.at('\'')) s.fail("expected a quoted value for '" + std::string(name) + "'");
  const char quote = *s.p++;
  const char* start = s.p;
  s.p = s.scan(start, quote == '"' ? kDoubleQuoteStops : kSingleQuoteStops);
  if (s.atEnd()) s.fail("the value of '" + std::string(name) + "' is not closed");
  return {start, static_cast<std::size_t>(s.p++ - start)};
}

bool Parser::readMisc(Node& top) {
  Scanner& s = scanner_;
  for (;;) {
    s.skipSpace();
    if (s.atEnd()) return false;
    if (!s.startsWith("<!--") && !s.startsWith("<?")) return true;
    readCommentOrInstruction(top);
  }
}

void Parser::readCommentOrInstruction(Node& parent) {
  Scanner& s = scanner_;
  std::string* kept = options_.keepComments ? &markupText_ : nullptr;
  markupText_.clear();
  if (s.startsWith("<!--")) {
    s.readComment(kept);
    if (kept) parent.appendChild(document_.createNode(NodeKind::Comment, {}, markupText_));
  } else {
    const std::string_view target = s.readProcessingInstruction(kept);
    if (kept) parent.appendChild(document_.createNode(NodeKind::ProcessingInstruction, target, markupText_));
  }
}

void Parser::readElementTree(Node& top) {
  Scanner& s = scanner_;
  readStartTag(top);
  while (!open_.empty()) {
    if (s.atEnd()) {
      leaveEntity();
      continue;
    }
    if (*s.p == '&') {
      expandReference();
      continue;
    }
    if (*s.p != '<') {
      readText();
      continue;
    }
    const char next = s.end - s.p > 1 ? s.p[1] : '\0';
    if (next == '/') {
      flushText(/*beforeEndTag=*/true);
      readEndTag();
    } else if (next != '!' && next != '?') {
      flushText();
      readStartTag(*open_.back());
    } else if (next == '?' || s.startsWith("<!--")) {
      // Without kept comments the text on both sides joins up, as if the comment were not there.
      if (options_.keepComments) flushText();
      readCommentOrInstruction(*open_.back());
    } else if (s.startsWith("<![CDATA[")) {
      readCdataSection();
    } else {
      s.fail("expected a comment or a CDATA section after '<!'");
    }
  }
}

void Parser::leaveEntity() {
  Scanner& s = scanner_;
  if (s.inDocument())
    s.fail("the document ends before the end tag of " + Scanner::quote(open_.back()->name()));
  if (open_.size() != entityBases_.back())
    s.fail("element " + Scanner::quote(open_.back()->name()) + " does not end in the entity it began in");
  entityBases_.pop_back();
  s.leave();
}

void Parser::readStartTag(Node& parent) {
  Scanner& s = scanner_;
  const char* start = s.p++;  // '<'
  const std::string_view name = s.readName("after '<'");
  Node& element = nodes_.make(NodeKind::Element, nodes_.intern(name));
  attributes_.clear();
  if (!manyAttributeNames_.empty()) manyAttributeNames_.clear();
  for (;;) {
    const bool space = s.skipSpace();
    const bool empty = s.consume("/>");
    if (empty || s.consume('>')) {
      if (!attributes_.empty()) document_.setAttributes(element, attributes_);
      if (!attributeDeclarations_.empty())
        s.chargeExpansion(attributeDeclarations_.apply(element, document_), start);
      parent.appendChild(element);
      if (!empty) pushCounted(open_, &element, arena_);
      return;
    }
    if (!s.atNameStart())
      s.fail("expected '>' or '/>' at the end of the start tag of " + Scanner::quote(name));
    if (!space) s.fail("expected white space before the attribute");
    const char* attributeStart = s.p;
    const std::string_view attribute = s.readName("for the attribute");
    s.skipSpace();
    s.expect('=', "after the attribute name " + Scanner::quote(attribute));
    s.skipSpace();
    readAttributeValue(s, entities_, undeclared_, attributeValue_);
    checkUniqueAttribute(attribute, attributeStart);
    pushCounted(attributes_, Attribute{arena_.copy(attribute), arena_.copy(attributeValue_)}, arena_);
  }
}

void Parser::checkUniqueAttribute(std::string_view name, const char* where) {
  const auto named = [&](const Attribute& attribute) { return attribute.name == name; };
  bool repeated;
  if (attributes_.size() < kAttributesSearchedInLine) {
    repeated = std::find_if(attributes_.begin(), attributes_.end(), named) != attributes_.end();
  } else {
    // Its entry and bucket, charged for the most names it ever held, since the same room serves each tag.
    if (attributes_.size() + 1 > manyAttributeNamesCharged_) {
      arena_.charge((attributes_.size() + 1 - manyAttributeNamesCharged_) *
                    (sizeof(std::string_view) + 2 * sizeof(void*) + kContainerEntryBytes));
      manyAttributeNamesCharged_ = attributes_.size() + 1;
    }
    if (manyAttributeNames_.empty())
      for (const Attribute& attribute : attributes_) manyAttributeNames_.insert(attribute.name);
    repeated = !manyAttributeNames_.insert(name).second;
  }
  if (repeated)
    scanner_.failAt(where, "attribute " + Scanner::quote(name) + " appears twice in the start tag");
}

void Parser::readEndTag() {
  Scanner& s = scanner_;
  const char* start = s.p;
  s.p += 2;  // "</"
  const std::string_view name = s.readName("after '</'");
  s.skipSpace();
  s.expect('>', "at the end of the end tag");
  if (!entityBases_.empty() && open_.size() == entityBases_.back()) {
    s.failAt(start, "end tag " + Scanner::quote(name) + " ends an element that began outside the entity");
  }
  const std::string_view open = open_.back()->name();
  if (name != open)
    s.failAt(start, "end tag " + Scanner::quote(name) + " does not match start tag " + Scanner::quote(open));
  open_.pop_back();
}

void Parser::expandReference() {
  const Reference reference = readReference(scanner_, entities_, undeclared_);
  if (reference.character) {
    appendCharacter(reference.character, reference.start);
    pendingTextIsData_ = pendingTextIsData_ || reference.isCharacterReference;
  } else if (reference.entity && !reference.entity->isExternal) {
    // External parsed entities are never read (no file is opened, nothing fetched): a reference to
    // one is skipped and adds nothing to the tree.
    scanner_.enter(*reference.entity, reference.start);
    entityBases_.push_back(open_.size());
  }
}

void Parser::readText() {
  Scanner& s = scanner_;
  for (;;) {
    const char* run = s.p;
    s.p = s.scan(run, kTextStops);
    appendRun(run, static_cast<std::size_t>(s.p - run));
    if (s.atEnd()) return;
    if (*s.p == '\r') {
      appendLineEnd();
    } else if (*s.p == ']') {
      if (s.startsWith("]]>")) s.fail("']]>' is not allowed in text");
      appendRun(s.p++, 1);
    } else {
      return;
    }
  }
}

void Parser::readCdataSection() {
  Scanner& s = scanner_;
  const char* start = s.p;
  s.p += 9;  // "<![CDATA["
  pendingTextIsData_ = true;
  for (;;) {
    const char* run = s.p;
    s.p = s.scan(run, kCdataStops);
    appendRun(run, static_cast<std::size_t>(s.p - run));
    if (s.atEnd()) s.failAt(start, "the CDATA section is not closed");
    if (*s.p == '\r') {
      appendLineEnd();
    } else if (s.consume("]]>")) {
      return;
    } else {
      appendRun(s.p++, 1);
    }
  }
}

void Parser::appendRun(const char* run, std::size_t length) {
  if (length == 0) return;
  const std::size_t pending = pendingRun_.empty() ? pendingText_.size() : pendingRun_.size();
  scanner_.limitLength(pending + length, run, "a text");
  const bool inDocument = scanner_.inDocument();
  if (inDocument && pendingText_.empty() && pendingRun_.empty()) {
    pendingRun_ = {run, length};
  } else if (inDocument && !pendingRun_.empty() && run == pendingRun_.data() + pendingRun_.size()) {
    pendingRun_ = {pendingRun_.data(), pendingRun_.size() + length};
  } else {
    editablePendingText().append(run, length);
  }
}

void Parser::appendCharacter(char32_t character, const char* where) {
  AppendUtf8(editablePendingText(), character);
  scanner_.limitLength(pendingText_.size(), where, "a text");
}

void Parser::appendLineEnd() {
  const char* where = scanner_.p;
  scanner_.appendCarriageReturn(editablePendingText());
  scanner_.limitLength(pendingText_.size(), where, "a text");
}

std::string& Parser::editablePendingText() {
  if (!pendingRun_.empty()) {
    pendingText_.assign(pendingRun_);
    pendingRun_ = {};
  }
  return pendingText_;
}

void Parser::flushText(bool beforeEndTag) {
  const std::string_view text = pendingRun_.empty() ? std::string_view(pendingText_) : pendingRun_;
  const bool layout = !pendingTextIsData_ && isAllSpace(text);
  pendingTextIsData_ = false;
  if (!text.empty() && !(layout && options_.dropWhitespaceText)) {
    const std::string_view kept = pendingRun_.empty() ? arena_.copy(pendingText_) : pendingRun_;
    Node& element = *open_.back();
    // The text is the element's whole content when its end tag follows and nothing came before.
    if (beforeEndTag && !element.hasChildren() && element.attributes().empty())
      element.setInlineText(kept);
    else
      element.appendChild(nodes_.make(NodeKind::Text, 0, kept));
  }
  pendingRun_ = {};
  pendingText_.clear();
}

}  // namespace vandrel::xml
