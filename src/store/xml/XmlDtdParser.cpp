#include "store/xml/XmlDtdParser.h"

#include "store/xml/XmlAttributeValue.h"
#include "text/Utf8Text.h"

namespace vandrel::xml {

namespace {

using Mode = UndeclaredEntityRule::Mode;

constexpr StopSet kEntityValueStops("%&\r\"'");
constexpr StopSet kDoubleQuoteStops("\"");
constexpr StopSet kSingleQuoteStops("'");
constexpr StopSet kIgnoredSectionStops("<]");

bool isPublicIdChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return c == ' ' || c == '\r' || c == '\n' ||
         std::string_view("-'()+,./:=?;!*#@$_%").find(c) != std::string_view::npos;
}

}  // namespace

DtdParser::DtdParser(Scanner& scanner, EntityTable& entities, AttributeDeclarations& attributes,
                     bool standalone, Arena& memory)
    : scanner_(scanner),
      entities_(entities),
      attributes_(attributes),
      standalone_(standalone),
      memory_(memory),
      defaultValueRule_(Mode::Fail) {}

bool DtdParser::entitiesMustBeDeclared() const {
  return standalone_ || (!hasExternalSubset_ && !hasParameterEntityReferences_);
}

void DtdParser::parse() {
  Scanner& s = scanner_;
  s.p += 9;  // "<!DOCTYPE"
  s.requireSpace("after '<!DOCTYPE'");
  s.readName("for the document type");
  s.skipSpace();
  if (s.startsWith("SYSTEM") || s.startsWith("PUBLIC")) {
    readExternalId(false);
    hasExternalSubset_ = true;  // noted, never read
    s.skipSpace();
  }
  // The default values of attribute-list declarations must use declared entities only when undeclared
  // entities are errors at all; that is known for certain only at the end of the subset.
  defaultValueRule_.setMode(standalone_ ? Mode::Fail : hasExternalSubset_ ? Mode::Skip : Mode::Remember);
  if (s.consume('[')) {
    readInternalSubset();
    s.skipSpace();
  }
  s.expect('>', "at the end of the document type declaration");
  if (defaultValueRule_.mode() == Mode::Remember) defaultValueRule_.failOnRemembered(s);
}

void DtdParser::readInternalSubset() {
  Scanner& s = scanner_;
  for (;;) {
    s.skipSpace();
    if (s.atEnd()) {
      if (s.inDocument()) s.fail("the internal subset of the document type declaration is not closed");
      if (openIncludes_.back() != 0) s.fail("an INCLUDE section is not closed before the end of the entity");
      openIncludes_.pop_back();
      s.leave();
      continue;
    }
    if (*s.p == ']') {
      if (s.inDocument()) {
        ++s.p;
        return;
      }
      if (openIncludes_.back() == 0 || !s.consume("]]>")) s.fail("unexpected ']' in a parameter entity");
      --openIncludes_.back();
    } else if (*s.p == '%') {
      readParameterEntityReference();
    } else if (s.startsWith("<!ELEMENT")) {
      readElementDeclaration();
    } else if (s.startsWith("<!ATTLIST")) {
      readAttributeListDeclaration();
    } else if (s.startsWith("<!ENTITY")) {
      readEntityDeclaration();
    } else if (s.startsWith("<!NOTATION")) {
      readNotationDeclaration();
    } else if (s.startsWith("<!--")) {
      s.readComment(nullptr);
    } else if (s.startsWith("<?")) {
      s.readProcessingInstruction(nullptr);
    } else if (s.startsWith("<![") && !s.inDocument()) {
      // The replacement text of a parameter entity between declarations must match extSubsetDecl,
      // which allows conditional sections; the internal subset itself does not.
      readConditionalSection();
    } else {
      s.fail("expected a markup declaration in the internal subset");
    }
  }
}

void DtdParser::readParameterEntityReference() {
  Scanner& s = scanner_;
  const char* start = s.p++;
  const std::string_view name = s.readName("after '%'");
  s.expect(';', "after the parameter-entity name");
  hasParameterEntityReferences_ = true;
  // From here on undeclared general entities are no error, not even in earlier default values.
  if (defaultValueRule_.mode() == Mode::Remember) defaultValueRule_.setMode(Mode::Skip);
  Entity* entity = entities_.findParameter(name);
  if (!entity || entity->isExternal) {
    if (standalone_ && !entity)
      s.failAt(start, "parameter entity " + Scanner::quote(name) + " is not declared");
    // Not read: an external parameter entity is never opened.
    if (!standalone_) processDeclarations_ = false;
    return;
  }
  s.enter(*entity, start);
  openIncludes_.push_back(0);
}

