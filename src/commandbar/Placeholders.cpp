#include "commandbar/Placeholders.h"

#include <functional>
#include <optional>

#include "commandbar/AddressEncoding.h"
#include "commandbar/CommandLineArguments.h"
#include "text/AsciiCase.h"

namespace vandrel {
namespace {

constexpr std::string_view kClipboard = "{clipboard}";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The value a placeholder at the start of `text` stands for, and its length; nothing when `text` does
// not begin with one.
struct Placeholder {
  std::size_t length;
  const std::string* value;
};

std::optional<Placeholder> PlaceholderAt(std::string_view text, const TypedArguments& arguments) {
  static const std::string kNothing;
  if (text.starts_with("{*}")) return Placeholder{3, &arguments.all};
  if (text.size() >= 3 && text[0] == '{' && text[1] >= '1' && text[1] <= '9' && text[2] == '}') {
    const std::size_t index = static_cast<std::size_t>(text[1] - '1');
    return Placeholder{3, index < arguments.parts.size() ? &arguments.parts[index] : &kNothing};
  }
  if (startsWithIgnoreAsciiCase(text, kClipboard))
    return Placeholder{kClipboard.size(), &arguments.clipboard};
  return std::nullopt;
}

// Walks `text`, handing each stretch of literal text, and each placeholder's value, to the callers.
void ForEachPiece(std::string_view text, const TypedArguments& arguments,
                  const std::function<void(std::string_view literal)>& onLiteral,
                  const std::function<void(const std::string& value)>& onValue) {
  std::size_t literalStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<Placeholder> placeholder =
        text[i] == '{' ? PlaceholderAt(text.substr(i), arguments) : std::nullopt;
    if (!placeholder) {
      ++i;
      continue;
    }
    onLiteral(text.substr(literalStart, i - literalStart));
    i += placeholder->length;
    onValue(*placeholder->value);
    literalStart = i;
  }
  onLiteral(text.substr(literalStart));
}

bool NeedsQuotes(std::string_view value, ParameterReader reader) {
  for (char c : value) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '"') return true;
    if (reader != ParameterReader::Program && NeedsQuotesForCmd(c)) return true;
  }
  return false;
}

void Apply(const ArgumentStep& step, ArgumentWriter& writer) {
  for (std::size_t i = 0; i < step.backslashes; ++i) writer.character('\\');
  if (step.kind == ArgumentStep::Kind::Character) writer.character(step.character);
  if (step.kind == ArgumentStep::Kind::Quote) writer.quote();
}

// Fills the placeholders of one argument of the parameters, which begins at `at` in the filled line.
class ArgumentFilling {
 public:
  ArgumentFilling(const TypedArguments& arguments, ParameterReader reader, FilledParameters& filled,
                  std::vector<InsertedCharacter>& inserted)
      : arguments_(arguments),
        reader_(reader),
        filled_(filled),
        inserted_(inserted),
        at_(filled.text.size()) {}

  void literal(std::string_view text) {
    for (char c : text) Apply(template_.read(c), writer_);
  }

  // A placeholder ends a run of backslashes or quotes as any other character of the text would.
  void value(const std::string& value) {
    Apply(template_.pause(), writer_);
    const bool copied = &value == &arguments_.clipboard;
    if (reader_ != ParameterReader::Program && filled_.refusal.empty())
      filled_.refusal = CmdRefusalOf(value, copied);
    const bool quoted = !writer_.quoted() && NeedsQuotes(value, reader_);
    if (quoted) writer_.quote();
    for (char c : value) {
      writer_.character(c);
      if (c != '\\') inserted_.push_back({at_ + writer_.lastCharacterAt(), copied});
    }
    if (quoted) writer_.quote();
  }

  void finish() {
    Apply(template_.pause(), writer_);
    filled_.text += writer_.finish();
  }

 private:
  const TypedArguments& arguments_;
  ParameterReader reader_;
  FilledParameters& filled_;
  std::vector<InsertedCharacter>& inserted_;
  std::size_t at_;
  CommandLineReader template_;
  ArgumentWriter writer_;
};

}  // namespace

TypedArguments ArgumentsFromText(std::string_view typed) {
  TypedArguments arguments;
  std::size_t i = 0;
  while (i < typed.size()) {
    while (i < typed.size() && isBlank(typed[i])) ++i;
    const std::size_t start = i;
    while (i < typed.size() && !isBlank(typed[i])) ++i;
    if (i > start) arguments.parts.emplace_back(typed.substr(start, i - start));
  }
  const std::size_t first = typed.find_first_not_of(" \t");
  if (first != std::string_view::npos)
    arguments.all = std::string(typed.substr(first, typed.find_last_not_of(" \t") - first + 1));
  return arguments;
}

bool HoldsPlaceholder(std::string_view text) {
  bool found = false;
  ForEachPiece(
      text, TypedArguments{}, [](std::string_view) {}, [&](const std::string&) { found = true; });
  return found;
}

bool HoldsClipboardPlaceholder(std::string_view text) {
  for (std::size_t i = text.find('{'); i != std::string_view::npos; i = text.find('{', i + 1))
    if (startsWithIgnoreAsciiCase(text.substr(i), kClipboard)) return true;
  return false;
}

std::string FillAddressPlaceholders(std::string_view address, const TypedArguments& arguments) {
  std::string filled;
  ForEachPiece(
      address, arguments, [&](std::string_view literal) { filled += literal; },
      [&](const std::string& value) { filled += PercentEncodedValue(value); });
  return filled;
}

FilledParameters FillParameterPlaceholders(std::string_view parameters, const TypedArguments& arguments,
                                           ParameterReader reader) {
  FilledParameters filled;
  std::vector<InsertedCharacter> inserted;
  std::size_t takenUpTo = 0;
  for (const ArgumentSpan& span : SplitIntoArguments(parameters)) {
    filled.text += parameters.substr(takenUpTo, span.begin - takenUpTo);
    const std::string_view argument = parameters.substr(span.begin, span.end - span.begin);
    takenUpTo = span.end;
    if (!HoldsPlaceholder(argument)) {
      filled.text += argument;
      continue;
    }
    ArgumentFilling filling(arguments, reader, filled, inserted);
    ForEachPiece(
        argument, arguments, [&](std::string_view literal) { filling.literal(literal); },
        [&](const std::string& value) { filling.value(value); });
    filling.finish();
  }
  filled.text += parameters.substr(takenUpTo);
  if (reader != ParameterReader::Program && filled.refusal.empty())
    filled.refusal = CmdQuotingRefusal(filled.text, inserted, reader);
  return filled;
}

}  // namespace vandrel
