#pragma once
// A reference at '&', in content or in an attribute value: a character reference, a predefined entity,
// or an entity of the internal subset. What to do with an entity is the caller's: content expands
// internal entities and skips external ones, attribute values allow internal ones only.

#include "store/xml/XmlEntities.h"
#include "store/xml/XmlScanner.h"
#include "store/xml/XmlUndeclaredEntityRule.h"

namespace vandrel::xml {

struct Reference {
  const char* start;   // the '&'
  char32_t character;  // a character reference or predefined entity stands for this (0 otherwise)
  bool isCharacterReference;
  Entity* entity;  // a declared parsed entity; null for characters and for undeclared entities
};

// Reads the reference; an undeclared entity goes to `undeclared` (which may fail), an unparsed one fails.
Reference readReference(Scanner& scanner, EntityTable& entities, UndeclaredEntityRule& undeclared);

}  // namespace vandrel::xml
