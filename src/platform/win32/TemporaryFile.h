#pragma once
// A new, empty, uniquely named file in a given folder, deleted when the object ends unless it has been
// moved into place first. Written next to its target so that moving it there stays on one volume.

#include <optional>
#include <string>

namespace vandrel::win32 {

class TemporaryFile {
 public:
  // Nothing when the file cannot be created; GetLastError() then tells why.
  static std::optional<TemporaryFile> createIn(const std::wstring& folder);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  const std::wstring& path() const { return path_; }
  // The file now lives under another name: nothing is left to delete.
  void movedAway() { path_.clear(); }

 private:
  explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
  std::wstring path_;
};

}  // namespace vandrel::win32
