#include "fakes/MemoryDrives.h"

namespace vandrel::fakes {

bool MemoryDrives::hasMedium(char letter) {
  asked.push_back(letter);
  return withMedium.count(letter) != 0;
}

}  // namespace vandrel::fakes
