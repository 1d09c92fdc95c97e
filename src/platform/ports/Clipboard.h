#pragma once
// The clipboard, read for the "{clipboard}" of a typed argument.

#include <string>

namespace vandrel {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text; empty when it holds none or cannot be opened (the reason is traced).
  virtual std::string text() = 0;
};

}  // namespace vandrel
