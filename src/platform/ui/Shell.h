#pragma once
// Opening a target through the shell. The windows ask through this interface, so that their tests can
// see what would have been opened.

#include <windows.h>

#include <string>

namespace vandrel::ui {

class Shell {
 public:
  struct Request {
    HWND owner;
    const wchar_t* verb;  // null: the target's default action
    std::string file;
    std::string parameters;  // empty: none
    int show;                // SW_*
  };
  virtual ~Shell() = default;
  // Starts the action without waiting for it; true when the shell's result is greater than 32.
  virtual bool execute(const Request& request) = 0;
};

}  // namespace vandrel::ui
