#pragma once
// COM for the calling thread, from construction to destruction: the program holds one on its
// user-interface thread for the whole run, before any shell object (such as Win32ShellLinks) is used.

namespace vandrel::win32 {

class ComApartment {
 public:
  // A single-threaded apartment, as the shell's objects expect. Throws vandrel::Error when COM cannot be
  // initialised, for instance because the thread already uses the multithreaded model.
  ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment();
};

}  // namespace vandrel::win32
