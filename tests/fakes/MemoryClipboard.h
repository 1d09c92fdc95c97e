#pragma once
// The clipboard for tests: `contents`, and how often it was read.

#include <string>

#include "platform/ports/Clipboard.h"

namespace vandrel::fakes {

class MemoryClipboard : public Clipboard {
 public:
  std::string text() override {
    ++reads;
    return contents;
  }

  std::string contents;
  int reads = 0;
};

}  // namespace vandrel::fakes
