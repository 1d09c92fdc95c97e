#pragma once
// The system's own text for an error code, for the reason part of an error message.

#include <string>

namespace vandrel::win32 {

// Without the trailing period and line break, since the error box adds its own period. "System error N"
// when the system has no text for the code.
std::string systemMessage(unsigned long errorCode);

}  // namespace vandrel::win32
