#include <windows.h>
#include <gtest/gtest.h>

#include "platform/EnvironmentExpansion.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32Environment.h"

namespace vandrel::win32 {
namespace {

class Win32EnvironmentTest : public ::testing::Test {
 protected:
  Win32EnvironmentTest() {
    SetEnvironmentVariableW(L"VANDREL_TEST_LONG", toUtf16(longValue).c_str());
    SetEnvironmentVariableW(L"VANDREL_TEST_EMPTY", L"");
    SetEnvironmentVariableW(L"VANDREL_TEST_WIDE", L"C:\\\u00E9t\u00E9");
  }
  ~Win32EnvironmentTest() override {
    for (const wchar_t* name : {L"VANDREL_TEST_LONG", L"VANDREL_TEST_EMPTY", L"VANDREL_TEST_WIDE"})
      SetEnvironmentVariableW(name, nullptr);
  }
  const std::string longValue = std::string(300, 'x') + "\\end";
  Win32Environment environment;
};

TEST_F(Win32EnvironmentTest, ReadsTheProcesssVariablesByNameInAnyCase) {
  EXPECT_EQ(environment.variable("VANDREL_TEST_LONG"), longValue);
  EXPECT_EQ(environment.variable("vandrel_test_wide"), "C:\\\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(environment.variable("VANDREL_TEST_EMPTY"), "");
  EXPECT_EQ(environment.variable("VANDREL_TEST_NOT_SET"), std::nullopt);
}

// The expansion follows the system's own on the texts where a rule could differ.
TEST_F(Win32EnvironmentTest, ExpandsAsExpandEnvironmentStringsDoes) {
  for (const char* text : {"%VANDREL_TEST_WIDE%\\a", "%vandrel_test_wide%%VANDREL_TEST_EMPTY%b", "50%", "%%",
                           "%VANDREL_TEST_NOT_SET%\\x", "1%%VANDREL_TEST_WIDE%",
                           "%VANDREL_TEST_NOT_SET%%VANDREL_TEST_WIDE%", "%VANDREL_TEST_LONG%"}) {
    wchar_t expanded[1024];
    ASSERT_GT(ExpandEnvironmentStringsW(toUtf16(text).c_str(), expanded, 1024), 0u);
    EXPECT_EQ(ExpandEnvironmentVariables(text, environment), toUtf8(expanded)) << text;
  }
}

}  // namespace
}  // namespace vandrel::win32
