#pragma once
// A hint for a window: the system's tooltip, shown with a fixed text while the mouse rests on it.

#include <windows.h>

#include <memory>
#include <string>

namespace vandrel::ui {

class HoverHint {
 public:
  // Nothing when the tooltip cannot be made.
  static std::unique_ptr<HoverHint> Create(HWND tool, const std::string& text);
  HoverHint(const HoverHint&) = delete;
  HoverHint& operator=(const HoverHint&) = delete;
  ~HoverHint();

 private:
  HoverHint() = default;
  bool build(HWND tool, const std::string& text);
  HWND tip_ = nullptr;
};

}  // namespace vandrel::ui
