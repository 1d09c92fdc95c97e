#pragma once
// Start-up timed step by step, for finding what keeps the bar from being ready: with the environment
// variable VANDREL_STARTUP_TRACE set, each step's end goes to the debugger output (Wine prints it on its
// warn+seh channel) as "Vandel: start-up <ms since the process was created> (+<ms since the step
// before>): <step>", and to the log. Without it nothing is measured or written.

#include <string_view>

namespace vandrel::win32 {

void TraceStartupStep(std::wstring_view step);

}  // namespace vandrel::win32
