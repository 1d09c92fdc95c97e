#include "store/xml/XmlEntities.h"

namespace vandrel::xml {

void EntityTable::declare(Entity entity) {
  auto& table = entity.isParameter ? parameter_ : general_;
  std::string name = entity.name;
  table.try_emplace(std::move(name), std::move(entity));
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
