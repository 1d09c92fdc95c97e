#pragma once
// One move-only owner for every kind of Windows handle: the handle type and how it is released.

#include <windows.h>
#include <objbase.h>

#include <utility>

namespace vandrel::win32 {

template <typename Handle, typename Release>
class UniqueResource {
 public:
  UniqueResource() = default;
  explicit UniqueResource(Handle handle) : handle_(handle) {}
  UniqueResource(UniqueResource&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  UniqueResource& operator=(UniqueResource&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, Handle{});
    }
    return *this;
  }
  UniqueResource(const UniqueResource&) = delete;
  UniqueResource& operator=(const UniqueResource&) = delete;
  ~UniqueResource() { reset(); }

  Handle get() const { return handle_; }
  // For the functions that hand a new handle back through a pointer; releases the old one first.
  Handle* receive() {
    reset();
    return &handle_;
  }
  explicit operator bool() const { return handle_ != Handle{}; }

 private:
  void reset() {
    if (handle_ != Handle{}) Release{}(handle_);
    handle_ = Handle{};
  }
  Handle handle_{};
};

struct CloseKernelHandle {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
struct CloseRegistryKey {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
struct FreeLocalMemory {
  void operator()(void* memory) const { LocalFree(memory); }
};
struct FreeTaskMemory {
  void operator()(void* memory) const { CoTaskMemFree(memory); }
};

using UniqueHandle = UniqueResource<HANDLE, CloseKernelHandle>;
using UniqueRegistryKey = UniqueResource<HKEY, CloseRegistryKey>;
using UniqueLocalMemory = UniqueResource<void*, FreeLocalMemory>;
using UniqueTaskMemory = UniqueResource<wchar_t*, FreeTaskMemory>;

}  // namespace vandrel::win32
