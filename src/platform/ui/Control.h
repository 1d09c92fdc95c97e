#pragma once
// A child control of a system class that answers its own colour questions (WM_CTLCOLOR*, handed back to
// it by its parent) when it is given colours; without, it keeps the system's.

#include <optional>
#include <string>

#include "platform/ui/Colours.h"
#include "platform/ui/PaletteBrush.h"
#include "platform/ui/Window.h"

namespace vandrel::ui {

struct ChildCreation {
  const wchar_t* className;
  HWND parent;
  RECT bounds;
  DWORD style = 0;  // added to WS_CHILD | WS_VISIBLE
  DWORD exStyle = 0;
  std::string caption = {};
  HFONT font = nullptr;  // null: the system's
};

class Control : public Window {
 public:
  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  const std::optional<Colours>& colours() const { return colours_; }
  // Another text colour, from the next repaint on; for a control made with colours.
  void setTextColour(Colour text);

 protected:
  explicit Control(std::optional<Colours> colours);
  bool createChild(const ChildCreation& creation);

 private:
  std::optional<Colours> colours_;
  std::optional<PaletteBrush> background_;
};

}  // namespace vandrel::ui
