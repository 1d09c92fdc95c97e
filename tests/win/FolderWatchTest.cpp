#include <windows.h>
#include <gtest/gtest.h>

#include <optional>

#include "TempFolder.h"
#include "platform/ui/FolderWatch.h"
#include "platform/win32/Utf16.h"

namespace vandrel::ui {
namespace {

constexpr UINT kChanged = WM_APP + 7;

// The notices that reach `window` within `milliseconds`, and how long the first one took.
struct Notices {
  int count = 0;
  std::optional<ULONGLONG> firstAfterMs;
};

Notices NoticesWithin(HWND window, ULONGLONG milliseconds) {
  Notices notices;
  const ULONGLONG started = GetTickCount64();
  while (GetTickCount64() - started < milliseconds) {
    MSG message;
    while (PeekMessageW(&message, window, kChanged, kChanged, PM_REMOVE)) {
      if (notices.count++ == 0) notices.firstAfterMs = GetTickCount64() - started;
    }
    Sleep(10);
  }
  return notices;
}

class FolderWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
  }
  void TearDown() override { DestroyWindow(window); }
  win32::TempFolder folder;
  HWND window = nullptr;
};

TEST_F(FolderWatchTest, AChangeIsToldWithinASecondOnceUntilItIsHandled) {
  folder.write("commands.xml", "first");
  std::unique_ptr<FolderWatch> watch = FolderWatch::Start(folder.path(), window, kChanged);
  ASSERT_TRUE(watch);
  EXPECT_EQ(NoticesWithin(window, 400).count, 0) << "nothing changed";

  folder.write("commands.xml", "second, written in place");
  const Notices written = NoticesWithin(window, 1500);
  EXPECT_EQ(written.count, 1);
  ASSERT_TRUE(written.firstAfterMs.has_value());
  EXPECT_LT(*written.firstAfterMs, 1000u);

  folder.write("commands.xml", "third");
  EXPECT_EQ(NoticesWithin(window, 1000).count, 0) << "the last notice is not handled yet";

  watch->handled();
  folder.write("other", "x");
  ASSERT_TRUE(MoveFileExW(win32::toUtf16(folder.path("other")).c_str(),
                          win32::toUtf16(folder.path("commands.xml")).c_str(), MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(NoticesWithin(window, 1500).count, 1) << "another file put in its place";

  watch->handled();
  watch.reset();  // its thread ends
  folder.write("commands.xml", "fourth");
  EXPECT_EQ(NoticesWithin(window, 800).count, 0);
}

TEST_F(FolderWatchTest, AFolderThatCannotBeWatchedGivesNothing) {
  EXPECT_EQ(FolderWatch::Start(folder.path("missing"), window, kChanged), nullptr);
}

}  // namespace
}  // namespace vandrel::ui
