#pragma once
// A single-line EDIT child whose typed characters and key-downs are first offered to its owner.

#include <windows.h>

#include <string>
#include <string_view>

namespace vandrel::ui {

class EditBoxEvents {
 public:
  virtual ~EditBoxEvents() = default;
  // A character typed into the box (WM_CHAR); true when it is consumed and the box must not take it.
  virtual bool editKeyPress(wchar_t character) = 0;
  // Every key going down in the box (WM_KEYDOWN and WM_SYSKEYDOWN, auto-repeat included).
  virtual void editKeyDown(UINT virtualKey) = 0;
};

struct Selection {
  int start;
  int end;
};

class EditBox {
 public:
  // `style`: ES_* styles added to a borderless child EDIT.
  EditBox(HWND parent, DWORD style, const RECT& bounds, EditBoxEvents& events);
  EditBox(const EditBox&) = delete;
  EditBox& operator=(const EditBox&) = delete;
  ~EditBox();

  HWND hwnd() const { return edit_; }
  std::wstring text() const;
  // Replaces the whole text the way typing or pasting would, so that the box's style conversions
  // (ES_LOWERCASE) apply to it as well.
  void setText(std::wstring_view text);
  Selection selection() const;
  // `end` -1: to the end of the text.
  void select(int start, int end);

 private:
  static LRESULT CALLBACK procedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR self);
  EditBoxEvents& events_;
  HWND edit_;
};

}  // namespace vandrel::ui
