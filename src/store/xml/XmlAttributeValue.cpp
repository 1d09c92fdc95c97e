#include "store/xml/XmlAttributeValue.h"

#include "store/xml/XmlChars.h"

namespace vandrel::xml {

namespace {

constexpr StopSet kValueStops("<&\t\n\r\"'");

void readReference(Scanner& scanner, EntityTable& entities, UndeclaredEntityRule& undeclared, std::string& out) {
  const char* start = scanner.p;
  if (scanner.startsWith("&#")) {
    appendUtf8(out, scanner.readCharReference());
    return;
  }
  ++scanner.p;
  const std::string_view name = scanner.readName("after '&'");
  scanner.expect(';', "after the entity name");
  if (const char c = predefinedEntity(name)) {
    out += c;
    return;
  }
  Entity* entity = entities.findGeneral(name);
  if (!entity) return undeclared.onReference(scanner, name, start);
  if (entity->isUnparsed) scanner.failAt(start, "unparsed entity " + Scanner::quote(name) + " cannot be referenced");
  if (entity->isExternal)
    scanner.failAt(start, "an attribute value cannot refer to the external entity " + Scanner::quote(name));
  scanner.enter(*entity, start);
}

}  // namespace

void readAttributeValue(Scanner& scanner, EntityTable& entities, UndeclaredEntityRule& undeclared, std::string& out) {
  if (!scanner.at('"') && !scanner.at('\'')) scanner.fail("expected a quoted value");
  const char quote = *scanner.p++;
  const std::size_t base = scanner.depth();
  out.clear();
  for (;;) {
    const char* run = scanner.p;
    scanner.p = scanner.scan(run, kValueStops);
    out.append(run, static_cast<std::size_t>(scanner.p - run));
    if (scanner.atEnd()) {
      if (scanner.depth() == base) scanner.fail("the attribute value is not closed");
      scanner.leave();
      continue;
    }
    const char c = *scanner.p;
    if (c == '"' || c == '\'') {
      ++scanner.p;
      // Quotes in replacement text are data; only the document's own closing quote ends the value.
      if (c == quote && scanner.depth() == base) return;
      out += c;
    } else if (c == '<') {
      scanner.fail(scanner.depth() == base ? "'<' is not allowed in an attribute value"
                                           : "an entity used in an attribute value contains '<'");
    } else if (c == '&') {
      readReference(scanner, entities, undeclared, out);
    } else {
      scanner.appendAttributeSpace(out);
    }
  }
}

}  // namespace vandrel::xml
