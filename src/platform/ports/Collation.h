#pragma once
// Orders words the way the user's locale does, without regard to case.

#include <string>
#include <string_view>

namespace vandrel {

class Collation {
 public:
  virtual ~Collation() = default;
  // A key whose bytes, compared as unsigned bytes, order texts as the locale does ignoring case; texts
  // the locale holds equal get equal keys. One key per word makes sorting thousands of words cheap.
  virtual std::string sortKey(std::string_view text) = 0;
};

}  // namespace vandrel
