#pragma once
// The entities a document's internal subset declares. External entities are recorded so that references
// to them can be told apart from undeclared ones, but their content is never read: this parser opens no
// file and fetches nothing.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "store/xml/XmlArena.h"

namespace vandrel::xml {

struct Entity {
  std::string name;
  std::string replacementText;  // internal entities: the literal with character references expanded
  bool isParameter = false;
  bool isExternal = false;  // declared with a SYSTEM or PUBLIC identifier
  bool isUnparsed = false;  // external with NDATA: may be named in attributes, never referenced
  bool isOpen = false;      // being expanded now, so a reference to it would be recursive
};

class EntityTable {
 public:
  // `memory` is charged for what the table holds (XmlArena.h).
  explicit EntityTable(Arena& memory) : memory_(memory) {}

  // The first declaration of a name binds; later ones are ignored, as XML prescribes.
  void declare(Entity entity);
  Entity* findGeneral(std::string_view name);
  Entity* findParameter(std::string_view name);

 private:
  Arena& memory_;
  std::map<std::string, Entity, std::less<>> general_;
  std::map<std::string, Entity, std::less<>> parameter_;
};

// The character a predefined entity (lt, gt, amp, apos, quot) stands for, or 0 for any other name. These
// always mean their character; a declaration of them cannot change that.
char predefinedEntity(std::string_view name);

}  // namespace vandrel::xml
