#include <windows.h>
#include <aclapi.h>
#include <gtest/gtest.h>

#include "platform/win32/MarkerMutexes.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

std::string TestName() { return "VandrelTestMutex" + std::to_string(GetCurrentProcessId()); }

TEST(CreateMutexes, CreatesBothNamesThatOthersCanWaitOn) {
  MarkerMutexes mutexes = CreateMutexes(TestName());
  ASSERT_TRUE(mutexes.local);
  ASSERT_TRUE(mutexes.global);
  const std::wstring name = toUtf16(TestName());
  for (const std::wstring& opened : {name, L"Global\\" + name}) {
    KernelHandle handle(OpenMutexW(SYNCHRONIZE, FALSE, opened.c_str()));
    EXPECT_TRUE(handle) << "OpenMutexW failed: " << GetLastError();
    EXPECT_EQ(WaitForSingleObject(handle.get(), 0), WAIT_OBJECT_0);  // created unowned
    ReleaseMutex(handle.get());
  }
}

TEST(CreateMutexes, LetsEveryoneOnlyWaitAndQuery) {
  MarkerMutexes mutexes = CreateMutexes(TestName());
  ASSERT_TRUE(mutexes.local);
  PACL dacl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  ASSERT_EQ(GetSecurityInfo(mutexes.local.get(), SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, &dacl, nullptr, &descriptor),
            ERROR_SUCCESS);
  LocalMemory owned(descriptor);
  ASSERT_NE(dacl, nullptr) << "a null DACL would give everybody full access";

  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  PSID everyone = nullptr;
  ASSERT_TRUE(AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone));
  int everyoneAces = 0;
  bool ownerHasFullControl = false;
  for (DWORD i = 0; i < dacl->AceCount; ++i) {
    ACE_HEADER* header = nullptr;
    ASSERT_TRUE(GetAce(dacl, i, reinterpret_cast<void**>(&header)));
    ASSERT_EQ(header->AceType, ACCESS_ALLOWED_ACE_TYPE);
    auto* ace = reinterpret_cast<ACCESS_ALLOWED_ACE*>(header);
    if (EqualSid(&ace->SidStart, everyone)) {
      ++everyoneAces;
      EXPECT_EQ(ace->Mask, static_cast<ACCESS_MASK>(SYNCHRONIZE | MUTANT_QUERY_STATE));
    } else if ((ace->Mask & MUTEX_ALL_ACCESS) == MUTEX_ALL_ACCESS) {
      ownerHasFullControl = true;
    }
  }
  FreeSid(everyone);
  EXPECT_EQ(everyoneAces, 1);
  EXPECT_TRUE(ownerHasFullControl);
}

}  // namespace
}  // namespace vandrel::win32
