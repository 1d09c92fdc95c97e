#include "store/xml/XmlAttributeDeclarations.h"

#include <algorithm>

namespace vandrel::xml {

void AttributeDeclarations::declare(std::string_view element, Declaration declaration) {
  auto found = byElement_.find(element);
  if (found == byElement_.end()) {
    memory_.charge(sizeof(decltype(byElement_)::value_type) + kContainerEntryBytes + element.size());
    found = byElement_.emplace(std::string(element), ElementDeclarations()).first;
  }
  ElementDeclarations& declared = found->second;
  if (declared.byName.count(declaration.name)) return;
  // The declaration in its list with the room that grows by, its texts, and its entry by name; one with a
  // default also its place among those and its mark while applied.
  memory_.charge(2 * sizeof(Declaration) + 2 * declaration.name.capacity() +
                 declaration.defaultValue.capacity() + sizeof(decltype(declared.byName)::value_type) +
                 kContainerEntryBytes + (declaration.hasDefault ? 2 * sizeof(std::size_t) + 2 : 0));
  const std::size_t index = declared.declarations.size();
  declared.byName.emplace(declaration.name, index);
  if (declaration.hasDefault) declared.withDefaults.push_back(index);
  declared.declarations.push_back(std::move(declaration));
}

std::size_t AttributeDeclarations::apply(Node& element, Document& document) {
  const auto found = byElement_.find(element.name());
  if (found == byElement_.end()) return 0;
  const ElementDeclarations& declared = found->second;
  defaultGiven_.assign(declared.withDefaults.size(), 0);
  for (Attribute& attribute : element.attributes()) {
    const auto entry = declared.byName.find(attribute.name);
    if (entry == declared.byName.end()) continue;
    const Declaration& declaration = declared.declarations[entry->second];
    if (declaration.isTokens) {
      collapsed_.assign(attribute.value);
      collapseSpaces(collapsed_);
      attribute.value = document.arena().copy(collapsed_);
    }
    if (declaration.hasDefault) {
      const auto slot =
          std::lower_bound(declared.withDefaults.begin(), declared.withDefaults.end(), entry->second);
      defaultGiven_[static_cast<std::size_t>(slot - declared.withDefaults.begin())] = 1;
    }
  }
  std::size_t added = 0;
  for (std::size_t slot = 0; slot < declared.withDefaults.size(); ++slot) {
    if (defaultGiven_[slot]) continue;
    const Declaration& declaration = declared.declarations[declared.withDefaults[slot]];
    document.addAttribute(element, declaration.name, declaration.defaultValue);
    added += sizeof(Attribute) + declaration.name.size() + declaration.defaultValue.size();
  }
  return added;
}

void collapseSpaces(std::string& value) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == ' ' && (out == 0 || value[out - 1] == ' ')) continue;
    value[out++] = value[i];
  }
  if (out > 0 && value[out - 1] == ' ') --out;
  value.resize(out);
}

}  // namespace vandrel::xml
