#include <gtest/gtest.h>

#include "platform/LogLine.h"
#include "text/Utf8Text.h"

namespace vandrel {
namespace {

using namespace std::chrono;

const std::vector<std::string> kOwnFolders = {"C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\"};

const system_clock::time_point kMoment = sys_days{2026y / December / 26} + 3h + 15min + 7s + 123ms;

TEST(LogLine, StampsTheMomentInUtcToTheMillisecond) {
  EXPECT_EQ(UtcTimestamp(kMoment), "2026-12-26T03:15:07.123Z");
  EXPECT_EQ(UtcTimestamp(sys_days{2028y / February / 29} + 23h + 59min + 59s + 999ms),
            "2028-02-29T23:59:59.999Z");
  EXPECT_EQ(UtcTimestamp(sys_days{2027y / January / 1}), "2027-01-01T00:00:00.000Z");
}

TEST(LogLine, TellsEachKindOnOneLineWithItsValuesWithheld) {
  struct Case {
    LogReport report;
    const char* line;
  };
  const Case kCases[] = {
      {{.kind = LogKind::Start, .text = "Vandrel 1.001, process 12", .at = kMoment},
       "2026-12-26T03:15:07.123Z started: Vandrel 1.001, process 12\r\n"},
      {{.kind = LogKind::ErrorBox,
        .text = "Cannot open file \"D:\\letter.txt\".\r\n\r\nTry again.",
        .at = kMoment},
       "2026-12-26T03:15:07.123Z error box: Cannot open file \"(withheld)\". Try again.\r\n"},
      {{.kind = LogKind::MessageBox, .text = "Updating faild!\rPlease check", .at = kMoment},
       "2026-12-26T03:15:07.123Z message box: Updating faild! Please check\r\n"},
      {{.kind = LogKind::StartupStep, .text = "12.5 ms (+1.0): hot key registered", .at = kMoment},
       "2026-12-26T03:15:07.123Z start-up: 12.5 ms (+1.0): hot key registered\r\n"},
      {{.kind = LogKind::Trace,
        .text = "CreateFileW",
        .reason = "Access is denied",
        .subject = "\\\\?\\C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\Vandrel.log",
        .systemCode = 5,
        .at = kMoment},
       "2026-12-26T03:15:07.123Z trace: CreateFileW "
       "\\\\?\\C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\Vandrel.log "
       "failed: Access is denied [error 5]\r\n"},
      {{.kind = LogKind::Trace,
        .text = "MapUrlToZone",
        .reason = "Access is denied",
        .subject = "D:\\Downloads\\secret.rcf",
        .systemCode = 0x80070005,
        .at = kMoment},
       "2026-12-26T03:15:07.123Z trace: MapUrlToZone (withheld) failed: Access is denied [error "
       "0x80070005]\r\n"},
      {{.kind = LogKind::Trace, .text = "following notes.txt", .reason = "\"D:\\x\" changed", .at = kMoment},
       "2026-12-26T03:15:07.123Z trace: following notes.txt failed: \"(withheld)\" changed\r\n"},
  };
  for (const Case& c : kCases) EXPECT_EQ(LogLine(c.report, kOwnFolders), c.line);
}

TEST(LogLine, CutsALongTextBetweenCharacters) {
  std::string text;
  for (int i = 0; i < 2000; ++i) text += "\xC3\xA9";  // é
  const std::string line =
      LogLine({.kind = LogKind::ErrorBox, .text = "x" + text, .at = kMoment}, kOwnFolders);
  const std::string prefix = "2026-12-26T03:15:07.123Z error box: ";
  ASSERT_TRUE(line.starts_with(prefix + "x\xC3\xA9"));
  ASSERT_TRUE(line.ends_with("\r\n"));
  const std::string logged = line.substr(prefix.size(), line.size() - prefix.size() - 2);
  EXPECT_LE(logged.size(), kLongestLoggedText);
  EXPECT_GE(logged.size(), kLongestLoggedText - 1);
  EXPECT_TRUE(IsUtf8(logged));
}

}  // namespace
}  // namespace vandrel
