#include "platform/ErrorReportText.h"

namespace vandrel {

std::string ErrorReportText(std::string text) {
  // Compared as a code unit: every byte of a multi-byte UTF-8 character sorts after '.', as the character
  // does.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace vandrel
