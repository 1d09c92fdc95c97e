#pragma once
// Reading a quoted attribute value, in a start tag or as a default in the internal subset: references
// expanded and white space normalised as for CDATA attributes (each tab, LF or CR a space, CR LF one
// space; characters given by reference kept as they are).

#include <string>

#include "store/xml/XmlEntities.h"
#include "store/xml/XmlScanner.h"
#include "store/xml/XmlUndeclaredEntityRule.h"

namespace vandrel::xml {

// At the opening quote; leaves the scanner after the closing one. Entities referenced must be internal
// and parsed, and their replacement text must not hold '<'. The value must be within the scanner's text
// limit.
void readAttributeValue(Scanner& scanner, EntityTable& entities, UndeclaredEntityRule& undeclared,
                        std::string& out);

}  // namespace vandrel::xml
