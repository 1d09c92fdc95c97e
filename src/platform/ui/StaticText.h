#pragma once
// A caption: a STATIC child showing one text in its colours, wrapped at blanks.

#include <string>

#include "platform/ui/Control.h"

namespace vandrel::ui {

struct StaticTextArgs {
  HWND parent;
  RECT bounds;
  std::string text;
  Colours colours;
  HFONT font = nullptr;
  // A word longer than a line (a deep path) is broken where the line ends, as an edit control breaks it,
  // rather than cut off.
  bool breakLongWords = false;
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
