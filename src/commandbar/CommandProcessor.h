#pragma once
// cmd.exe, which reads the parameters of a batch script and its own by rules on top of the C runtime's:
// every quote begins or ends quoting and none can be made literal; outside quotes "&", "|", "<", ">",
// "^", "(" and ")" have meanings of their own and blanks, ",", ";" and "=" part arguments; "%", and "!"
// while delayed expansion is on, name variables even inside quotes. Its own parameters are its switches
// up to "/c" or "/k", and the command after it. A typed or copied value reaches it only inside quotes,
// only in the command, and only without the characters that quotes do not hold.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

enum class ParameterReader {
  Program,           // the C runtime's rules alone
  BatchScript,       // ".bat" and ".cmd": cmd.exe reads them after the script's quoted path
  CommandProcessor,  // cmd.exe itself: its switches, then the command after "/c" or "/k"
};

// Who reads the parameters of `path` (its variables expanded): cmd.exe for a batch script and for
// "cmd" or "cmd.exe" in any folder, the program itself for every other target. Letters A to Z folded.
ParameterReader ParameterReaderOf(std::string_view path);

// Whether a value holding `c` must stand inside quotes for cmd.exe.
bool NeedsQuotesForCmd(char c);

// Why `value` cannot reach cmd.exe at all, naming the first character that quotes do not hold; empty
// when it can. `copied`: the value is the clipboard's, not typed.
std::string CmdRefusalOf(std::string_view value, bool copied);

// A character of a filled line that came from a typed or copied value.
struct InsertedCharacter {
  std::size_t at;
  bool copied;
};

// Why the filled parameters `line` cannot be given to cmd.exe: a character of a value that some reading
// of the command leaves outside quotes (with or without a caret escaping a quote, and for cmd.exe with
// or without the quotes it may take off the command after its "/c" or "/k"), or, for cmd.exe, a value
// among its own switches, before the first "/c" or "/k" of the parameters' own text outside quotes (or
// with none); empty when it can.
std::string CmdQuotingRefusal(std::string_view line, const std::vector<InsertedCharacter>& inserted,
                              ParameterReader reader);

}  // namespace vandrel
