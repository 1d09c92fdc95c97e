#include "platform/ProgramLog.h"

#include <exception>
#include <system_error>
#include <utility>

#include "platform/Error.h"
#include "platform/LogLine.h"

namespace vandrel {

ProgramLog::ProgramLog(ProgramLogArgs args) : args_(std::move(args)) {}

ProgramLog::~ProgramLog() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  if (writer_.joinable()) writer_.join();
}

void ProgramLog::tell(const std::string& failure) const noexcept {
  // The last place a failure of the log can go: one that fails too is past telling.
  try {
    args_.traceFailure(failure);
  } catch (...) {
  }
}

void ProgramLog::add(LogReport report) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (writer_.get_id() == std::this_thread::get_id()) return;
  if (waiting_.size() >= args_.capacity) {
    ++dropped_;
    return;
  }
  waiting_.push_back(std::move(report));
  if (!writing_) startWriter();
  wake_.notify_one();
}

// Under the lock. Without a thread the report waits, and the next one tries again.
void ProgramLog::startWriter() {
  if (writer_.joinable()) writer_.join();  // one that has ended: it takes the lock no more
  try {
    writer_ = std::thread([this] { write(); });
    writing_ = true;
  } catch (const std::system_error& error) {
    tell(std::string("starting the log's writer: ") + error.what());
  }
}

std::vector<std::string> ProgramLog::linesOf(std::vector<LogReport> reports, std::size_t dropped) const {
  if (dropped > 0)
    reports.push_back(
        {.kind = LogKind::Trace,
         .text = "keeping up with the log",
         .reason = std::to_string(dropped) + " reports came while the queue was full and were left out"});
  std::vector<std::string> lines;
  lines.reserve(reports.size());
  for (const LogReport& report : reports) lines.push_back(LogLine(report, place_->ownFolders));
  return lines;
}

void ProgramLog::findPlace() {
  place_.emplace();
  try {
    place_ = args_.findPlace();
    if (place_->folder.empty()) throw Error("no folder is known for it");
    file_.emplace(args_.files, place_->folder);
  } catch (const std::exception& error) {
    tell(std::string("finding the log's folder: ") + error.what() + "; nothing is logged");
  }
}

void ProgramLog::write() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_until(lock, made_ + args_.firstWrite, [this] { return ending_; });
  }
  if (!place_) findPlace();
  for (;;) {
    std::vector<LogReport> reports;
    std::size_t dropped = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait_for(lock, args_.linger, [this] { return ending_ || !waiting_.empty() || dropped_ > 0; });
      if (waiting_.empty() && dropped_ == 0) {
        writing_ = false;  // nothing came, or the log ends
        return;
      }
      reports.swap(waiting_);
      dropped = std::exchange(dropped_, 0);
    }
    if (!file_) continue;
    try {
      file_->append(linesOf(std::move(reports), dropped));
    } catch (const std::exception& error) {
      tell(std::string("writing the log: ") + error.what());
    }
  }
}

}  // namespace vandrel
