#include "store/xml/XmlReference.h"

namespace vandrel::xml {

Reference readReference(Scanner& scanner, EntityTable& entities, UndeclaredEntityRule& undeclared) {
  Reference reference{scanner.p, 0, false, nullptr};
  if (scanner.startsWith("&#")) {
    reference.character = scanner.readCharReference();
    reference.isCharacterReference = true;
    return reference;
  }
  ++scanner.p;
  const std::string_view name = scanner.readName("after '&'");
  scanner.expect(';', "after the entity name");
  if (const char c = predefinedEntity(name)) {
    reference.character = static_cast<unsigned char>(c);
    return reference;
  }
  reference.entity = entities.findGeneral(name);
  if (!reference.entity) {
    undeclared.onReference(scanner, name, reference.start);
  } else if (reference.entity->isUnparsed) {
    scanner.failAt(reference.start, "unparsed entity " + Scanner::quote(name) + " cannot be referenced");
  }
  return reference;
}

}  // namespace vandrel::xml
