#include "fakes/MemoryRegistry.h"

#include "platform/Error.h"
#include "text/AsciiCase.h"

namespace vandrel::fakes {
namespace {

std::string Fold(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = foldAsciiLower(c);
  return out;
}

}  // namespace

std::optional<std::string> MemoryRegistry::readString(std::string_view key, std::string_view name) {
  auto k = keys_.find(Fold(key));
  if (k == keys_.end()) return std::nullopt;
  auto v = k->second.find(Fold(name));
  if (v == k->second.end()) return std::nullopt;
  return v->second;
}

void MemoryRegistry::writeString(std::string_view key, std::string_view name, std::string_view value,
                                 bool createKey) {
  bool keyMissing = !hasKey(key) && !createKey;
  if (keyMissing || failingValues.count(std::string(name)) != 0)
    throw Error("Failed to set data for '" + std::string(name) + "'");
  set(key, name, value);
  writes.push_back(std::string(key) + "\\" + std::string(name));
}

void MemoryRegistry::deleteValue(std::string_view key, std::string_view name) {
  auto k = keys_.find(Fold(key));
  if (k != keys_.end()) k->second.erase(Fold(name));
}

void MemoryRegistry::set(std::string_view key, std::string_view name, std::string_view value) {
  keys_[Fold(key)][Fold(name)] = std::string(value);
}

void MemoryRegistry::createKey(std::string_view key) { keys_[Fold(key)]; }

bool MemoryRegistry::hasKey(std::string_view key) const { return keys_.count(Fold(key)) != 0; }

}  // namespace vandrel::fakes
