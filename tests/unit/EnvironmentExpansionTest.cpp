#include <gtest/gtest.h>

#include "fakes/MemoryEnvironment.h"
#include "platform/EnvironmentExpansion.h"

namespace vandrel {
namespace {

TEST(ExpandEnvironmentVariables, ReplacesTheVariablesThatAreSetAndKeepsTheRest) {
  fakes::MemoryEnvironment environment;
  environment.variables = {{"USERPROFILE", "C:\\Users\\ann"}, {"Tools", "D:\\tools"}, {"EMPTY", ""}};
  struct Case {
    std::string text;
    std::string expanded;
  };
  const Case cases[] = {
      {"%USERPROFILE%\\Documents", "C:\\Users\\ann\\Documents"},
      {"%userprofile%\\a %TOOLS%\\b", "C:\\Users\\ann\\a D:\\tools\\b"},  // names as the system compares them
      {"x%EMPTY%y", "xy"},
      {"%NOT_SET%\\x", "%NOT_SET%\\x"},
      {"100%%TOOLS%", "100%%TOOLS%"},
      {"%NOT_SET%TOOLS%", "%NOT_SET%TOOLS%"},
      {"%NOT_SET%%TOOLS%", "%NOT_SET%D:\\tools"},
      {"50%", "50%"},
      {"%", "%"},
      {"%%", "%%"},
      {"no variables", "no variables"},
      // A value is not expanded again.
      {"%LOOP%", "%LOOP%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandEnvironmentVariables(c.text, environment), c.expanded) << c.text;
  environment.variables["LOOP"] = "%TOOLS%";
  EXPECT_EQ(ExpandEnvironmentVariables("%LOOP%", environment), "%TOOLS%");
}

}  // namespace
}  // namespace vandrel
