#include <gtest/gtest.h>

#include "commandbar/HandOver.h"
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

  EXPECT_TRUE(HandOverToRunningInstance(identity, EncodeHandOver({"C:\\a b.rcf", "-x"})));
  EXPECT_TRUE(HandOverToRunningInstance(identity, EncodeHandOver({})));
  std::string foreign = "\\x\r\n";
  COPYDATASTRUCT other{2, static_cast<DWORD>(foreign.size()), foreign.data()};
  EXPECT_EQ(SendMessageW(window->hwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&other)), FALSE);
  EXPECT_EQ(received, (std::vector<Arguments>{{"C:\\a b.rcf", "-x"}, {}}));
}

}  // namespace
}  // namespace vandrel::win32
