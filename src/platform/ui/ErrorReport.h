#pragma once
// The general error report: an error that no handler catches abandons the current user action, is shown
// in the error box, and the program goes on. Every window procedure runs its handler through
// RunReportingErrors, so this is the one place where that happens.

#include <windows.h>

#include <exception>

#include "platform/ui/MessageBoxes.h"

namespace vandrel::ui {

template <class Handler>
LRESULT RunReportingErrors(Handler&& handler, LRESULT resultOnError = 0) {
  try {
    return handler();
  } catch (const std::exception& error) {
    ShowErrorBox(error.what());
  } catch (...) {
    ShowErrorBox("Unexpected error");
  }
  return resultOnError;
}

}  // namespace vandrel::ui
