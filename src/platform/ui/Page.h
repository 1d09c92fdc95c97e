#pragma once
// One of the pages stacked in one place (the manager panel's): a panel that makes its own controls and
// places them at its size, and at the scale of the display it is on. Like every window of this layer it
// is whole before any message reaches it, its controls made and placed: what a control tells of itself
// while the page is still being made (a change of its text, the focus) gets the default handling.

#include "platform/DisplayScale.h"
#include "platform/ui/Panel.h"

namespace vandrel::ui {

class Page : public Panel {
 public:
  // The display's scale changed: fonts and pictures anew, and the controls placed again.
  void setScale(DisplayScale scale);

 protected:
  explicit Page(const PanelArgs& args) : Panel(args) {}
  // The panel, its controls, then their places at its size.
  bool build() final;
  // False, with the failure traced, when a control cannot be made.
  virtual bool buildControls() = 0;
  virtual void scaleChanged(DisplayScale scale) = 0;
  // At each change of the page's client size, and once it is built.
  virtual void layOut(int width, int height) = 0;
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void layOutAtClientSize();
};

}  // namespace vandrel::ui
