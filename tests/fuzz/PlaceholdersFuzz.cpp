// Any parameters, typed text and clipboard: the filled parameters read, by the C runtime's rules, as the
// parameters with each placeholder an opaque word and the values put in (and by the newer runtime's
// rules too, where the parameters themselves read alike by both). For cmd.exe they are refused, or no
// value holds what its quotes cannot and none brings a character of cmd.exe's own outside its quotes.
//
// The input: one byte for who reads the parameters, then the parameters, the typed text and the
// clipboard, separated by zero bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// The characters of cmd.exe's own that it reads outside quotes, every quote beginning or ending them;
// with `quotesTakenOff`, not the first quote of the command after "/c" or "/k" nor the line's last.
std::size_t UnquotedOperators(std::string_view line, bool quotesTakenOff) {
  std::size_t first = std::string_view::npos;
  std::size_t last = std::string_view::npos;
  if (quotesTakenOff) {
    for (std::size_t i = 0; i + 1 < line.size() && first == std::string_view::npos; ++i) {
      const char letter = static_cast<char>(line[i + 1] | 0x20);
      if (line[i] != '/' || (letter != 'c' && letter != 'k')) continue;
      const std::size_t command = line.find_first_not_of(" \t", i + 2);
      if (command != std::string_view::npos && line[command] == '"') first = command;
      break;
    }
    if (first != std::string_view::npos) last = line.rfind('"');
  }
  std::size_t count = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && i != first && i != last) quoted = !quoted;
    if (!quoted && std::string_view("&|<>^()").find(c) != std::string_view::npos) ++count;
  }
  return count;
}

// The typed text and clipboard with every value that is not empty made one plain letter.
TypedArguments Plain(TypedArguments arguments) {
  for (std::string* value : {&arguments.all, &arguments.clipboard})
    if (!value->empty()) *value = "v";
  for (std::string& part : arguments.parts) part = "v";
  return arguments;
}

void CheckCmd(std::string_view parameters, const TypedArguments& arguments, ParameterReader reader,
              const std::string& filled) {
  for (int token : reference::SymbolsWithTokens(parameters)) {
    if (token < reference::kFirstToken) continue;
    for (char c : reference::ValueOf(token, arguments))
      if (c == '"' || c == '%' || c == '!' ||
          ((static_cast<unsigned char>(c) < 0x20 || c == 0x7F) && c != '\t'))
        Fails("cmd.exe was given a value holding what its quotes cannot hold", parameters, filled);
  }
  const vandrel::FilledParameters plain = FillParameterPlaceholders(parameters, Plain(arguments), reader);
  for (bool quotesTakenOff : {false, true}) {
    if (quotesTakenOff && reader != ParameterReader::CommandProcessor) continue;
    if (UnquotedOperators(filled, quotesTakenOff) != UnquotedOperators(plain.text, quotesTakenOff))
      Fails("a value brought a character of cmd.exe's own outside its quotes", parameters, filled);
  }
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
