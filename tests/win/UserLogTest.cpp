#include <windows.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "TempFolder.h"
#include "platform/ProcessLog.h"
#include "platform/ProgramLog.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/UserLog.h"
#include "platform/win32/Utf16.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32KnownFolders.h"

namespace vandrel::win32 {
namespace {

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// What the trace says, from any thread, is in the log's file by the time the log has ended: its writer
// joined, though its first write was an hour away.
TEST(UserLog, TracesFromAnyThreadAreInTheFileOnceTheLogHasEnded) {
  TempFolder folder;
  Win32FileSystem files;
  const std::string logFolder = folder.path() + "\\Vandrel1.0\\";
  std::vector<std::string> failures;
  {
    ProgramLog log({.files = files,
                    .findPlace = [&] { return LogPlace{.folder = logFolder, .ownFolders = {logFolder}}; },
                    .traceFailure = [&](const std::string& failure) { failures.push_back(failure); },
                    .firstWrite = std::chrono::hours(1)});
    const InstalledLog installed(log);
    traceFailure(L"CreateFileW", L"D:\\Private\\letter.txt", ERROR_ACCESS_DENIED);
    std::thread([] { traceProblem(L"following notes.txt", "\"D:\\Private\\notes.txt\" changed"); }).join();
    traceFailure(L"DeleteFileW", toUtf16(logFolder + "Vandrel.log.1"), ERROR_FILE_NOT_FOUND);
  }
  EXPECT_TRUE(failures.empty());
  const std::optional<std::string> written = files.readFile(logFolder + "Vandrel.log");
  ASSERT_TRUE(written);
  const std::vector<std::string> lines = LinesOf(*written);
  ASSERT_EQ(lines.size(), 3u) << *written;
  EXPECT_TRUE(lines[0].ends_with(
      " trace: CreateFileW (withheld) failed: " + systemMessage(ERROR_ACCESS_DENIED) + " [error 5]"))
      << lines[0];
  EXPECT_TRUE(lines[1].ends_with(" trace: following notes.txt failed: \"(withheld)\\notes.txt\" changed"))
      << lines[1];
  EXPECT_TRUE(lines[2].ends_with(" trace: DeleteFileW " + logFolder + "Vandrel.log.1 failed: " +
                                 systemMessage(ERROR_FILE_NOT_FOUND) + " [error 2]"))
      << lines[2];
}

// An end that comes while the writer waits for its first write ends it at once, every time: with this
// runtime, ending a wait through a stop token now and then hung the end.
TEST(UserLog, AnEndWhileTheWriterWaitsNeverWaitsForTheFirstWrite) {
  TempFolder folder;
  Win32FileSystem files;
  const std::string logFolder = folder.path() + "\\Vandrel1.0\\";
  std::chrono::steady_clock::duration slowest{};
  for (int round = 0; round < 300; ++round) {
    std::optional<ProgramLog> log(std::in_place,
                                  ProgramLogArgs{.files = files,
                                                 .findPlace = [&] { return LogPlace{.folder = logFolder}; },
                                                 .traceFailure = [](const std::string&) {},
                                                 .firstWrite = std::chrono::seconds(3)});
    log->add({.kind = LogKind::Trace, .text = "round " + std::to_string(round)});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the writer waiting
    const auto ending = std::chrono::steady_clock::now();
    log.reset();
    slowest = std::max(slowest, std::chrono::steady_clock::now() - ending);
  }
  EXPECT_LT(slowest, std::chrono::seconds(1));
}

// The program's own log, in the local application-data folder the system names.
TEST(UserLog, WritesInTheLocalApplicationDataFolderByTheProgramsEnd) {
  const std::string marker =
      "a box of test " + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64());
  {
    const UserLog log;
    ReportToLog({.kind = LogKind::MessageBox, .text = marker});
  }
  const std::string path = Win32KnownFolders().localAppData() + "\\Vandrel1.0\\Vandrel.log";
  const std::optional<std::string> written = Win32FileSystem().readFile(path);
  ASSERT_TRUE(written) << path;
  EXPECT_NE(written->find(" message box: " + marker + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vandrel::win32
