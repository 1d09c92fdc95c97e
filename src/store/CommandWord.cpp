#include "store/CommandWord.h"

namespace vandrel::store {

namespace {

bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string_view trimCommandWord(std::string_view word) {
  while (!word.empty() && isBlankOrControl(word.front())) word.remove_prefix(1);
  while (!word.empty() && isBlankOrControl(word.back())) word.remove_suffix(1);
  return word;
}

}  // namespace vandrel::store
