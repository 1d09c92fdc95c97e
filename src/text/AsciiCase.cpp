#include "text/AsciiCase.h"

#include <algorithm>

namespace vandrel {

std::string foldAsciiCase(std::string_view text) {
  std::string folded(text);
  std::transform(folded.begin(), folded.end(), folded.begin(), foldAsciiLower);
  return folded;
}

}  // namespace vandrel