void DtdParser::readElementDeclaration() {
  Scanner& s = scanner_;
  s.p += 9;  // "<!ELEMENT"
  s.requireSpace("after '<!ELEMENT'");
  s.readName("for the element declaration");
  s.requireSpace("after the element name");
  if (!s.consume("EMPTY") && !s.consume("ANY")) {
    s.expect('(', "or EMPTY or ANY for the content of the element");
    s.skipSpace();
    if (s.consume("#PCDATA"))
      readMixedModel();
    else
      readChildrenModel();
  }
  s.skipSpace();
  s.expect('>', "at the end of the element declaration");
}

void DtdParser::readMixedModel() {
  Scanner& s = scanner_;
  bool namesElements = false;
  for (;;) {
    s.skipSpace();
    if (s.consume(')')) {
      if (namesElements)
        s.expect('*', "after a mixed content model that names elements");
      else
        s.consume('*');
      return;
    }
    s.expect('|', "or ')' in a mixed content model");
    s.skipSpace();
    s.readName("in a mixed content model");
    namesElements = true;
  }
}

void DtdParser::readChildrenModel() {
  Scanner& s = scanner_;
  const auto readOccurrence = [&] {
    if (s.at('?') || s.at('*') || s.at('+')) ++s.p;
  };
  // Nested groups are a loop, not recursion, so that deep nesting cannot exhaust the stack.
  std::vector<char>& separators = groupSeparators_;
  separators.clear();
  pushCounted(separators, char{0}, memory_);
  for (;;) {
    s.skipSpace();
    if (s.consume('(')) {
      pushCounted(separators, char{0}, memory_);
      continue;
    }
    s.readName("in the content model");
    readOccurrence();
    for (;;) {
      s.skipSpace();
      if (s.consume(')')) {
        separators.pop_back();
        readOccurrence();
        if (separators.empty()) return;
        continue;
      }
      if (!s.at('|') && !s.at(',')) s.fail("expected '|', ',' or ')' in the content model");
      char& separator = separators.back();
      if (separator && separator != *s.p) s.fail("a content model group cannot mix ',' and '|'");
      separator = *s.p++;
      break;
    }
  }
}

void DtdParser::readAttributeListDeclaration() {
  Scanner& s = scanner_;
  s.p += 9;  // "<!ATTLIST"
  s.requireSpace("after '<!ATTLIST'");
  const std::string_view element = s.readName("for the attribute-list declaration");
  for (;;) {
    const bool space = s.skipSpace();
    if (s.consume('>')) return;
    if (!space) s.fail("expected white space or '>' in the attribute-list declaration");
    AttributeDeclarations::Declaration declaration;
    declaration.name = s.readName("for the attribute");
    s.requireSpace("after the attribute name");
    declaration.isTokens = readAttributeType();
    s.requireSpace("after the attribute type");
    readDefaultDeclaration(declaration);
    if (processDeclarations_) attributes_.declare(element, std::move(declaration));
  }
}

bool DtdParser::readAttributeType() {
  Scanner& s = scanner_;
  if (s.consume("CDATA")) return false;
  // Longer keywords first, so that IDREFS is not read as ID followed by junk.
  for (std::string_view type : {"IDREFS", "IDREF", "ID", "ENTITIES", "ENTITY", "NMTOKENS", "NMTOKEN"})
    if (s.consume(type)) return true;
  if (s.consume("NOTATION")) {
    s.requireSpace("after NOTATION");
    s.expect('(', "after NOTATION");
    readNameList(false);
  } else if (s.consume('(')) {
    readNameList(true);
  } else {
    s.fail("expected an attribute type");
  }
  return true;
}

void DtdParser::readNameList(bool nmtokens) {
  Scanner& s = scanner_;
  for (;;) {
    s.skipSpace();
    if (nmtokens)
      s.readNmtoken("in the enumeration");
    else
      s.readName("in the notation list");
    s.skipSpace();
    if (s.consume(')')) return;
    s.expect('|', "or ')' in the list of values");
  }
}

void DtdParser::readDefaultDeclaration(AttributeDeclarations::Declaration& declaration) {
  Scanner& s = scanner_;
  if (s.consume("#REQUIRED") || s.consume("#IMPLIED")) return;
  if (s.consume("#FIXED")) s.requireSpace("after #FIXED");
  readAttributeValue(s, entities_, defaultValueRule_, declaration.defaultValue);
  if (declaration.isTokens) collapseSpaces(declaration.defaultValue);
  declaration.hasDefault = true;
}

