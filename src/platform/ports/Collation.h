#pragma once
// Orders words the way the user's locale does, without regard to case.

#include <string_view>

namespace vandrel {

class Collation {
 public:
  virtual ~Collation() = default;
  // Negative, zero or positive as `a` sorts before, equal to or after `b`.
  virtual int compareIgnoreCase(std::string_view a, std::string_view b) = 0;
};

}  // namespace vandrel
