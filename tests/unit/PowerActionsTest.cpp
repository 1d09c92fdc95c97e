#include <gtest/gtest.h>

#include "commandbar/PowerActions.h"
#include "commandbar/ShutdownDelay.h"
#include "fakes/FakePower.h"
#include "fakes/MemoryFileSystem.h"
#include "fakes/ScriptedDialogs.h"
#include "platform/Error.h"

namespace vandrel {
namespace {

using Request = fakes::FakePower::ShutdownRequest;
using Privilege = Power::PrivilegeResult;

TEST(ShutdownDelay, IsTheDelayTextWhenItIsAllDigitsOrZero) {
  const struct {
    const char* text;
    std::int32_t delay;
  } cases[] = {
      {"120", 120},
      {"0", 0},
      {"", 0},
      {"two", 0},
      {"-5", 0},
      {"120 now", 0},
      {" 120", 0},
      {"+5", 0},
      {"007", 7},
      {"70000", 70000},
      {"2147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadShutdownDelay(c.text), c.delay) << c.text;
}

TEST(ShutdownDelay, DigitsBeyondThirtyTwoBitsAreNotAnInteger) {
  for (const std::string text : {"2147483648", "99999999999999999999"}) {
    try {
      ReadShutdownDelay(text);
      FAIL() << text;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), "'" + text + "' is not a valid integer value");
    }
  }
}

class PowerActions : public ::testing::Test {
 protected:
  void run(PowerKind kind, const std::string& delayText) {
    TurnOffRestart(kind, delayText, "C:\\Tools\\",
                   {power, dialogs, files, [this](const std::string& path) { opened.push_back(path); }});
  }
  fakes::FakePower power;
  fakes::ScriptedDialogs dialogs;
  fakes::MemoryFileSystem files;
  std::vector<std::string> opened;
};

TEST_F(PowerActions, ImmediateRequestsForEachKindAskFirstAndOfferNoAbort) {
  const struct {
    PowerKind kind;
    const char* delayText;
    const char* question;
    Request request;
  } cases[] = {
      {PowerKind::Shutdown, "", "confirm: Shutdown system?", {"\\\\TESTPC", "Shutdown...", 0, true, false}},
      {PowerKind::Restart, "0", "confirm: Restart system?", {"\\\\TESTPC", "Restarting...", 0, true, true}},
      {PowerKind::Shutdown,
       "120 now",
       "confirm: Shutdown system?",
       {"\\\\TESTPC", "Shutdown...", 0, true, false}},
  };
  for (const auto& c : cases) {
    power.shutdowns.clear();
    dialogs.shown.clear();
    dialogs.answers = {true};
    run(c.kind, c.delayText);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{c.question}) << c.delayText;
    EXPECT_EQ(power.shutdowns, std::vector<Request>{c.request}) << c.delayText;
  }
  EXPECT_TRUE(power.aborts.empty());
}

TEST_F(PowerActions, NoToTheQuestionDoesNothingAtAll) {
  dialogs.answers = {false};
  run(PowerKind::Restart, "120");
  EXPECT_EQ(power.privilegeSteps, 0);
  EXPECT_TRUE(power.shutdowns.empty());
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

TEST_F(PowerActions, ADelayTravelsWholeAndTheAbortOfferCancelsTheRequest) {
  files.files["C:\\Tools\\StopShutDown.bat"] = "shutdown /a";
  dialogs.answers = {true, true};
  run(PowerKind::Shutdown, "70000");
  ASSERT_EQ(power.shutdowns.size(), 1u);
  EXPECT_EQ(power.shutdowns[0].delaySeconds, 70000u);
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"confirm: Shutdown system?", "abort: Abort system Shutdown?"}));
  EXPECT_EQ(power.aborts, std::vector<std::string>{"\\\\TESTPC"});
  EXPECT_EQ(opened, std::vector<std::string>{"C:\\Tools\\StopShutDown.bat"});
}

TEST_F(PowerActions, CancelLeavesTheRequestPendingAndAFailedAbortIsTold) {
  dialogs.answers = {true, false};
  run(PowerKind::Restart, "60");
  EXPECT_TRUE(power.aborts.empty());

  power.acceptAbort = false;
  dialogs.shown.clear();
  dialogs.answers = {true, true};
  run(PowerKind::Restart, "60");
  EXPECT_EQ(dialogs.shown.back(), "plain: The pending Restart could not be aborted.");
  EXPECT_TRUE(opened.empty()) << "no script kept beside the program";
}

TEST_F(PowerActions, ARefusedRequestIsToldAndOffersNoAbort) {
  power.acceptShutdown = false;
  dialogs.answers = {true, true};
  run(PowerKind::Restart, "120");
  EXPECT_EQ(dialogs.shown,
            (std::vector<std::string>{"confirm: Restart system?", "plain: Restart Failed..."}));
}

TEST_F(PowerActions, ADelayAboveTheSystemsMaximumIsRefusedBeforeAnyQuestion) {
  dialogs.answers = {true};
  run(PowerKind::Shutdown, "315360001");
  EXPECT_EQ(dialogs.shown,
            std::vector<std::string>{
                "plain: A delay of 315360001 seconds is more than the system allows (315360000 seconds)."});
  EXPECT_TRUE(power.shutdowns.empty());
  dialogs.shown.clear();
  dialogs.answers = {false};
  run(PowerKind::Shutdown, "315360000");
  EXPECT_EQ(dialogs.shown, std::vector<std::string>{"confirm: Shutdown system?"});
}

TEST_F(PowerActions, EachFailingPrivilegeStepIsToldAndTheRequestIsStillMade) {
  const struct {
    Privilege result;
    const char* message;
  } cases[] = {
      {Privilege::CannotOpenToken, "plain: Cannot open process token."},
      {Privilege::CannotFindPrivilege, "plain: Cannot find privilege value."},
      {Privilege::CannotAdjust, "plain: Error adjusting process privileges."},
  };
  for (const auto& c : cases) {
    power.privilege = c.result;
    power.shutdowns.clear();
    dialogs.shown.clear();
    EXPECT_TRUE(TimedShutDown(power, dialogs, "\\\\PC", "Shutdown...", 5, true, false));
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{c.message});
    EXPECT_EQ(power.shutdowns.size(), 1u);
  }
}

TEST_F(PowerActions, LogOffOnlyAfterYes) {
  dialogs.answers = {false, true};
  LogOff(power, dialogs);
  EXPECT_EQ(power.logOffs, 0);
  LogOff(power, dialogs);
  EXPECT_EQ(power.logOffs, 1);
  EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"confirm: Log Off?", "confirm: Log Off?"}));
}

}  // namespace
}  // namespace vandrel
