#include "text/Utf8Text.h"

#include <algorithm>

namespace vandrel {

char32_t DecodeUtf8(const char* p, const char* end, std::size_t& length) {
  length = 0;
  const std::size_t available = static_cast<std::size_t>(end - p);
  if (available == 0) return 0;
  const unsigned b0 = static_cast<unsigned char>(*p);
  if (b0 < 0x80) {
    length = 1;
    return b0;
  }
  std::size_t n;
  char32_t c;
  char32_t minimum;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, c = b0 & 0x1F, minimum = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, c = b0 & 0x0F, minimum = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, c = b0 & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (available < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (!IsUtf8Continuation(p[i])) return 0;
    c = (c << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if (c < minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
  length = n;
  return c;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsUtf8(std::string_view bytes) {
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    std::size_t length;
    DecodeUtf8(p, end, length);
    if (length == 0) return false;
    p += length;
  }
  return true;
}

namespace {

// How many bytes at `p`, which are not UTF-8, the system's conversion takes as one U+FFFD: it reads a
// sequence as far as it can still become a character, and a sequence that the text ends before it is
// whole, to the end.
std::size_t Utf8BadSequenceLength(const char* p, const char* end) {
  const unsigned b0 = static_cast<unsigned char>(*p);
  std::size_t n;
  char32_t value;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, value = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, value = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, value = b0 & 0x07;
  } else {
    return 1;
  }
  const std::size_t available = static_cast<std::size_t>(end - p);
  if (available < n) return available;
  for (std::size_t i = 1; i < n; ++i) {
    if (!IsUtf8Continuation(p[i])) return i;
    value = (value << 6) | (static_cast<unsigned char>(p[i]) & 0x3F);
    const std::size_t left = n - 1 - i;                   // continuations still to come
    if (left == 1 && value >= (0x110000 >> 6)) return i;  // past U+10FFFF, told before this byte is taken
    if (left == 2 && value < 0x10) return i + 1;          // overlong, four bytes
    if (n == 3 && left == 1 && (value < 0x20 || (value >= (0xD800 >> 6) && value <= (0xDFFF >> 6))))
      return i + 1;  // overlong, three bytes, or a surrogate
  }
  return n;
}

// Calls `visit` with each character of `utf8`, and with U+FFFD for each sequence that is not UTF-8, as
// the system's conversion reads them.
template <class Visit>
void ForEachCharacter(std::string_view utf8, Visit visit) {
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    std::size_t length;
    const char32_t c = DecodeUtf8(p, end, length);
    if (length == 0) {
      visit(U'\uFFFD');
      p += Utf8BadSequenceLength(p, end);
    } else {
      visit(c);
      p += length;
    }
  }
}

}  // namespace

void AppendUtf16(std::u16string& out, std::string_view utf8) {
  ForEachCharacter(utf8, [&out](char32_t c) {
    if (c < 0x10000) {
      out += static_cast<char16_t>(c);
    } else {
      out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  });
}

std::string Utf8Of(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const char16_t unit = utf16[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (char32_t{utf16[++i]} - 0xDC00));
    } else {
      AppendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? char32_t{0xFFFD} : char32_t{unit});
    }
  }
  return out;
}

std::string WellFormedUtf8(std::string bytes) {
  if (IsUtf8(bytes)) return bytes;
  std::string out;
  ForEachCharacter(bytes, [&out](char32_t c) { AppendUtf8(out, c); });
  return out;
}

std::size_t CountUtf8Characters(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char byte) { return !IsUtf8Continuation(byte); }));
}

std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxBytes) {
  if (utf8.size() <= maxBytes) return utf8;
  std::size_t cut = maxBytes;
  while (cut > 0 && IsUtf8Continuation(utf8[cut])) --cut;
  return utf8.substr(0, cut);
}

}  // namespace vandrel
