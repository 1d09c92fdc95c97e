#pragma once
// UTF-8 over bytes: decoding and encoding one character, whether bytes are well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF), and counting or cutting whole characters.

#include <cstddef>
#include <string>
#include <string_view>

namespace vandrel {

// A byte that continues a character rather than starting one.
inline bool IsUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Decodes the UTF-8 sequence at `p` (well-formed, at most 4 bytes); `length` receives its byte count, or
// 0 for bytes that are not UTF-8.
char32_t DecodeUtf8(const char* p, const char* end, std::size_t& length);
void AppendUtf8(std::string& out, char32_t c);

bool IsUtf8(std::string_view bytes);

// Appends `utf8` as UTF-16, as the system's conversion (MultiByteToWideChar) makes it, also of bytes
// that are not UTF-8: each becomes U+FFFD, one for as many bytes as the system reads of a bad sequence.
void AppendUtf16(std::u16string& out, std::string_view utf8);
// `utf16` as UTF-8; a surrogate without its other half becomes U+FFFD.
std::string Utf8Of(std::u16string_view utf16);

// `bytes` as UTF-8 the system would show: each sequence that is not UTF-8 becomes U+FFFD, as in
// AppendUtf16. Takes the bytes so that well-formed ones are not copied.
std::string WellFormedUtf8(std::string bytes);

// The characters of `utf8`, counted by the bytes that start one.
std::size_t CountUtf8Characters(std::string_view utf8);
// The longest start of `utf8` of at most `maxBytes` bytes that cuts no character in two.
std::string_view Utf8Prefix(std::string_view utf8, std::size_t maxBytes);

}  // namespace vandrel
