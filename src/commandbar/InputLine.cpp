#include "commandbar/InputLine.h"

#include <utility>

namespace vandrel {

namespace {

// Ctrl+Enter, with or without Shift, comes as a line feed.
constexpr char16_t kEnter = 13, kLineFeed = 10, kEscape = 27;

LaunchMode ModeFor(HeldModifiers held) {
  if (!held.ctrl) return LaunchMode::Open;
  return held.shift ? LaunchMode::RunAsAdministrator : LaunchMode::ShowInFolder;
}

// The whole text of `box` replaced by `shown`, as a line set as a whole is: not undoable.
BoxEdit Showing(const BoxText& box, BoxText shown) {
  return {.replacement = Replacement{.range = {0, static_cast<int>(box.text.size())},
                                     .text = std::move(shown.text),
                                     .undoable = false},
          .selection = shown.selection};
}

}  // namespace

InputLineKeyPress InputLine::keyPress(const BoxText& box, char16_t character, HeldModifiers held) {
  const int length = static_cast<int>(box.text.size());
  switch (character) {
    // The edit box has no use for these two but a beep; the completion has none either.
    case kEnter:
    case kLineFeed:
      if (!box.text.empty()) history_.entered(box.text);
      return {.consumed = true,
              .edit = BoxEdit{.selection = {0, length}},
              .action = box.text.empty() ? InputLineAction::Close : InputLineAction::Run,
              .mode = ModeFor(held)};
    case kEscape:
      // Only a walk begun has anything to put back, so a bar closed with Esc never reads the history.
      if (walk_.begun())
        if (std::optional<BoxText> typed = walk_.leave(box, history_.history(), textCase_))
          return {.consumed = true, .edit = Showing(box, std::move(*typed))};
      return {.consumed = true, .action = InputLineAction::Close};
    default: {
      CompletionStep step = AutoComplete_.complete(box, character);
      return {.consumed = step.consumed, .edit = std::move(step.edit)};
    }
  }
}

InputLineKeyDown InputLine::historyKey(const BoxText& box, HistoryKey key, HeldModifiers held) {
  if (held.ctrl || held.alt) return {};
  const LineHistory& history = history_.history();
  if (!history_.keeps()) return {};
  std::optional<BoxText> shown =
      key == HistoryKey::Up ? walk_.older(box, history, textCase_) : walk_.newer(box, history, textCase_);
  if (!shown) return {.consumed = true};
  return {.consumed = true, .edit = Showing(box, std::move(*shown))};
}

bool InputLine::ModifiersMatter(char16_t character) { return character == kEnter || character == kLineFeed; }

std::optional<BoxText> InputLine::keyDown(const std::u16string& text,
                                          const std::function<HeldModifiers()>& held) {
  if (!text.starts_with(u"\\k ") && !text.starts_with(u"\\key ")) return std::nullopt;
  // Each name starts again from the text as it was, so only the last held modifier is added.
  const HeldModifiers now = held();
  const char16_t* name = now.shift ? u"Shift+" : now.alt ? u"Alt+" : now.ctrl ? u"Ctrl+" : nullptr;
  if (!name) return std::nullopt;
  std::u16string named = text + name;
  const int end = static_cast<int>(named.size());
  return BoxText{std::move(named), {end, end}};
}

}  // namespace vandrel
