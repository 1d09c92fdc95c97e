#pragma once
// A caption: a STATIC child showing one text in its colours.

#include <string>

#include "platform/ui/Control.h"

namespace vandrel::ui {

struct StaticTextArgs {
  HWND parent;
  RECT bounds;
  std::string text;
  Colours colours;
  HFONT font = nullptr;
};

class StaticText : public Control {
 public:
  static std::unique_ptr<StaticText> Create(const StaticTextArgs& args);

 protected:
  bool build() override;

 private:
  explicit StaticText(const StaticTextArgs& args) : Control(args.colours), args_(args) {}
  StaticTextArgs args_;
};

}  // namespace vandrel::ui
