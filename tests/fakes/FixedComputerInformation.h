#pragma once
// Computer information for tests: `facts` as given, and how often they were read.

#include "platform/ports/ComputerInformation.h"

namespace vandrel::fakes {

class FixedComputerInformation : public ComputerInformation {
 public:
  ComputerFacts read() override {
    ++reads;
    return facts;
  }

  ComputerFacts facts;
  int reads = 0;
};

}  // namespace vandrel::fakes
