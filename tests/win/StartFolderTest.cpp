#include <windows.h>
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "platform/win32/StartFolder.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

std::wstring BesideThisProgram(const std::wstring& name) {
  wchar_t self[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring path(self, length);
  return path.substr(0, path.find_last_of(L'\\') + 1) + name;
}

// Each test runs in a process of its own, so the process-wide search rules set here end with it.
TEST(StartFolder, ADllLeftInTheStartFolderIsNotLoadedByName) {
  TempFolder start(L"start folder");
  const std::wstring name = L"vandrel-planted-" + std::to_wstring(GetCurrentProcessId()) + L".dll";
  ASSERT_TRUE(CopyFileW(BesideThisProgram(L"PlantedLibrary.dll").c_str(),
                        toUtf16(start.path(toUtf8(name))).c_str(), TRUE));
  ASSERT_TRUE(SetCurrentDirectoryW(toUtf16(start.path()).c_str()));
  // Found there as the system searches by default: the fault the program guards against.
  HMODULE planted = LoadLibraryW(name.c_str());
  ASSERT_NE(planted, nullptr);
  FreeLibrary(planted);

  KeepDllSearchInSystemFolder();
  EXPECT_EQ(LoadLibraryW(name.c_str()), nullptr);
  // The system's own still load by name.
  HMODULE system = LoadLibraryW(L"winhttp.dll");
  EXPECT_NE(system, nullptr);
  if (system) FreeLibrary(system);

  LeaveStartFolder();
  wchar_t current[MAX_PATH], systemFolder[MAX_PATH];
  GetCurrentDirectoryW(MAX_PATH, current);
  GetSystemDirectoryW(systemFolder, MAX_PATH);
  EXPECT_EQ(lstrcmpiW(current, systemFolder), 0);
}

}  // namespace
}  // namespace vandrel::win32
