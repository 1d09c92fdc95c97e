#pragma once
// A plain child area filled with one colour; the pages of the manager panel are panels stacked in one
// place, the one brought to the top last being the one seen. Its children answer their own colour
// questions.

#include "platform/ui/PaletteBrush.h"
#include "platform/ui/Window.h"

namespace vandrel::ui {

struct PanelArgs {
  HWND parent;
  RECT bounds;
  Colour background;
  bool visible = true;  // false: hidden until its owner shows it
};

class Panel : public Window {
 public:
  static std::unique_ptr<Panel> Create(const PanelArgs& args);

  void bringToFront();

 protected:
  explicit Panel(const PanelArgs& args) : args_(args), background_(args.background) {}
  bool build() override;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  PanelArgs args_;
  PaletteBrush background_;
};

}  // namespace vandrel::ui
