#include <gtest/gtest.h>

#include <atomic>

#include "fakes/MemoryFileSystem.h"
#include "platform/LogLine.h"
#include "platform/ProgramLog.h"

namespace vandrel {
namespace {

using namespace std::chrono_literals;

const std::string kFolder = "C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\";
const std::string kLogPath = kFolder + "Vandrel.log";
const LogPlace kPlace{.folder = kFolder, .ownFolders = {kFolder}};

LogReport BoxSaying(std::string text) { return {.kind = LogKind::ErrorBox, .text = std::move(text)}; }

// What the log tells its failures, from its writer.
class TracedFailures {
 public:
  std::function<void(const std::string&)> sink() {
    return [this](const std::string& failure) {
      const std::lock_guard<std::mutex> lock(mutex_);
      failures_.push_back(failure);
    };
  }
  std::vector<std::string> all() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> failures_;
};

class ProgramLogTest : public ::testing::Test {
 protected:
  ProgramLogArgs Args(std::chrono::milliseconds firstWrite, std::size_t capacity = 256) {
    return {.files = files,
            .findPlace =
                [this] {
                  ++placesFound;
                  return kPlace;
                },
            .traceFailure = traced.sink(),
            .firstWrite = firstWrite,
            .capacity = capacity};
  }
  // The log as the writer leaves it, read as another thread may while it writes.
  std::string LogNow() { return files.readFile(kLogPath).value_or(""); }

  fakes::MemoryFileSystem files;
  TracedFailures traced;
  std::atomic<int> placesFound{0};
};

TEST_F(ProgramLogTest, MakesNothingBeforeItsFirstReport) {
  { ProgramLog log(Args(0ms)); }
  EXPECT_EQ(placesFound, 0);
  EXPECT_TRUE(files.folders.empty());
  EXPECT_TRUE(files.files.empty());
}

TEST_F(ProgramLogTest, WritesEachReportAsItsLineOnceTheFirstWriteIsDue) {
  const LogReport first = BoxSaying("Cannot open file \"D:\\letter.txt\".");
  const LogReport second = BoxSaying("Nothing was saved.");
  ProgramLog log(Args(0ms));
  log.add(first);
  log.add(second);
  const std::string expected = LogLine(first, kPlace.ownFolders) + LogLine(second, kPlace.ownFolders);
  for (int tries = 0; tries < 500 && LogNow() != expected; ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(LogNow(), expected);
  EXPECT_NE(expected.find("(withheld)"), std::string::npos);
}

// A writer that found nothing more to write has ended; the next report starts another, which writes on
// in the same place.
TEST_F(ProgramLogTest, AReportAfterTheWriterHasEndedIsWrittenAllTheSame) {
  ProgramLog log({.files = files,
                  .findPlace =
                      [this] {
                        ++placesFound;
                        return kPlace;
                      },
                  .traceFailure = traced.sink(),
                  .linger = 1ms});
  const LogReport first = BoxSaying("first");
  const LogReport later = BoxSaying("later");
  log.add(first);
  for (int tries = 0; tries < 500 && LogNow().empty(); ++tries) std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(100ms);
  log.add(later);
  const std::string expected = LogLine(first, kPlace.ownFolders) + LogLine(later, kPlace.ownFolders);
  for (int tries = 0; tries < 500 && LogNow() != expected; ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(LogNow(), expected);
  EXPECT_EQ(placesFound, 1);
}

// The end does not wait for the first write to be due: what waits for it is written, and the writer joined.
TEST_F(ProgramLogTest, ItsEndWritesWhatWaitsAtOnce) {
  const LogReport report = BoxSaying("Nothing was saved.");
  const auto ended = std::chrono::steady_clock::now();
  {
    ProgramLog log(Args(1h));
    log.add(report);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(LogNow(), "") << "written before the first write was due";
  }
  EXPECT_LT(std::chrono::steady_clock::now() - ended, 10s);
  EXPECT_EQ(files.files[kLogPath], LogLine(report, kPlace.ownFolders));
}

TEST_F(ProgramLogTest, AFullQueueDropsReportsWithoutWaitingAndTheLogCountsThem) {
  {
    ProgramLog log(Args(1h, 3));
    for (int i = 0; i < 10; ++i) log.add(BoxSaying("box " + std::to_string(i)));
  }
  const std::string written = files.files[kLogPath];
  EXPECT_NE(written.find("box 2"), std::string::npos);
  EXPECT_EQ(written.find("box 3"), std::string::npos);
  EXPECT_NE(written.find("7 reports came while the queue was full and were left out"), std::string::npos)
      << written;
}

TEST_F(ProgramLogTest, AFailedWriteIsTracedAndTheNextLinesAreWritten) {
  files.failNextWrites = 1;
  {
    ProgramLog log(Args(0ms));
    log.add(BoxSaying("lost"));
    for (int tries = 0; tries < 500 && traced.all().empty(); ++tries) std::this_thread::sleep_for(10ms);
    log.add(BoxSaying("kept"));
  }
  const std::vector<std::string> failures = traced.all();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_TRUE(failures[0].starts_with("writing the log: ")) << failures[0];
  EXPECT_EQ(files.files[kLogPath].find("lost"), std::string::npos);
  EXPECT_NE(files.files[kLogPath].find("kept"), std::string::npos);
}

// The log's own files failing are traced by the file system as any failure is; from the writer, that
// report is left out rather than written or failed again.
TEST_F(ProgramLogTest, LeavesOutWhatItsWriterReports) {
  ProgramLog* log = nullptr;
  {
    ProgramLog made({.files = files,
                     .findPlace =
                         [&log] {
                           log->add(BoxSaying("from the writer"));
                           return kPlace;
                         },
                     .traceFailure = traced.sink()});
    log = &made;
    made.add(BoxSaying("from the program"));
  }
  EXPECT_NE(files.files[kLogPath].find("from the program"), std::string::npos);
  EXPECT_EQ(files.files[kLogPath].find("from the writer"), std::string::npos);
}

TEST_F(ProgramLogTest, NowhereToWriteIsTracedOnceAndNothingIsWritten) {
  {
    ProgramLog log({.files = files, .findPlace = [] { return LogPlace{}; }, .traceFailure = traced.sink()});
    log.add(BoxSaying("one"));
    log.add(BoxSaying("two"));
  }
  EXPECT_TRUE(files.files.empty());
  ASSERT_EQ(traced.all().size(), 1u);
  EXPECT_EQ(traced.all()[0], "finding the log's folder: no folder is known for it; nothing is logged");
}

}  // namespace
}  // namespace vandrel
