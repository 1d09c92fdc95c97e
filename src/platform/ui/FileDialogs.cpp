#include "platform/ui/FileDialogs.h"

#include <shobjidl.h>

#include "platform/Error.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {

namespace {

template <typename T>
struct ComPointer {
  T* p = nullptr;
  ~ComPointer() {
    if (p) p->Release();
  }
  T* operator->() const { return p; }
};

void Check(HRESULT result, const char* what) {
  if (FAILED(result))
    throw Error(std::string("The file dialog failed (") + what +
                "): " + win32::systemMessage(static_cast<unsigned long>(result)));
}

std::optional<std::string> Run(REFCLSID kind, const FileDialogArgs& args, FILEOPENDIALOGOPTIONS options) {
  ComPointer<IFileDialog> dialog;
  Check(CoCreateInstance(kind, nullptr, CLSCTX_INPROC_SERVER, IID_IFileDialog,
                         reinterpret_cast<void**>(&dialog.p)),
        "CoCreateInstance");
  FILEOPENDIALOGOPTIONS current = 0;
  Check(dialog->GetOptions(&current), "GetOptions");
  Check(dialog->SetOptions(current | options | FOS_FORCEFILESYSTEM), "SetOptions");
  Check(dialog->SetTitle(args.title), "SetTitle");
  if (!args.filters.empty()) {
    std::vector<COMDLG_FILTERSPEC> specs;
    for (const FileFilter& filter : args.filters) specs.push_back({filter.description, filter.pattern});
    Check(dialog->SetFileTypes(static_cast<UINT>(specs.size()), specs.data()), "SetFileTypes");
    Check(dialog->SetFileTypeIndex(1), "SetFileTypeIndex");
  }
  if (args.defaultExtension) Check(dialog->SetDefaultExtension(args.defaultExtension), "SetDefaultExtension");
  if (!args.startFolder.empty()) {
    // A folder that cannot be set leaves the dialog where the system starts it, which is no reason to
    // refuse it.
    ComPointer<IShellItem> folder;
    const HRESULT made = SHCreateItemFromParsingName(win32::toUtf16(args.startFolder).c_str(), nullptr,
                                                     IID_IShellItem, reinterpret_cast<void**>(&folder.p));
    if (FAILED(made))
      win32::traceFailure(L"SHCreateItemFromParsingName(dialog's folder)", static_cast<DWORD>(made));
    else if (const HRESULT set = dialog->SetFolder(folder.p); FAILED(set))
      win32::traceFailure(L"IFileDialog::SetFolder", static_cast<DWORD>(set));
  }

  HRESULT shown = dialog->Show(args.owner);
  if (shown == HRESULT_FROM_WIN32(ERROR_CANCELLED)) return std::nullopt;
  Check(shown, "Show");
  ComPointer<IShellItem> item;
  Check(dialog->GetResult(&item.p), "GetResult");
  PWSTR path = nullptr;
  Check(item->GetDisplayName(SIGDN_FILESYSPATH, &path), "GetDisplayName");
  std::string chosen = win32::toUtf8(path);
  CoTaskMemFree(path);
  return chosen;
}

}  // namespace

std::optional<std::string> ChooseFileToOpen(const FileDialogArgs& args) {
  return Run(CLSID_FileOpenDialog, args, FOS_PATHMUSTEXIST | FOS_FILEMUSTEXIST);
}

std::optional<std::string> ChooseFileToSave(const FileDialogArgs& args) {
  return Run(CLSID_FileSaveDialog, args, FOS_OVERWRITEPROMPT | FOS_NOREADONLYRETURN | FOS_PATHMUSTEXIST);
}

std::optional<std::string> ChooseFolder(HWND owner, const wchar_t* title) {
  return Run(CLSID_FileOpenDialog, {.owner = owner, .title = title}, FOS_PICKFOLDERS | FOS_PATHMUSTEXIST);
}

}  // namespace vandrel::ui