void DtdParser::readEntityDeclaration() {
  Scanner& s = scanner_;
  s.p += 8;  // "<!ENTITY"
  s.requireSpace("after '<!ENTITY'");
  Entity entity;
  if (s.consume('%')) {
    entity.isParameter = true;
    s.requireSpace("after '%' in a parameter-entity declaration");
  }
  entity.name = s.readName("for the entity");
  s.requireSpace("after the entity name");
  if (s.at('"') || s.at('\'')) {
    readEntityValue(entity.replacementText);
  } else {
    readExternalId(false);
    entity.isExternal = true;
    const bool space = s.skipSpace();
    if (s.startsWith("NDATA")) {
      if (!space) s.fail("expected white space before NDATA");
      if (entity.isParameter) s.fail("a parameter entity cannot be unparsed (NDATA)");
      s.p += 5;
      s.requireSpace("after NDATA");
      s.readName("for the notation");
      entity.isUnparsed = true;
    }
  }
  s.skipSpace();
  s.expect('>', "at the end of the entity declaration");
  if (processDeclarations_) entities_.declare(std::move(entity));
}

void DtdParser::readEntityValue(std::string& out) {
  Scanner& s = scanner_;
  const char* start = s.p;
  const char quote = *s.p++;
  for (;;) {
    const char* run = s.p;
    s.p = s.scan(run, kEntityValueStops);
    // Also what the steps below added since the last run.
    const auto length = static_cast<std::size_t>(s.p - run);
    s.limitLength(out.size() + length, start, "the entity value");
    out.append(run, length);
    if (s.atEnd()) s.fail("the entity value is not closed");
    const char c = *s.p;
    if (c == quote) {
      ++s.p;
      return;
    }
    if (c == '"' || c == '\'') {
      out += *s.p++;
    } else if (c == '%') {
      s.fail("a parameter-entity reference cannot appear inside a declaration in the internal subset");
    } else if (c == '\r') {
      s.appendCarriageReturn(out);
    } else if (s.startsWith("&#")) {
      AppendUtf8(out, s.readCharReference());
    } else {
      // General entity references stay as they are; they are expanded where the entity is used.
      const char* start = s.p++;
      s.readName("after '&'");
      s.expect(';', "after the entity name");
      out.append(start, static_cast<std::size_t>(s.p - start));
    }
  }
}

void DtdParser::readNotationDeclaration() {
  Scanner& s = scanner_;
  s.p += 10;  // "<!NOTATION"
  s.requireSpace("after '<!NOTATION'");
  s.readName("for the notation");
  s.requireSpace("after the notation name");
  readExternalId(true);
  s.skipSpace();
  s.expect('>', "at the end of the notation declaration");
}

void DtdParser::readExternalId(bool publicIdMayStandAlone) {
  Scanner& s = scanner_;
  if (s.consume("SYSTEM")) {
    s.requireSpace("after SYSTEM");
    readSystemLiteral();
    return;
  }
  if (!s.consume("PUBLIC")) s.fail("expected SYSTEM or PUBLIC");
  s.requireSpace("after PUBLIC");
  readPublicIdLiteral();
  if (publicIdMayStandAlone) {
    const char* afterPublicId = s.p;
    const bool space = s.skipSpace();
    if (!s.at('"') && !s.at('\'')) {
      s.p = afterPublicId;
      return;
    }
    if (!space) s.fail("expected white space between the public and the system identifier");
  } else {
    s.requireSpace("between the public and the system identifier");
  }
  readSystemLiteral();
}

void DtdParser::readSystemLiteral() {
  Scanner& s = scanner_;
  if (!s.at('"') && !s.at('\'')) s.fail("expected a quoted system identifier");
  const char quote = *s.p++;
  s.p = s.scan(s.p, quote == '"' ? kDoubleQuoteStops : kSingleQuoteStops);
  if (s.atEnd()) s.fail("the system identifier is not closed");
  ++s.p;
}

void DtdParser::readPublicIdLiteral() {
  Scanner& s = scanner_;
  if (!s.at('"') && !s.at('\'')) s.fail("expected a quoted public identifier");
  const char quote = *s.p++;
  for (; !s.atEnd() && *s.p != quote; ++s.p)
    if (!isPublicIdChar(*s.p)) s.fail("this character is not allowed in a public identifier");
  if (s.atEnd()) s.fail("the public identifier is not closed");
  ++s.p;
}

void DtdParser::readConditionalSection() {
  Scanner& s = scanner_;
  s.p += 3;  // "<!["
  s.skipSpace();
  if (s.consume("INCLUDE")) {
    s.skipSpace();
    s.expect('[', "after INCLUDE");
    ++openIncludes_.back();
  } else if (s.consume("IGNORE")) {
    s.skipSpace();
    s.expect('[', "after IGNORE");
    skipIgnoredSection();
  } else {
    s.fail("expected INCLUDE or IGNORE");
  }
}

void DtdParser::skipIgnoredSection() {
  Scanner& s = scanner_;
  for (int depth = 1; depth > 0;) {
    s.p = s.scan(s.p, kIgnoredSectionStops);
    if (s.atEnd()) s.fail("the IGNORE section is not closed");
    if (s.consume("<!["))
      ++depth;
    else if (s.consume("]]>"))
      --depth;
    else
      ++s.p;
  }
}

}  // namespace vandrel::xml
