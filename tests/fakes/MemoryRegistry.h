#pragma once
// An in-memory HKEY_CURRENT_USER for tests. Key paths and value names compare without regard to case, as
// the registry's do. `failingValues` names values whose writes fail as a denied write would; `writes`
// records every successful write as "key\name".

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ports/Registry.h"

namespace vandrel::fakes {

class MemoryRegistry : public Registry {
 public:
  std::optional<std::string> readString(std::string_view key, std::string_view name) override;
  void writeString(std::string_view key, std::string_view name, std::string_view value,
                   bool createKey) override;
  void deleteValue(std::string_view key, std::string_view name) override;

  // Test set-up, bypassing `writes` and `failingValues`.
  void set(std::string_view key, std::string_view name, std::string_view value);
  void createKey(std::string_view key);
  bool hasKey(std::string_view key) const;

  std::set<std::string> failingValues;
  std::vector<std::string> writes;

 private:
  std::map<std::string, std::map<std::string, std::string>> keys_;  // folded key -> folded name -> value
};

}  // namespace vandrel::fakes
