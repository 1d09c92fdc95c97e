#include <gtest/gtest.h>

#include "platform/HandOverMessage.h"
#include "platform/ui/InstanceWindow.h"
#include "platform/win32/SingleInstance.h"

namespace vandrel::win32 {
namespace {

using Arguments = std::vector<std::string>;

std::wstring TestProgram() {
  return L"C:\\Tests\\" + std::to_wstring(GetCurrentProcessId()) + L"\\Vandel.exe";
}

TEST(SingleInstance, OneClaimPerProgramFileWhateverTheLetterCase) {
  const std::wstring identity = InstanceIdentity(TestProgram());
  std::optional<KernelHandle> first = ClaimInstance(identity);
  ASSERT_TRUE(first && *first);
  EXPECT_FALSE(ClaimInstance(
      InstanceIdentity(L"c:\\TESTS\\" + std::to_wstring(GetCurrentProcessId()) + L"\\vandel.EXE")));
  // Another folder is another program.
  std::optional<KernelHandle> copy = ClaimInstance(InstanceIdentity(L"C:\\Other\\Vandel.exe"));
  EXPECT_TRUE(copy && *copy);
  first.reset();
  EXPECT_TRUE(ClaimInstance(identity)) << "the claim ends with its holder";
}

TEST(SingleInstance, TheRunningInstanceReceivesOnlyWhatAHandOverCarries) {
  const std::wstring identity = InstanceIdentity(TestProgram());
  std::vector<Arguments> received;
  std::unique_ptr<ui::InstanceWindow> window = ui::InstanceWindow::Create(
      identity, [&](const Arguments& arguments) { received.push_back(arguments); });
  ASSERT_TRUE(window);

  EXPECT_TRUE(HandOverToRunningInstance(identity, *EncodeHandOver({"C:\\a b.rcf", "-x"})));
  EXPECT_TRUE(HandOverToRunningInstance(identity, *EncodeHandOver({})));
  std::string foreign = "\\x\r\n";
  COPYDATASTRUCT other{2, static_cast<DWORD>(foreign.size()), foreign.data()};
  EXPECT_EQ(SendMessageW(window->hwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&other)), FALSE);
  EXPECT_EQ(received, (std::vector<Arguments>{{"C:\\a b.rcf", "-x"}, {}}));
}

TEST(SingleInstance, AnInstanceThatStopsAnsweringFailsTheHandOverInTime) {
  const std::wstring identity = InstanceIdentity(TestProgram());
  struct Hung {
    KernelHandle ready{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    KernelHandle release{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    std::wstring identity;
  } hung{.identity = identity};
  // Its window is made, then its thread waits without taking a message.
  KernelHandle thread(CreateThread(
      nullptr, 0,
      [](void* parameter) -> DWORD {
        auto& hung = *static_cast<Hung*>(parameter);
        auto window = ui::InstanceWindow::Create(hung.identity, [](const Arguments&) {});
        SetEvent(hung.ready.get());
        WaitForSingleObject(hung.release.get(), INFINITE);
        return window ? 0 : 1;
      },
      &hung, 0, nullptr));
  ASSERT_TRUE(thread);
  ASSERT_EQ(WaitForSingleObject(hung.ready.get(), 10000), WAIT_OBJECT_0);

  const ULONGLONG asked = GetTickCount64();
  EXPECT_FALSE(HandOverToRunningInstance(identity, *EncodeHandOver({"C:\\a.rcf"}), 1000));
  // The system calls a thread hung after 5 seconds without a message; only then is the time-out held.
  EXPECT_LT(GetTickCount64() - asked, 9000u);
  SetEvent(hung.release.get());
  ASSERT_EQ(WaitForSingleObject(thread.get(), 10000), WAIT_OBJECT_0);
  DWORD made = 1;
  GetExitCodeThread(thread.get(), &made);
  EXPECT_EQ(made, 0u);
}

}  // namespace
}  // namespace vandrel::win32
