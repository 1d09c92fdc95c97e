#pragma once
// A single-line EDIT child whose typed characters and key-downs are first offered to its owner. Its text
// is UTF-16, as its selection counts UTF-16 units.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Handler.h"
#include "platform/ui/TextBox.h"
#include "text/BoxEdit.h"

namespace vandrel::ui {

// The box's selection, in UTF-16 units.
using Selection = TextRange;

class EditBox;

struct EditBoxArgs {
  HWND parent;
  RECT bounds;
  DWORD style = 0;  // ES_* styles added to a borderless child EDIT
  std::optional<Colours> colours = {};
  HFONT font = nullptr;
  // A character typed into the box (WM_CHAR); true when it is consumed and the box must not take it.
  Handler<bool(EditBox&, wchar_t character)> onKeyPress = {};
  // Every key going down in the box (WM_KEYDOWN and WM_SYSKEYDOWN, auto-repeat included); true when it
  // is consumed and the box must not act on it.
  Handler<bool(EditBox&, UINT virtualKey)> onKeyDown = {};
  Handler<void(EditBox&)> onChange = {};  // after its text changed, by the user or the program
  Handler<void(EditBox&)> onFocus = {};   // after it took the keyboard focus
  std::string accessibleName = {};        // empty: that of the caption just before it
};

class EditBox : public TextBox {
 public:
  static std::unique_ptr<EditBox> Create(const EditBoxArgs& args);

  // Replaces the whole text the way typing or pasting would, so that the box's style conversions
  // (ES_LOWERCASE) apply to it as well.
  void setText(std::wstring_view text);
  Selection selection() const;
  // `end` -1: to the end of the text.
  void select(int start, int end);
  // Replaces the selection as typing over it would.
  void replaceSelection(std::wstring_view text, bool undoable = true);
  // The text and selection as the core sees them, and a change the core decided. `selectionNow`, when
  // given, is the selection the change was decided on: a replacement of just that needs no selecting.
  BoxText boxText() const;
  void apply(const BoxEdit& edit, std::optional<Selection> selectionNow = std::nullopt);

 protected:
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void textChanged() override;

 private:
  explicit EditBox(const EditBoxArgs& args) : TextBox(args.colours), args_(args) {
    setAccessibleName(args.accessibleName);
  }
  EditBoxArgs args_;
};

}  // namespace vandrel::ui
