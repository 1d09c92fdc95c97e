#pragma once
// The INI text other launchers keep their settings in: "[section]" lines, "key = value" lines under
// them, comments on lines of their own beginning with ";" or "#", and a value continued on the lines
// after it that begin with a blank. Read strictly: any other line is an error naming its number.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

struct IniValue {
  std::string section;   // as written between the brackets, blanks around it removed
  std::string key;       // blanks around it removed
  std::string value;     // blanks around it removed; continuation lines joined with "\n"
  std::size_t line = 0;  // where the key stands, from 1
  bool operator==(const IniValue&) const = default;
};

class IniError : public std::runtime_error {
 public:
  IniError(std::size_t line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
  std::size_t line() const { return line_; }

 private:
  std::size_t line_;
};

// Every value in the order of the text. Raises IniError.
std::vector<IniValue> ReadIniText(std::string_view text);

}  // namespace vandrel
