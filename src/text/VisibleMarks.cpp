#include "text/VisibleMarks.h"

#include <array>
#include <cstdio>

#include "text/Utf8Text.h"

namespace vandrel {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// Control characters, Unicode's format characters and its other default-ignorable ones, and the line
// and paragraph separators.
constexpr std::array<Range, 27> kInvisible = {{
    {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
    {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

}  // namespace

bool IsInvisible(char32_t c) {
  for (const Range& range : kInvisible)
    if (c >= range.first && c <= range.last) return true;
  return false;
}

std::string WithInvisiblesMarked(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    std::size_t length = 0;
    const char32_t c = DecodeUtf8(p, end, length);
    if (length == 0) {
      AppendUtf8(shown, U'\uFFFD');
      ++p;
      continue;
    }
    if (IsInvisible(c)) {
      char mark[12];
      std::snprintf(mark, sizeof mark, "<U+%04X>", static_cast<unsigned>(c));
      shown += mark;
    } else {
      shown.append(p, length);
    }
    p += length;
  }
  return shown;
}

}  // namespace vandrel
