#pragma once
// A file of ours under a fresh temporary name (TemporaryName.h) beside the file it stands in for, deleted
// when the object ends unless it has been moved into place first. Beside its target, so that moving it
// there is one rename on one volume.

#include <functional>
#include <optional>
#include <string>

#include "platform/win32/UniqueHandle.h"

namespace vandrel::win32 {

class TemporaryFile {
 public:
  // A new, empty file, open for writing, in `folder` (with its trailing backslash), named after
  // `targetName`. Nothing when it cannot be created; GetLastError() then tells why.
  static std::optional<TemporaryFile> createIn(const std::wstring& folder, const std::wstring& targetName);
  // A second name for the existing file `source` (a hard link, or a flushed copy where the volume has
  // no links), named after `targetName`. Nothing on failure, with GetLastError() set.
  static std::optional<TemporaryFile> linkOrCopyIn(const std::wstring& folder, const std::wstring& targetName,
                                                   const std::wstring& source);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  const std::wstring& path() const { return path_; }
  // The open handle of a file made by createIn; nothing once closed.
  HANDLE handle() const { return handle_.get(); }
  // Closes the handle, so that the file can be moved.
  void close() { handle_.reset(); }
  // Puts the file at `target`, replacing what is there, in one rename that reaches the disk before it
  // returns; a target held open by another program is waited for a moment. Gives false on failure, with
  // GetLastError() set; the file then stays ours to delete.
  bool moveTo(const std::wstring& target);
  // The same, unless something has the name `target`: the rename then fails (ERROR_ALREADY_EXISTS).
  bool moveToNewName(const std::wstring& target);

 private:
  // Tries `make` at fresh names until one is free; `make` gives the error code, or 0.
  static std::optional<TemporaryFile> makeIn(const std::wstring& folder, const std::wstring& targetName,
                                             const std::function<DWORD(const std::wstring&)>& make);
  explicit TemporaryFile(std::wstring path) : path_(std::move(path)) {}
  bool move(const std::wstring& target, DWORD flags);

  std::wstring path_;
  FileHandle handle_;
};

}  // namespace vandrel::win32
