#pragma once
// A fresh folder under the temp folder, named by a label (non-ASCII unless told otherwise) and a number,
// removed with all it holds at the end.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace vandrel::win32 {

class TempFolder {
 public:
  explicit TempFolder(std::wstring_view label = L"vandrel t\u00e9st \u65e5\u8a18");
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  // The UTF-8 path of `name` (UTF-8) inside the folder; the folder itself for "".
  std::string path(std::string_view name = "") const;
  void write(std::string_view name, std::string_view bytes) const;
  std::string contents(std::string_view name) const;
  // The UTF-8 names of what the folder holds.
  std::set<std::string> names() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace vandrel::win32
