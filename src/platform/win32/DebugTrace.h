#pragma once
// The trace of a failed call that the program goes on without: OutputDebugStringW, which a debugger
// (or Wine's +debugstr channel) shows.

#include <string_view>

namespace vandrel::win32 {

// "Vandel: <what> failed: <system message>", for the error code `error`.
void traceFailure(std::wstring_view what, unsigned long error);

}  // namespace vandrel::win32
