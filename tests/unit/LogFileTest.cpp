#include <gtest/gtest.h>

#include "fakes/MemoryFileSystem.h"
#include "platform/Error.h"
#include "platform/LogFile.h"

namespace vandrel {
namespace {

const std::string kFolder = "C:\\Users\\me\\AppData\\Local\\Vandrel1.0\\";
const std::string kCurrent = kFolder + "Vandrel.log";
const std::string kOld = kFolder + "Vandrel.log.1";

// A line of `size` bytes, its line break included.
std::string LineOf(std::size_t size, char fill = 'x') { return std::string(size - 2, fill) + "\r\n"; }

class LogFileTest : public ::testing::Test {
 protected:
  fakes::MemoryFileSystem files;
  LogFile log{files, kFolder};
};

TEST_F(LogFileTest, MakesItsFolderAndAddsEachLineAtTheEnd) {
  log.append({"one\r\n", "two\r\n"});
  log.append({"three\r\n"});
  EXPECT_TRUE(files.folders.contains(kFolder));
  EXPECT_EQ(files.files[kCurrent], "one\r\ntwo\r\nthree\r\n");
  EXPECT_FALSE(files.files.contains(kOld));
}

TEST_F(LogFileTest, ALineThatWouldPassTheLimitTurnsTheCurrentFileIntoTheOldOne) {
  files.files[kOld] = "the oldest\r\n";
  const std::string filling = LineOf(kLogFileLimit - 100);
  log.append({filling, LineOf(100, 'a')});  // to the limit exactly: no turn
  ASSERT_EQ(files.files[kCurrent].size(), kLogFileLimit);
  EXPECT_EQ(files.files[kOld], "the oldest\r\n");

  log.append({"next\r\n", "last\r\n"});
  EXPECT_EQ(files.files[kOld], filling + LineOf(100, 'a'));
  EXPECT_EQ(files.files[kCurrent], "next\r\nlast\r\n");
}

// Two lines fit in a file: the first two go with the second turn.
TEST_F(LogFileTest, TurnsOverWithinOneAppendTheOldestGoing) {
  std::vector<std::string> lines;
  for (char fill : {'a', 'b', 'c', 'd', 'e'}) lines.push_back(LineOf(400 * 1024, fill));
  log.append(lines);
  EXPECT_EQ(files.files[kOld], lines[2] + lines[3]);
  EXPECT_EQ(files.files[kCurrent], lines[4]);
}

TEST_F(LogFileTest, AFailedWriteAddsNothingAndTheNextAddsItsLinesWhole) {
  log.append({"before\r\n"});
  files.failNextWrites = 1;
  EXPECT_THROW(log.append({"lost one\r\n", "lost two\r\n"}), Error);
  EXPECT_EQ(files.files[kCurrent], "before\r\n");
  log.append({"after\r\n"});
  EXPECT_EQ(files.files[kCurrent], "before\r\nafter\r\n");
}

// Killed while a line was written: that line stays cut, and this run's lines start on lines of their own.
TEST_F(LogFileTest, ALineCutByAKillKeepsToItself) {
  files.files[kCurrent] = "whole\r\ncut sho";
  log.append({"new\r\n"});
  log.append({"newer\r\n"});
  EXPECT_EQ(files.files[kCurrent], "whole\r\ncut sho\r\nnew\r\nnewer\r\n");
}

TEST_F(LogFileTest, AFileAboveTheLimitThatTheLogDidNotWriteBecomesTheOldOne) {
  const std::string foreign(kLogFileLimit + 1, 'y');
  files.files[kCurrent] = foreign;
  log.append({"mine\r\n"});
  EXPECT_EQ(files.files[kOld], foreign);
  EXPECT_EQ(files.files[kCurrent], "mine\r\n");
}

}  // namespace
}  // namespace vandrel
