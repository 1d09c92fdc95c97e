#include "store/xml/XmlEntities.h"

#include <type_traits>

namespace vandrel::xml {

namespace {

// What an entity takes on the scanner's and the parser's stacks while it is expanded, with the room
// they grow by: no entity is open twice at once, so these are as many as the entities declared.
constexpr std::size_t kExpansionStackBytes = 128;

}  // namespace

void EntityTable::declare(Entity entity) {
  auto& table = entity.isParameter ? parameter_ : general_;
  if (table.find(entity.name) != table.end()) return;
  // The map's entry, holding the name twice (as its key and in the entity), and the texts' room.
  memory_.charge(sizeof(std::remove_reference_t<decltype(table)>::value_type) + kContainerEntryBytes +
                 2 * entity.name.capacity() + entity.replacementText.capacity() + kExpansionStackBytes);
  std::string name = entity.name;
  table.emplace(std::move(name), std::move(entity));
}

Entity* EntityTable::findGeneral(std::string_view name) {
  auto found = general_.find(name);
  return found == general_.end() ? nullptr : &found->second;
}

Entity* EntityTable::findParameter(std::string_view name) {
  auto found = parameter_.find(name);
  return found == parameter_.end() ? nullptr : &found->second;
}

char predefinedEntity(std::string_view name) {
  if (name == "lt") return '<';
  if (name == "gt") return '>';
  if (name == "amp") return '&';
  if (name == "apos") return '\'';
  if (name == "quot") return '"';
  return 0;
}

}  // namespace vandrel::xml
