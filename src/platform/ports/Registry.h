#pragma once
// What the program asks of the registry: plain string values under HKEY_CURRENT_USER. Every call opens
// its key and closes it again. `key` is a path below HKEY_CURRENT_USER ("SOFTWARE\Vandrel"); `name` ""
// is the key's default value. Texts are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

class Registry {
 public:
  virtual ~Registry() = default;
  // The string value, or nothing when the key or the value is missing or the value is not a string.
  virtual std::optional<std::string> readString(std::string_view key, std::string_view name) = 0;
  // Writes a string value; with `createKey` the key (and its missing parents) are created first.
  // Throws vandrel::Error("Failed to set data for '<name>'") when the key cannot be opened or the write
  // fails.
  virtual void writeString(std::string_view key, std::string_view name, std::string_view value,
                           bool createKey) = 0;
  // Deletes a value; a missing key or value is not an error.
  virtual void deleteValue(std::string_view key, std::string_view name) = 0;
};

}  // namespace vandrel
