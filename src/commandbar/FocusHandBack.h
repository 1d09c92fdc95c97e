#pragma once
// The window that had the focus before the bar opened gets it back when the bar closes having opened
// nothing (Esc, an empty line, a refusal, a setting changed); a command that opens a window leaves the
// focus to that window. The bar feeds in its openings and closings and gives the focus where told.

#include <cstdint>

#include "commandbar/CommandInterpreter.h"

namespace vandrel {

// A window as the bar names it: 0 for none.
using WindowId = std::uintptr_t;

enum class BarClosing {
  NothingOpened,  // Esc, an empty line, a refusal, a command that changed a setting or asked in a box
  WindowOpened,   // a target started, a page of the panel, the about box
};

// How a command the bar performed closes it; `started`: the shell took the request, for a Launch.
BarClosing ClosingAfter(CommandAction action, bool started);

class FocusHandBack {
 public:
  // The bar opens, or is clicked; `focused` had the focus then. 0 (the bar itself had it, or no window
  // did) keeps the window remembered before.
  void barOpened(WindowId focused);
  // The window to give the focus back to; 0 for none. It is told once.
  WindowId barClosed(BarClosing closing);

 private:
  WindowId remembered_ = 0;
};

}  // namespace vandrel
