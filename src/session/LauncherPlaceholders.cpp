#include "session/LauncherPlaceholders.h"

#include <algorithm>
#include <vector>

#include "commandbar/Placeholders.h"

namespace vandrel {
namespace {

enum class Meaning {
  Bar,           // written as the bar's placeholder
  Literal,       // plain text to the launcher
  NoEquivalent,  // a placeholder the bar cannot fill
};

struct Mapped {
  Meaning meaning;
  std::string text;  // for Bar
};

// `text` with each of the launcher's placeholders (`open`, a name, `close`; with no `close`, `open`
// alone) given as `map` says. Plain text is kept only when the bar would not take it for a placeholder.
template <typename Map>
std::optional<std::string> Rewritten(std::string_view text, std::string_view open, std::string_view close,
                                     Map map, std::string& why) {
  std::string result;
  std::string literal;
  const auto takeLiteral = [&] {
    if (HoldsPlaceholder(literal)) {
      why = "its text \"" + literal + "\" holds what the bar would fill with what is typed";
      return false;
    }
    result += literal;
    literal.clear();
    return true;
  };
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find(open, at);
    const std::size_t nameStart = start == std::string_view::npos ? start : start + open.size();
    const std::size_t end = start == std::string_view::npos ? start
                            : close.empty()                 ? nameStart
                                                            : text.find(close, nameStart);
    if (end == std::string_view::npos) {
      literal += text.substr(at);
      break;
    }
    literal += text.substr(at, start - at);
    const std::string_view token = text.substr(start, end + close.size() - start);
    const Mapped mapped = map(text.substr(nameStart, end - nameStart));
    switch (mapped.meaning) {
      case Meaning::Bar:
        if (!takeLiteral()) return std::nullopt;
        result += mapped.text;
        break;
      case Meaning::Literal:
        literal += token;
        break;
      case Meaning::NoEquivalent:
        why = "it holds " + std::string(token) + ", which no placeholder of the bar stands for";
        return std::nullopt;
    }
    at = end + close.size();
  }
  if (!takeLiteral()) return std::nullopt;
  return result;
}

bool IsDigitOneToNine(std::string_view name) { return name.size() == 1 && name[0] >= '1' && name[0] <= '9'; }

// The Command Palette's names: anything in braces but braces and blanks around nothing.
bool IsPlaceholderName(std::string_view name) {
  return !name.empty() && name.find('{') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> FromQueryPlaceholder(std::string_view text, std::string& why) {
  return Rewritten(
      text, "{", "}",
      [](std::string_view name) {
        return name == "q" ? Mapped{Meaning::Bar, "{*}"} : Mapped{Meaning::Literal, {}};
      },
      why);
}

std::optional<std::string> FromDoubleBracePlaceholders(std::string_view text, std::string& why) {
  return Rewritten(
      text, "{{", "}}",
      [](std::string_view name) {
        if (name == "*") return Mapped{Meaning::Bar, "{*}"};
        if (IsDigitOneToNine(name)) return Mapped{Meaning::Bar, "{" + std::string(name) + "}"};
        return Mapped{Meaning::NoEquivalent, {}};
      },
      why);
}

std::optional<std::string> FromDollarPlaceholders(std::string_view text, std::string& why) {
  return Rewritten(
      text, "$$", "",
      [](std::string_view) {
        return Mapped{Meaning::Bar, "{*}"};
      },
      why);
}

std::optional<std::string> FromNamedPlaceholders(std::string_view text, std::string& why) {
  std::vector<std::string> names;
  std::string ignored;
  Rewritten(
      text, "{", "}",
      [&names](std::string_view name) {
        if (IsPlaceholderName(name) && std::find(names.begin(), names.end(), name) == names.end())
          names.emplace_back(name);
        return Mapped{Meaning::Bar, {}};
      },
      ignored);
  if (names.size() > 9) {
    why = "it holds more than the 9 placeholders the bar fills";
    return std::nullopt;
  }
  return Rewritten(
      text, "{", "}",
      [&names](std::string_view name) {
        if (!IsPlaceholderName(name)) return Mapped{Meaning::Literal, {}};
        if (names.size() == 1) return Mapped{Meaning::Bar, "{*}"};
        const auto number = std::find(names.begin(), names.end(), name) - names.begin() + 1;
        return Mapped{Meaning::Bar, "{" + std::to_string(number) + "}"};
      },
      why);
}

}  // namespace vandrel
