#include "platform/ui/StaticText.h"

namespace vandrel::ui {

std::unique_ptr<StaticText> StaticText::Create(const StaticTextArgs& args) {
  return MakeWhole(std::unique_ptr<StaticText>(new StaticText(args)));
}

bool StaticText::build() {
  const DWORD breakLongWords = args_.breakLongWords ? SS_EDITCONTROL : 0;
  return createChild({.className = L"STATIC",
                      .parent = args_.parent,
                      .bounds = args_.bounds,
                      .style = SS_LEFT | SS_NOPREFIX | breakLongWords,
                      .caption = args_.text,
                      .font = args_.font});
}

}  // namespace vandrel::ui
