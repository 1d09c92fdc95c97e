#include "platform/ProgramLog.h"

#include <exception>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/Error.h"
#include "platform/LogFile.h"
#include "platform/LogLine.h"

namespace vandrel {

ProgramLog::ProgramLog(ProgramLogArgs args) : args_(std::move(args)) {}

void ProgramLog::tell(const std::string& failure) const noexcept {
  // The last place a failure of the log can go: one that fails too is past telling.
  try {
    args_.traceFailure(failure);
  } catch (...) {
  }
}

ProgramLog::~ProgramLog() {
  writer_.request_stop();
  if (writer_.joinable()) writer_.join();
}

void ProgramLog::add(LogReport report) {
  const std::lock_guard<std::mutex> lock(mutex_);
  if (writer_.get_id() == std::this_thread::get_id()) return;
  if (waiting_.size() >= args_.capacity) {
    ++dropped_;
    return;
  }
  waiting_.push_back(std::move(report));
  if (!writer_.joinable()) {
    // Without a thread the report waits, and the next one tries again.
    try {
      writer_ = std::jthread([this](std::stop_token stopping) { write(stopping); });
    } catch (const std::system_error& error) {
      tell(std::string("starting the log's writer: ") + error.what());
      return;
    }
  }
  wake_.notify_one();
}

std::vector<std::string> ProgramLog::linesOf(std::vector<LogReport> reports, std::size_t dropped,
                                             const LogPlace& place) const {
  if (dropped > 0)
    reports.push_back(
        {.kind = LogKind::Trace,
         .text = "keeping up with the log",
         .reason = std::to_string(dropped) + " reports came while the queue was full and were left out"});
  std::vector<std::string> lines;
  lines.reserve(reports.size());
  for (const LogReport& report : reports) lines.push_back(LogLine(report, place.ownFolders));
  return lines;
}

void ProgramLog::write(std::stop_token stopping) {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_until(lock, stopping, made_ + args_.firstWrite, [] { return false; });
  }
  std::optional<LogPlace> place;
  std::optional<LogFile> file;
  try {
    place = args_.findPlace();
    if (place->folder.empty()) throw Error("no folder is known for it");
    file.emplace(args_.files, place->folder);
  } catch (const std::exception& error) {
    tell(std::string("finding the log's folder: ") + error.what() + "; nothing is logged");
  }
  for (;;) {
    std::vector<LogReport> reports;
    std::size_t dropped = 0;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, stopping, [this] { return !waiting_.empty() || dropped_ > 0; });
      if (waiting_.empty() && dropped_ == 0) return;
      reports.swap(waiting_);
      dropped = std::exchange(dropped_, 0);
    }
    if (!file) continue;
    try {
      file->append(linesOf(std::move(reports), dropped, *place));
    } catch (const std::exception& error) {
      tell(std::string("writing the log: ") + error.what());
    }
  }
}

}  // namespace vandrel
