#pragma once
// The document type declaration: its syntax is checked in full and the internal subset is processed for
// what a non-validating parser must take from it: entity declarations, and from attribute-list
// declarations the default values and which attributes are tokens. Element declarations and the rest of
// what validation needs are checked for syntax only.
//
// Nothing external is read. An external subset or an external parameter entity is noted but never opened;
// after a reference to a parameter entity that is not read, later entity and attribute-list declarations
// are not processed (unless the document is standalone), since the unread text could have declared the
// same names first.

#include <string>
#include <vector>

#include "store/xml/XmlAttributeDeclarations.h"
#include "store/xml/XmlEntities.h"
#include "store/xml/XmlScanner.h"
#include "store/xml/XmlUndeclaredEntityRule.h"

namespace vandrel::xml {

class DtdParser {
 public:
  // `memory` is charged for the parser's own working lists.
  DtdParser(Scanner& scanner, EntityTable& entities, AttributeDeclarations& attributes, bool standalone,
            Arena& memory);

  // At "<!DOCTYPE": reads up to and including the closing '>'.
  void parse();
  // Whether a reference in content to an undeclared entity is an error ("Entity Declared").
  bool entitiesMustBeDeclared() const;

 private:
  void readInternalSubset();
  void readParameterEntityReference();
  void readElementDeclaration();
  void readChildrenModel();
  void readMixedModel();
  void readAttributeListDeclaration();
  // Gives whether the type is one of tokens (not CDATA).
  bool readAttributeType();
  void readNameList(bool nmtokens);
  void readDefaultDeclaration(AttributeDeclarations::Declaration& declaration);
  void readEntityDeclaration();
  void readEntityValue(std::string& out);
  void readNotationDeclaration();
  void readExternalId(bool publicIdMayStandAlone);
  void readSystemLiteral();
  void readPublicIdLiteral();
  void readConditionalSection();
  void skipIgnoredSection();

  Scanner& scanner_;
  EntityTable& entities_;
  AttributeDeclarations& attributes_;
  bool standalone_;
  Arena& memory_;
  bool hasExternalSubset_ = false;
  bool hasParameterEntityReferences_ = false;
  bool processDeclarations_ = true;
  UndeclaredEntityRule defaultValueRule_;
  // Open INCLUDE sections in each parameter entity being read; they must close in the same entity.
  std::vector<int> openIncludes_;
  // The separator of each open group of the content model being read, 0 until its second particle.
  std::vector<char> groupSeparators_;
};

}  // namespace vandrel::xml
