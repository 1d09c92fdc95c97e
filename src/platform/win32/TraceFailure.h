#pragma once
// Failed system calls that the user need not hear about go to the debugger's output, with the system's
// reason, so that none passes unseen.

#include <string_view>

namespace vandrel::win32 {

void TraceFailure(std::string_view what, unsigned long errorCode);

}  // namespace vandrel::win32
