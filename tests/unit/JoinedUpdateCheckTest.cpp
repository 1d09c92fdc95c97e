#include <gtest/gtest.h>

#include "session/JoinedUpdateCheck.h"

namespace vandrel {
namespace {

std::vector<int> RunEach(const std::vector<JoinedUpdateCheck::WhenTold>& callers, std::vector<int>& told) {
  for (const JoinedUpdateCheck::WhenTold& then : callers) then();
  return told;
}

TEST(JoinedUpdateCheck, ASecondRequestJoinsTheRunningCheckAndEachCallerIsToldOnce) {
  JoinedUpdateCheck check;
  std::vector<int> told;
  EXPECT_TRUE(check.join([&] { told.push_back(1); }));
  EXPECT_FALSE(check.join({}));  // the bar's own "\u": nothing to run after
  EXPECT_FALSE(check.join([&] { told.push_back(2); }));
  EXPECT_EQ(RunEach(check.ended(), told), (std::vector<int>{1, 2}));
  EXPECT_EQ(RunEach(check.ended(), told), (std::vector<int>{1, 2}));
}

TEST(JoinedUpdateCheck, ARequestWhileAnOutcomeIsToldStartsTheNextCheck) {
  JoinedUpdateCheck check;
  std::vector<int> told;
  EXPECT_TRUE(check.join([&] { told.push_back(1); }));
  const std::vector<JoinedUpdateCheck::WhenTold> first = check.ended();
  // The outcome's box is open: a new request is not told by it.
  EXPECT_TRUE(check.join([&] { told.push_back(2); }));
  EXPECT_EQ(RunEach(first, told), std::vector<int>{1});
  EXPECT_FALSE(check.join({}));
  EXPECT_EQ(RunEach(check.ended(), told), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace vandrel
