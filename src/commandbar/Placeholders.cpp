#include "commandbar/Placeholders.h"

#include <functional>
#include <optional>

#include "commandbar/AddressEncoding.h"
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

// Walks `text`, handing each stretch of literal text, and each placeholder's value with where it stands,
// to the callers.
void ForEachPiece(std::string_view text, const TypedArguments& arguments,
                  const std::function<void(std::string_view literal)>& onLiteral,
                  const std::function<void(const std::string& value, std::size_t end)>& onValue) {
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
    onValue(*placeholder->value, i);
    literalStart = i;
  }
  onLiteral(text.substr(literalStart));
}

// `value` written to be read back as it is between quotes: a quote as \" and the backslashes before it
// doubled; trailing backslashes doubled too when a quote follows them.
std::string EscapedForQuotes(std::string_view value, bool quoteFollows) {
  std::string escaped;
  std::size_t backslashes = 0;
  for (char c : value) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') {
      escaped.append(backslashes * 2 + 1, '\\');
    } else {
      escaped.append(backslashes, '\\');
    }
    backslashes = 0;
    escaped += c;
  }
  escaped.append(quoteFollows ? backslashes * 2 : backslashes, '\\');
  return escaped;
}

bool NeedsQuotes(std::string_view value) {
  for (char c : value)
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '"') return true;
  return false;
}

// Whether the command line parser is between quotes after reading `text`: a quote toggles it unless an
// odd number of backslashes comes right before it.
class QuoteState {
 public:
  void read(std::string_view text) {
    for (char c : text) {
      if (c == '"' && backslashes_ % 2 == 0) inside_ = !inside_;
      backslashes_ = c == '\\' ? backslashes_ + 1 : 0;
    }
  }
  bool inside() const { return inside_; }

 private:
  bool inside_ = false;
  std::size_t backslashes_ = 0;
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
      text, TypedArguments{}, [](std::string_view) {},
      [&](const std::string&, std::size_t) { found = true; });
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
      [&](const std::string& value, std::size_t) { filled += PercentEncodedValue(value); });
  return filled;
}

std::string FillParameterPlaceholders(std::string_view parameters, const TypedArguments& arguments) {
  std::string filled;
  QuoteState quotes;
  ForEachPiece(
      parameters, arguments,
      [&](std::string_view literal) {
        filled += literal;
        quotes.read(literal);
      },
      [&](const std::string& value, std::size_t end) {
        const bool quoteFollows = end < parameters.size() && parameters[end] == '"';
        if (quotes.inside())
          filled += EscapedForQuotes(value, quoteFollows);
        else if (NeedsQuotes(value) || (quoteFollows && value.ends_with('\\')))
          filled += '"' + EscapedForQuotes(value, true) + '"';
        else
          filled += value;
      });
  return filled;
}

}  // namespace vandrel
