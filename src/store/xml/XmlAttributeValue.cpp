#include "store/xml/XmlAttributeValue.h"

#include "store/xml/XmlReference.h"
#include "text/Utf8Text.h"

namespace vandrel::xml {

namespace {

constexpr StopSet kValueStops("<&\t\n\r\"'");

void expandReference(Scanner& scanner, EntityTable& entities, UndeclaredEntityRule& undeclared,
                     std::string& out) {
  const Reference reference = readReference(scanner, entities, undeclared);
  if (reference.character) {
    AppendUtf8(out, reference.character);
  } else if (reference.entity) {
    if (reference.entity->isExternal) {
      scanner.failAt(reference.start, "an attribute value cannot refer to the external entity " +
                                          Scanner::quote(reference.entity->name));
    }
    scanner.enter(*reference.entity, reference.start);
  }
}

}  // namespace

void readAttributeValue(Scanner& scanner, EntityTable& entities, UndeclaredEntityRule& undeclared,
                        std::string& out) {
  if (!scanner.at('"') && !scanner.at('\'')) scanner.fail("expected a quoted value");
  const char* start = scanner.p;
  const char quote = *scanner.p++;
  const std::size_t base = scanner.depth();
  out.clear();
  for (;;) {
    const char* run = scanner.p;
    scanner.p = scanner.scan(run, kValueStops);
    // Also what the steps below added since the last run.
    const auto length = static_cast<std::size_t>(scanner.p - run);
    scanner.limitLength(out.size() + length, start, "the attribute value");
    out.append(run, length);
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
      expandReference(scanner, entities, undeclared, out);
    } else {
      scanner.appendAttributeSpace(out);
    }
  }
}

}  // namespace vandrel::xml
