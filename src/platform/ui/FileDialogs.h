#pragma once
// The system's common item dialogs for choosing a file to open, a file to save or a folder. Each runs
// modal to its owner and gives the chosen full path, or nothing when the user cancels.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace vandrel::ui {

struct FileFilter {
  const wchar_t* description;  // "Text File (*.txt)"
  const wchar_t* pattern;      // "*.txt"
};

struct FileDialogArgs {
  HWND owner;
  const wchar_t* title;
  std::vector<FileFilter> filters = {};       // the first is selected; none: every file
  const wchar_t* defaultExtension = nullptr;  // without the dot
  std::string startFolder = {};               // empty: where the system starts it
};

// The path and the file must exist.
std::optional<std::string> ChooseFileToOpen(const FileDialogArgs& args);
// Asks before overwriting; a read-only file cannot be chosen.
std::optional<std::string> ChooseFileToSave(const FileDialogArgs& args);
std::optional<std::string> ChooseFolder(HWND owner, const wchar_t* title);

}  // namespace vandrel::ui
