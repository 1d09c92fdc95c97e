#pragma once
// What the bar's input line does with its keys: Enter runs the line (Ctrl+Enter to show its target in
// its folder, Ctrl+Shift+Enter to run it as administrator) and keeps it in the history, Up and Down walk
// the history, Esc leaves that walk or else closes the bar, every other character goes through the
// completion; a key going down after "\k " or "\key " names the held modifiers. The window feeds each
// key in with the box's text and selection and applies what comes out.

#include <functional>
#include <optional>
#include <string>

#include "commandbar/HistoryWalk.h"
#include "commandbar/KeptHistory.h"
#include "commandbar/LaunchMode.h"
#include "text/BoxEdit.h"
#include "text/InlineCompletion.h"

namespace vandrel {

enum class InputLineAction {
  None,
  Close,  // close the bar (and any balloon anchored on it)
  Run,    // close the bar, then run the line
};

struct InputLineKeyPress {
  bool consumed = false;  // the box must not take the character itself
  std::optional<BoxEdit> edit = {};
  InputLineAction action = InputLineAction::None;
  LaunchMode mode = LaunchMode::Open;  // for Run
};

struct HeldModifiers {
  bool ctrl = false;
  bool alt = false;
  bool shift = false;
};

// The keys that walk the history.
enum class HistoryKey { Up, Down };

struct InputLineKeyDown {
  bool consumed = false;  // the box must not move its caret for it
  std::optional<BoxEdit> edit = {};
};

class InputLine {
 public:
  InputLine(TextCase& textCase, KeptHistory& history)
      : textCase_(textCase), history_(history), AutoComplete_(textCase) {}

  InlineCompletion& AutoComplete() { return AutoComplete_; }
  // The bar opened: a walk left unfinished when it closed is over.
  void opened() { walk_.end(); }
  // A character typed into the line (after the form has seen it), with the modifiers held then.
  InputLineKeyPress keyPress(const BoxText& box, char16_t character, HeldModifiers held = {});
  // Whether keyPress looks at the held modifiers for `character`: only Enter and Ctrl+Enter do, to choose
  // how the line runs, so that the window asks the keyboard for no other key.
  static bool ModifiersMatter(char16_t character);
  // Up or Down going down: with neither Ctrl nor Alt held, consumed while the history is kept.
  InputLineKeyDown historyKey(const BoxText& box, HistoryKey key, HeldModifiers held);
  // Any key going down: the text with the last held modifier's name ("Ctrl+", "Alt+", "Shift+") added and
  // the caret at its end; nothing when the line is no hot key command or no modifier is held. `held` is
  // asked only for a hot key command: under Wine each look at the keyboard is a round trip to the system.
  static std::optional<BoxText> keyDown(const std::u16string& text,
                                        const std::function<HeldModifiers()>& held);

 private:
  TextCase& textCase_;
  KeptHistory& history_;
  HistoryWalk walk_;
  InlineCompletion AutoComplete_;
};

}  // namespace vandrel
