#include <gtest/gtest.h>

#include <chrono>

#include "WindowTesting.h"
#include "popups/window/TForm3.h"

namespace vandrel {

using testing::PrintedPixel;
using testing::PumpUntil;

namespace {

std::string ThisProgram() {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return path;
}

// A fifth of the program's times, so that the timing is seen without waiting seconds.
constexpr PopupDisplayTimes kQuickTimes{.shortMs = 400, .longMs = 1000};

int MillisecondsUntilHidden(const TForm3& popup, std::chrono::steady_clock::time_point since) {
  PumpUntil([&] { return !IsWindowVisible(popup.hwnd()); }, 2000);
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - since)
          .count());
}

}  // namespace

TEST(TForm3, ShowsAStoredPictureOnTheDarkSquareInTheTopRightCorner) {
  std::unique_ptr<TForm3> popupWindow = testing::Made(TForm3::Create(nullptr));
  TForm3& popup = *popupWindow;
  popup.SetStoredPicture(StoredPicture::GoogleIco);
  popup.Show(0);
  ASSERT_TRUE(IsWindowVisible(popup.hwnd()));
  EXPECT_NE(GetForegroundWindow(), popup.hwnd());
  RECT r;
  GetWindowRect(popup.hwnd(), &r);
  EXPECT_EQ(r.left, GetSystemMetrics(SM_CXSCREEN) - 34);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.right - r.left, 34);
  EXPECT_EQ(r.bottom - r.top, 34);
  EXPECT_TRUE(GetWindowLongW(popup.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);

  HWND w = popup.hwnd();
  // The outline, then the picture's transparent corner over #333333, then the letter's blue.
  for (auto [x, y] : {std::pair{0, 0}, {33, 0}, {0, 33}, {33, 33}, {17, 0}, {0, 17}})
    EXPECT_EQ(PrintedPixel(w, 34, 34, x, y), 0u);
  EXPECT_EQ(PrintedPixel(w, 34, 34, 1, 1), 0x333333u);
  EXPECT_EQ(PrintedPixel(w, 34, 34, 32, 32), 0x333333u);
  unsigned middle = PrintedPixel(w, 34, 34, 9, 13);
  EXPECT_GT(middle & 0xFF, (middle >> 16) + 0x40) << std::hex << middle;  // clearly blue
}

TEST(TForm3, DrawsATargetsIconOnAWhiteSquare) {
  std::unique_ptr<TForm3> popupWindow = testing::Made(TForm3::Create(nullptr));
  TForm3& popup = *popupWindow;
  popup.DrawIconOf(ThisProgram());
  popup.Show(0);
  HWND w = popup.hwnd();
  EXPECT_EQ(PrintedPixel(w, 34, 34, 0, 0), 0u);
  // The program icon's rounded corner leaves the white square showing; its middle is the orange emblem.
  EXPECT_EQ(PrintedPixel(w, 34, 34, 1, 1), 0xFFFFFFu);
  EXPECT_EQ(PrintedPixel(w, 34, 34, 32, 32), 0xFFFFFFu);
  unsigned inside = PrintedPixel(w, 34, 34, 5, 17);
  EXPECT_GT(inside >> 16, inside & 0xFF) << std::hex << inside;
}

TEST(TForm3, HidesAfterTheShortTimeAndASecondShowingDoesNotRestartTheTimer) {
  std::unique_ptr<TForm3> popupWindow = testing::Made(TForm3::Create(nullptr, kQuickTimes));
  TForm3& popup = *popupWindow;
  popup.SetStoredPicture(StoredPicture::HTMLIco);
  auto shown = std::chrono::steady_clock::now();
  popup.Show(0);
  testing::PumpMessages(300);
  ASSERT_TRUE(IsWindowVisible(popup.hwnd()));
  popup.SetStoredPicture(StoredPicture::YahooIco);
  popup.Show(1);  // while visible: neither restarted nor re-timed to the long time
  int hiddenAfter = MillisecondsUntilHidden(popup, shown);
  EXPECT_GE(hiddenAfter, 380);
  EXPECT_LT(hiddenAfter, 650);  // a restarted timer would fire 700 ms after the first showing or later
}

TEST(TForm3, ImportModeShowsForTheLongTime) {
  std::unique_ptr<TForm3> popupWindow = testing::Made(TForm3::Create(nullptr, kQuickTimes));
  TForm3& popup = *popupWindow;
  popup.SetStoredPicture(StoredPicture::NewIco);
  auto shown = std::chrono::steady_clock::now();
  popup.Show(1);
  int hiddenAfter = MillisecondsUntilHidden(popup, shown);
  EXPECT_GE(hiddenAfter, 980);
  EXPECT_LT(hiddenAfter, 1400);
}

}  // namespace vandrel
