#pragma once
// The program's error: raised with its own text, shown by the one handler around every message as the
// error box, after which the program goes on.

#include <stdexcept>
#include <string>

namespace vandrel {

class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace vandrel
