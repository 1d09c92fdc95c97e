#pragma once
// The log a user can send: reports added from any thread wait in a queue of their own, and a writer
// thread of the log's own turns them into lines (LogLine) and adds them to its files (LogFile). Adding
// never waits for the file: a full queue drops the report, and the next line written counts the ones
// dropped. Nothing is made before the first report (no thread, no folder), and the first write waits
// until `firstWrite` has passed since the log was made, so that finding the log's folder keeps off the
// program's start. The writer ends once `linger` has passed with nothing to write, and the next report
// starts another, so that a log with nothing to say keeps no thread. A write that fails is told to
// `traceFailure`, never to the user, and the lines it held are lost; the log goes on with the next.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/LogFile.h"
#include "platform/LogPlace.h"
#include "platform/LogReport.h"
#include "platform/ports/FileSystem.h"

namespace vandrel {

struct ProgramLogArgs {
  FileSystem& files;                    // used on the writer thread only, for as long as the log lives
  std::function<LogPlace()> findPlace;  // run by the writer before its first write
  std::function<void(const std::string& failure)> traceFailure;
  std::chrono::milliseconds firstWrite{0};
  std::chrono::milliseconds linger{1000};
  std::size_t capacity = 256;  // reports waiting at most
};

class ProgramLog {
 public:
  explicit ProgramLog(ProgramLogArgs args);
  ProgramLog(const ProgramLog&) = delete;
  ProgramLog& operator=(const ProgramLog&) = delete;
  // Writes what is waiting, at once, then joins the writer.
  ~ProgramLog();

  // From any thread. A report from the writer itself (a failure of the log's own files, traced) is
  // left out: it could only fail again.
  void add(LogReport report);

 private:
  void startWriter();
  void write();
  void findPlace();
  void tell(const std::string& failure) const noexcept;
  std::vector<std::string> linesOf(std::vector<LogReport> reports, std::size_t dropped) const;

  ProgramLogArgs args_;
  const std::chrono::steady_clock::time_point made_ = std::chrono::steady_clock::now();
  std::mutex mutex_;
  // Its own flag rather than a stop token: a wait ended through a stop token waits in turn for the stop's
  // callback on an atomic semaphore that, with the Windows build's runtime, now and then never wakes.
  std::condition_variable wake_;
  bool ending_ = false;
  std::vector<LogReport> waiting_;
  std::size_t dropped_ = 0;
  bool writing_ = false;  // a writer runs and will take what is added
  // The writers' own, one writer after the other: found by the first.
  std::optional<LogPlace> place_;
  std::optional<LogFile> file_;
  // Last, so that it is joined before what it uses goes.
  std::thread writer_;
};

}  // namespace vandrel
