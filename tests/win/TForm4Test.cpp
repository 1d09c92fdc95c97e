#include "popups/window/TForm4.h"

#include <gtest/gtest.h>

#include "WindowTesting.h"

namespace vandrel {

namespace {

BYTE AlphaOf(HWND window) {
  BYTE alpha = 0;
  GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr);
  return alpha;
}

TEST(TForm4, FadesInAtTheCentreAndOutAgainWhenClicked) {
  std::unique_ptr<TForm4> aboutWindow = testing::Made(TForm4::Create(nullptr));
  TForm4& about = *aboutWindow;
  EXPECT_EQ(AlphaOf(about.hwnd()), 0);
  about.Show();
  RECT r;
  GetWindowRect(about.hwnd(), &r);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 400);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 500) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 400) / 2);
  ASSERT_TRUE(testing::PumpUntil([&] { return about.fade() == TForm4::Fade::Idle; }, 5000));
  EXPECT_EQ(AlphaOf(about.hwnd()), 255);

  SendMessageW(about.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(250, 200));
  EXPECT_EQ(about.fade(), TForm4::Fade::Out);
  testing::PumpMessages(60);
  about.Show();  // still visible: the fade-out goes on
  ASSERT_TRUE(testing::PumpUntil([&] { return !IsWindowVisible(about.hwnd()); }, 5000));
  EXPECT_EQ(AlphaOf(about.hwnd()), 0);
  EXPECT_EQ(about.fade(), TForm4::Fade::Idle);
}

}  // namespace
}  // namespace vandrel
