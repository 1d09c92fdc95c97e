#include "TempFolder.h"

#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/win32/Utf16.h"

namespace vandrel::win32 {

namespace {

std::filesystem::path fromUtf8(std::string_view utf8) { return std::filesystem::path(toUtf16(utf8)); }

}  // namespace

TempFolder::TempFolder(std::wstring_view label) {
  static int made = 0;
  folder_ =
      std::filesystem::temp_directory_path() /
      (std::wstring(label) + L" " + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made));
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored)) {
    SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  std::filesystem::remove_all(folder_, ignored);
}

std::string TempFolder::path(std::string_view name) const {
  const std::filesystem::path full = name.empty() ? folder_ : folder_ / fromUtf8(name);
  return toUtf8(full.wstring());
}

void TempFolder::write(std::string_view name, std::string_view bytes) const {
  std::ofstream file(folder_ / fromUtf8(name), std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write test file");
}

std::string TempFolder::contents(std::string_view name) const {
  std::ifstream file(folder_ / fromUtf8(name), std::ios::binary);
  if (!file) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(file), {});
}

std::set<std::string> TempFolder::names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
    names.insert(toUtf8(entry.path().filename().wstring()));
  }
  return names;
}

}  // namespace vandrel::win32
