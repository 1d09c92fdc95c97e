#pragma once
// Adds flags to the process's error mode for one scope and restores the previous mode when it ends,
// also when the scope is left by an error.

#include <windows.h>

namespace vandrel::win32 {

class ErrorModeGuard {
 public:
  explicit ErrorModeGuard(UINT addedFlags) : previous_(GetErrorMode()) {
    SetErrorMode(previous_ | addedFlags);
  }
  ErrorModeGuard(const ErrorModeGuard&) = delete;
  ErrorModeGuard& operator=(const ErrorModeGuard&) = delete;
  ~ErrorModeGuard() { SetErrorMode(previous_); }

 private:
  UINT previous_;
};

}  // namespace vandrel::win32
