#pragma once
// Memory that runs out while a file is read is the program's own error, naming the file, like any other
// failure to read it: a file too large for the memory left, or crafted to take much, must not end an
// action with a bare "bad allocation".

#include <new>
#include <stdexcept>
#include <string>

#include "platform/Error.h"

namespace vandrel {

// The text of the error that a memory failure while reading `path` raises.
inline std::string MemoryFailureText(const std::string& path) {
  return path + ": there is not enough memory to read the file";
}

// Gives what `read` gives; an allocation that fails in it (or a size past what a container can hold) is
// raised as vandrel::Error with MemoryFailureText(path).
template <typename Read>
auto WithMemoryFailureNamed(const std::string& path, Read read) {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    throw Error(MemoryFailureText(path));
  } catch (const std::length_error&) {
    throw Error(MemoryFailureText(path));
  }
}

}  // namespace vandrel
