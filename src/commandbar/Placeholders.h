#pragma once
// Typed arguments: a shortcut's parameters, or its path when that is a web address, may hold "{*}" (what
// was typed after the command word), "{1}" to "{9}" (its blank-separated parts) and "{clipboard}" (the
// clipboard's text). A filled value can only ever be data: inside an address it is percent-encoded, inside
// parameters quoted so that the program reads it as what was typed, never as more switches. Any other
// text in braces, and a lone "{", is left as it is.

#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

struct TypedArguments {
  std::string all;                 // {*}: the text after the command word, blanks around it trimmed
  std::vector<std::string> parts;  // {1} to {9}
  std::string clipboard;           // {clipboard}
};

// What follows the command word and its blank; the clipboard is left empty.
TypedArguments ArgumentsFromText(std::string_view typed);

bool HoldsPlaceholder(std::string_view text);
bool HoldsClipboardPlaceholder(std::string_view text);

// `address` with each placeholder replaced by its value, every byte but A-Z, a-z, 0-9 and "-._~" written
// as "%" and two hexadecimal digits.
std::string FillAddressPlaceholders(std::string_view address, const TypedArguments& arguments);

// `parameters` with each placeholder replaced by its value, quoted by the system's command-line rules
// (CommandLineToArgvW's): outside quotes a value holding a blank or a quote becomes one quoted argument;
// inside the template's own quotes it is escaped to stay within them. An empty value adds nothing.
std::string FillParameterPlaceholders(std::string_view parameters, const TypedArguments& arguments);

}  // namespace vandrel
