#pragma once
// The fields of the launchers' JSON entries, by name: a missing one and one of another type are the same
// to the import, nothing.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

inline const nlohmann::json* FieldOf(const nlohmann::json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  const auto found = object.find(name);
  return found == object.end() ? nullptr : &*found;
}

inline std::optional<std::string> TextField(const nlohmann::json& object, std::string_view name) {
  const nlohmann::json* field = FieldOf(object, name);
  if (!field || !field->is_string()) return std::nullopt;
  return field->get<std::string>();
}

inline const nlohmann::json* ListField(const nlohmann::json& object, std::string_view name) {
  const nlohmann::json* field = FieldOf(object, name);
  return field && field->is_array() ? field : nullptr;
}

}  // namespace vandrel
