#pragma once
// One move-only owner for every kind of Windows handle. A traits type names the handle type, its
// "no handle" value and how to release it:
//
//   struct KeyTraits { using Value = HKEY; static Value invalid() { return nullptr; }
//                      static void close(Value key) { RegCloseKey(key); } };
//   using RegistryKey = UniqueHandle<KeyTraits>;

#include <windows.h>

namespace vandrel::win32 {

template <typename Traits>
class UniqueHandle {
 public:
  using Value = typename Traits::Value;

  UniqueHandle() noexcept = default;
  explicit UniqueHandle(Value value) noexcept : value_(value) {}
  UniqueHandle(UniqueHandle&& other) noexcept : value_(other.release()) {}
  UniqueHandle& operator=(UniqueHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;
  ~UniqueHandle() { reset(); }

  Value get() const noexcept { return value_; }
  explicit operator bool() const noexcept { return value_ != Traits::invalid(); }

  // Gives up ownership without closing.
  Value release() noexcept {
    Value value = value_;
    value_ = Traits::invalid();
    return value;
  }

  void reset(Value value = Traits::invalid()) noexcept {
    if (value_ != Traits::invalid()) Traits::close(value_);
    value_ = value;
  }

 private:
  Value value_ = Traits::invalid();
};

// CreateFileW gives INVALID_HANDLE_VALUE, not null, when it fails.
struct FileHandleTraits {
  using Value = HANDLE;
  static Value invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void close(Value handle) noexcept { CloseHandle(handle); }
};
using FileHandle = UniqueHandle<FileHandleTraits>;

// Kernel objects other than files (mutexes, events, processes) give null when they fail.
struct KernelHandleTraits {
  using Value = HANDLE;
  static Value invalid() noexcept { return nullptr; }
  static void close(Value handle) noexcept { CloseHandle(handle); }
};
using KernelHandle = UniqueHandle<KernelHandleTraits>;

// FindFirstChangeNotificationW gives INVALID_HANDLE_VALUE and is closed with FindCloseChangeNotification.
struct FindChangeTraits {
  using Value = HANDLE;
  static Value invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void close(Value handle) noexcept { FindCloseChangeNotification(handle); }
};
using FindChangeHandle = UniqueHandle<FindChangeTraits>;

// FindFirstFileExW gives INVALID_HANDLE_VALUE and is closed with FindClose.
struct FindTraits {
  using Value = HANDLE;
  static Value invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void close(Value handle) noexcept { FindClose(handle); }
};
using FindHandle = UniqueHandle<FindTraits>;

struct RegistryKeyTraits {
  using Value = HKEY;
  static Value invalid() noexcept { return nullptr; }
  static void close(Value key) noexcept { RegCloseKey(key); }
};
using RegistryKey = UniqueHandle<RegistryKeyTraits>;

// Memory that a function allocated with LocalAlloc for its caller (a converted security descriptor).
struct LocalMemoryTraits {
  using Value = void*;
  static Value invalid() noexcept { return nullptr; }
  static void close(Value memory) noexcept { LocalFree(memory); }
};
using LocalMemory = UniqueHandle<LocalMemoryTraits>;

template <typename Gdi>
struct GdiObjectTraits {
  using Value = Gdi;
  static Value invalid() noexcept { return nullptr; }
  static void close(Value object) noexcept { DeleteObject(object); }
};
template <typename Gdi>
using GdiObject = UniqueHandle<GdiObjectTraits<Gdi>>;
using Font = GdiObject<HFONT>;

// A device context from CreateCompatibleDC or CreateDCW; GetDC's are released with ReleaseDC instead.
struct CreatedDcTraits {
  using Value = HDC;
  static Value invalid() noexcept { return nullptr; }
  static void close(Value dc) noexcept { DeleteDC(dc); }
};
using CreatedDc = UniqueHandle<CreatedDcTraits>;

}  // namespace vandrel::win32
