// The system's file dialog, as the import asks for it: it starts in the folder it is given, which the
// test reads from the files the dialog lists.

#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "TempFolder.h"
#include "platform/ui/FileDialogs.h"
#include "platform/win32/ComApartment.h"

namespace vandrel {
namespace {

constexpr const wchar_t* kTitle = L"Choose where it starts";

HWND ListOf(HWND dialog) {
  HWND found = nullptr;
  EnumChildWindows(
      dialog,
      [](HWND child, LPARAM result) -> BOOL {
        wchar_t name[64] = {};
        GetClassNameW(child, name, 64);
        if (wcscmp(name, WC_LISTVIEWW) != 0) return TRUE;
        *reinterpret_cast<HWND*>(result) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

bool Lists(HWND list, const wchar_t* name) {
  LVFINDINFOW find = {};
  find.flags = LVFI_STRING;
  find.psz = name;
  return SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&find)) >= 0;
}

// Waits for the dialog, looks for `name` among what it lists for up to five seconds, then cancels it.
void LookForThenCancel(const wchar_t* name, std::atomic<bool>& listed) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  HWND dialog = nullptr;
  while (!dialog && std::chrono::steady_clock::now() < deadline) {
    dialog = FindWindowW(nullptr, kTitle);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!dialog) return;
  const auto looking = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!listed && std::chrono::steady_clock::now() < looking) {
    if (HWND list = ListOf(dialog)) listed = Lists(list, name);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST(FileDialogs, TheFileToOpenIsChosenFromTheFolderItIsGiven) {
  win32::ComApartment com;
  win32::TempFolder folder(L"launcher");
  folder.write("launchy.ini", "[runner]\r\n");
  std::atomic<bool> listed{false};
  std::thread looking(LookForThenCancel, L"launchy.ini", std::ref(listed));
  const std::optional<std::string> chosen =
      ui::ChooseFileToOpen({.owner = nullptr, .title = kTitle, .startFolder = folder.path()});
  looking.join();
  EXPECT_TRUE(listed) << "the dialog does not list the folder's file";
  EXPECT_EQ(chosen, std::nullopt);
}

}  // namespace
}  // namespace vandrel
