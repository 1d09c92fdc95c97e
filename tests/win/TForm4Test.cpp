#include <gtest/gtest.h>

#include <stdexcept>

#include "WindowTesting.h"
#include "fakes/FakeServices.h"
#include "platform/win32/Utf16.h"
#include "popups/window/TForm4.h"

namespace vandrel {

namespace {

BYTE AlphaOf(HWND window) {
  BYTE alpha = 0;
  GetLayeredWindowAttributes(window, nullptr, &alpha, nullptr);
  return alpha;
}

class TForm4Test : public ::testing::Test, protected fakes::FakeServices {
 protected:
  TForm4Test() { registry.set("SOFTWARE\\Vandrel", "VandrelWebHost", "vandrel.test"); }
  bool FadedIn() {
    return testing::PumpUntil([&] { return about.fade() == TForm4::Fade::Idle; }, 5000) &&
           AlphaOf(about.hwnd()) == 255;
  }
  bool FadedOut() {
    return testing::PumpUntil([&] { return !IsWindowVisible(about.hwnd()); }, 5000);
  }
  // The label button under a point of the box.
  ui::LabelButton& LabelAt(POINT client) {
    auto* label =
        dynamic_cast<ui::LabelButton*>(ui::Window::FromHandle(ChildWindowFromPoint(about.hwnd(), client)));
    if (!label) throw std::runtime_error("no label there");
    return *label;
  }

  std::vector<std::function<void()>> checks;  // the update checks asked for, with what follows them
  std::unique_ptr<TForm4> aboutWindow = testing::Made(TForm4::Create(
      nullptr,
      AboutServicesOf(services(), [this](std::function<void()> whenTold) { checks.push_back(whenTold); })));
  TForm4& about = *aboutWindow;
};

TEST_F(TForm4Test, FadesInAtTheCentreAndOutAgainWhenClicked) {
  EXPECT_EQ(AlphaOf(about.hwnd()), 0);
  about.Show();
  RECT r;
  GetWindowRect(about.hwnd(), &r);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 400);
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 500) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 400) / 2);
  ASSERT_TRUE(FadedIn());

  testing::ClickAt(about.hwnd(), {250, 200});
  EXPECT_EQ(about.fade(), TForm4::Fade::Out);
  testing::PumpMessages(60);
  about.Show();  // still visible: the fade-out goes on
  ASSERT_TRUE(FadedOut());
  EXPECT_EQ(AlphaOf(about.hwnd()), 0);
  EXPECT_EQ(about.fade(), TForm4::Fade::Idle);
  EXPECT_TRUE(shell.requests.empty());
  EXPECT_TRUE(checks.empty());
}

TEST_F(TForm4Test, TheLinkShowsAndOpensTheConfiguredSite) {
  about.Show();
  ASSERT_TRUE(FadedIn());
  ui::LabelButton& Label2 = LabelAt({20, 372});
  EXPECT_EQ(Label2.caption(), "vandrel.test/vandrel");
  RECT link;
  GetWindowRect(Label2.hwnd(), &link);
  MapWindowPoints(nullptr, about.hwnd(), reinterpret_cast<POINT*>(&link), 2);
  EXPECT_EQ(link.left, 16);
  EXPECT_EQ(link.top, 368);
  EXPECT_GT(link.right - link.left, 100) << "sized to its text";

  testing::ClickAt(about.hwnd(), {20, 372});
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests[0].file, "http://vandrel.test/vandrel/");
  EXPECT_EQ(shell.requests[0].verb, nullptr);
  EXPECT_EQ(shell.requests[0].show, SW_SHOWNORMAL);
  EXPECT_TRUE(FadedOut());
}

TEST_F(TForm4Test, CheckForUpdatesFadesOutOnlyOnceTheCheckHasToldItsAnswer) {
  about.Show();
  ASSERT_TRUE(FadedIn());
  testing::ClickAt(about.hwnd(), {250, 325});
  ASSERT_EQ(checks.size(), 1u);
  testing::PumpMessages(100);
  EXPECT_EQ(AlphaOf(about.hwnd()), 255) << "opaque while the check's boxes may be open";
  checks[0]();
  EXPECT_TRUE(FadedOut());
}

TEST_F(TForm4Test, CheckForUpdatesSwapsItsColoursUnderThePointer) {
  about.Show();
  ASSERT_TRUE(FadedIn());
  auto pixel = [&] { return testing::PrintedPixel(about.hwnd(), 500, 400, 190, 315); };
  EXPECT_EQ(pixel(), 0x424242u);
  HWND Label4 = LabelAt({190, 315}).hwnd();
  SendMessageW(Label4, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(pixel(), 0xD6D6D6u);
  SendMessageW(Label4, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(pixel(), 0x424242u);
}

}  // namespace
}  // namespace vandrel
