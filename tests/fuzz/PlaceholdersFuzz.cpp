// Any parameters, typed text and clipboard: the filled parameters read, by the C runtime's rules, as the
// parameters with each placeholder an opaque word and the values put in (and by the newer runtime's
// rules too, where the parameters themselves read alike by both). For cmd.exe they are refused, or no
// value holds what its quotes cannot and, where the parameters hold no character of cmd.exe's own,
// none brings one outside its quotes or among its switches.
//
// The input: one byte for who reads the parameters, then the parameters, the typed text and the
// clipboard, separated by zero bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commandbar/Placeholders.h"
#include "reference/PlaceholderOracle.h"

namespace {

using vandrel::ParameterReader;
using vandrel::TypedArguments;
namespace reference = vandrel::reference;

std::vector<std::string_view> Fields(std::string_view data, std::size_t count) {
  std::vector<std::string_view> fields;
  for (std::size_t i = 1; i < count; ++i) {
    const std::size_t end = data.find('\0');
    fields.push_back(data.substr(0, end));
    data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
  }
  fields.push_back(data);
  return fields;
}

[[noreturn]] void Fails(const char* what, std::string_view parameters, std::string_view filled) {
  std::fprintf(stderr, "%s\nparameters: [%.*s]\nfilled: [%.*s]\n", what, static_cast<int>(parameters.size()),
               parameters.data(), static_cast<int>(filled.size()), filled.data());
  std::abort();
}

std::vector<std::vector<int>> Symbols(const std::vector<reference::SplitArgument>& arguments) {
  std::vector<std::vector<int>> symbols;
  for (const reference::SplitArgument& argument : arguments) symbols.push_back(argument.symbols);
  return symbols;
}

constexpr std::string_view kCmdOperators = "&|<>^()";

// Whether every character of cmd.exe's own in `command` stands inside quotes, every quote beginning or
// ending them but those at `left` and `right`.
bool OperatorsQuoted(std::string_view command, std::size_t left, std::size_t right) {
  bool quoted = false;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (command[i] == '"' && i != left && i != right) quoted = !quoted;
    if (!quoted && kCmdOperators.find(command[i]) != std::string_view::npos) return false;
  }
  return true;
}

// Where the command that cmd.exe runs begins: after the first "/c" or "/k" outside quotes; nothing
// when there is none.
std::optional<std::size_t> CommandAt(std::string_view line) {
  bool quoted = false;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    const char letter = static_cast<char>(line[i + 1] | 0x20);
    if (!quoted && line[i] == '/' && (letter == 'c' || letter == 'k')) return i + 2;
  }
  return std::nullopt;
}

// For parameters without a character of cmd.exe's own, where any that the filled line has outside
// quotes is a value's; and what no value may hold at all.
void CheckCmd(std::string_view parameters, const TypedArguments& arguments, ParameterReader reader,
              const std::string& filled) {
  std::string values;
  for (int token : reference::SymbolsWithTokens(parameters))
    if (token >= reference::kFirstToken) values += reference::ValueOf(token, arguments);
  for (char c : values)
    if (c == '"' || c == '%' || c == '!' ||
        ((static_cast<unsigned char>(c) < 0x20 || c == 0x7F) && c != '\t'))
      Fails("cmd.exe was given a value holding what its quotes cannot hold", parameters, filled);
  if (values.empty() || parameters.find_first_of(kCmdOperators) != std::string_view::npos) return;
  std::string_view command = filled;
  if (reader == ParameterReader::CommandProcessor) {
    const std::optional<std::size_t> commandAt = CommandAt(filled);
    if (filled.substr(0, commandAt.value_or(filled.size())).find_first_of(kCmdOperators) !=
        std::string_view::npos)
      Fails("a value reached cmd.exe among its switches", parameters, filled);
    if (!commandAt) return;
    command.remove_prefix(*commandAt);
  }
  const std::size_t npos = std::string_view::npos;
  bool safe = OperatorsQuoted(command, npos, npos);
  if (const std::size_t first = command.find_first_not_of(" \t");
      reader == ParameterReader::CommandProcessor && first != npos && command[first] == '"')
    safe = safe && OperatorsQuoted(command, first, command.rfind('"'));
  if (!safe) Fails("a value brought a character of cmd.exe's own outside its quotes", parameters, filled);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const ParameterReader reader = static_cast<ParameterReader>(data[0] % 3);
  const std::vector<std::string_view> fields =
      Fields(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), 3);
  const std::string_view parameters = fields[0];
  TypedArguments arguments = vandrel::ArgumentsFromText(fields[1]);
  arguments.clipboard = std::string(fields[2]);

  const vandrel::FilledParameters filled = FillParameterPlaceholders(parameters, arguments, reader);
  if (!filled.refusal.empty()) {
    if (reader == ParameterReader::Program)
      Fails("a program's parameters were refused", parameters, filled.text);
    return 0;
  }
  const std::vector<std::string> expected = reference::ExpectedArguments(parameters, arguments);
  if (reference::ArgumentsRead(filled.text) != expected)
    Fails("the filled parameters do not read as promised", parameters, filled.text);
  const std::vector<int> symbols = reference::SymbolsWithTokens(parameters);
  std::vector<std::string> readByNewer;
  for (const std::vector<int>& argument :
       Symbols(reference::SplitAsNewerRuntime(reference::SymbolsOf(filled.text))))
    readByNewer.push_back(reference::TextOf(argument));
  if (Symbols(reference::SplitAsNewerRuntime(symbols)) ==
          Symbols(reference::SplitAsCommandLineToArgvW(symbols)) &&
      readByNewer != expected)
    Fails("the newer runtime reads the filled parameters otherwise", parameters, filled.text);
  if (reader != ParameterReader::Program) CheckCmd(parameters, arguments, reader, filled.text);
  return 0;
}
