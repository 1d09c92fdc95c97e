#pragma once
// Typed arguments: a shortcut's parameters, or its path when that is a web address, may hold "{*}" (what
// was typed after the command word), "{1}" to "{9}" (its blank-separated parts) and "{clipboard}" (the
// clipboard's text). A filled value can only ever be data: inside an address it is percent-encoded, inside
// parameters quoted so that the program reads it as what was typed, never as more switches. Any other
// text in braces, and a lone "{", is left as it is.

#include <string>
#include <string_view>
#include <vector>

#include "commandbar/CommandProcessor.h"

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

struct FilledParameters {
  std::string text;
  std::string refusal;  // why the parameters cannot be passed on, and nothing is run; empty when they can
};

// `parameters` with each placeholder replaced by its value so that, read by the C runtime's rules
// (CommandLineArguments.h), every argument is what it is with the placeholders as opaque words and the
// values put in: a value never ends its argument nor begins another, wherever it stands. An argument
// made only of placeholders whose values are empty is left out; "{1}" alone where nothing was typed
// gives no argument, "\"{1}\"" an empty one. Arguments that hold no placeholder are kept as written;
// those that do are written anew as the rules read them: their text may differ where it has runs of
// quotes. For cmd.exe (CommandProcessor.h) a value must also stand inside its quotes, which are added
// for it, and hold nothing that quotes cannot; otherwise `refusal` says why.
FilledParameters FillParameterPlaceholders(std::string_view parameters, const TypedArguments& arguments,
                                           ParameterReader reader = ParameterReader::Program);

}  // namespace vandrel
