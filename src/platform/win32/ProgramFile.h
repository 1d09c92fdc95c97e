#pragma once
// The running program's file, whatever the length of its path.

#include <string>

namespace vandrel::win32 {

// The full path, UTF-8.
std::string ProgramPath();

}  // namespace vandrel::win32
