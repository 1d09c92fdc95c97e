#include "session/window/CommandFileImports.h"

#include <atomic>
#include <exception>
#include <utility>

#include "platform/EnvironmentExpansion.h"
#include "platform/Error.h"
#include "platform/ui/OwnMessage.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/SystemMessage.h"
#include "platform/win32/Utf16.h"
#include "store/PathChecks.h"

namespace vandrel {
namespace {

// Short enough that a message waiting behind a slice is answered at once, long enough that a large file
// is not imported one group a message.
constexpr auto kSlice = std::chrono::milliseconds(5);

}  // namespace

struct CommandFileImports::Job {
  Job(std::string path, ImportSource source) : import(std::move(path), source) {}
  CommandFileImport import;
  // Written by the worker before it sets `workerDone`.
  std::exception_ptr workerError;
  std::atomic<bool> workerDone{false};
  // Set as the program closes: the worker probes no further path, so that it is done with the file
  // system by the time that goes.
  std::atomic<bool> stopped{false};
};

namespace {

struct WorkerStart {
  std::shared_ptr<void> keepAlive;  // the job, for as long as the worker needs it
  CommandFileImport& import;
  std::exception_ptr& error;
  std::atomic<bool>& done;
  const std::atomic<bool>& stopped;
  std::shared_ptr<FileSystem> files;
  std::shared_ptr<FileOrigin> origin;
  std::shared_ptr<Environment> environment;
  HWND window;
  UINT message;
  WPARAM serial;
};

DWORD WINAPI RunWorkerStage(void* parameter) {
  std::unique_ptr<WorkerStart> start(static_cast<WorkerStart*>(parameter));
  try {
    if (start->import.stage() == CommandFileImport::Stage::Read)
      start->import.read(*start->files, *start->origin, win32::ansiToUtf8);
    else
      start->import.checkPaths([&start](const std::string& path) {
        return !start->stopped.load(std::memory_order_relaxed) &&
               store::PathValid(*start->files, ExpandEnvironmentVariables(path, *start->environment));
      });
  } catch (...) {
    start->error = std::current_exception();
  }
  start->done.store(true, std::memory_order_release);
  if (!ui::PostOwnMessage(start->window, start->message, start->serial))
    win32::traceFailure(L"PostMessageW(import stage done)", GetLastError());  // the program is ending
  return 0;
}

}  // namespace

CommandFileImports::CommandFileImports(const ui::Window& owner, UINT message, UINT_PTR timerId,
                                       CommandFileImportServices services)
    : owner_(owner), message_(message), sliceTimer_(owner, timerId), services_(services) {}

void CommandFileImports::add(std::string path, ImportSource source) {
  waiting_.emplace_back(std::move(path), source);
  startNext();
}

void CommandFileImports::startNext() {
  if (job_ || asking_ || waiting_.empty()) return;
  job_ = std::make_shared<Job>(std::move(waiting_.front().first), waiting_.front().second);
  waiting_.pop_front();
  ++serial_;
  advance();
}

void CommandFileImports::advance() {
  try {
    while (job_) {
      CommandFileImport& import = job_->import;
      if (std::exception_ptr error = std::exchange(job_->workerError, nullptr)) std::rethrow_exception(error);
      switch (import.stage()) {
        case CommandFileImport::Stage::Read:
        case CommandFileImport::Stage::CheckPaths:
          startWorker();
          return;
        case CommandFileImport::Stage::DropBound:
          import.dropBound(services_.store, std::chrono::steady_clock::now() + kSlice);
          if (import.stage() == CommandFileImport::Stage::DropBound) return scheduleSlice();
          break;
        case CommandFileImport::Stage::Ask: {
          const std::shared_ptr<Job> asking = job_;
          asking_ = true;
          bool importIt = false;
          try {
            importIt = services_.dialogs.confirmRisk(import.question());
          } catch (...) {
            asking_ = false;
            throw;
          }
          asking_ = false;
          if (job_ != asking) return startNext();  // stopped while the question was open
          import.answer(importIt);
          break;
        }
        case CommandFileImport::Stage::Apply:
          import.apply(services_.store, std::chrono::steady_clock::now() + kSlice);
          if (import.stage() == CommandFileImport::Stage::Apply) return scheduleSlice();
          break;
        case CommandFileImport::Stage::Done: {
          const std::shared_ptr<Job> done = std::exchange(job_, nullptr);
          if (std::optional<std::string> message = done->import.finish(services_.store, services_.window))
            services_.dialogs.showPlain(*message);
          startNext();
          return;
        }
      }
    }
  } catch (...) {
    if (const std::shared_ptr<Job> failed = std::exchange(job_, nullptr))
      failed->import.abandon(services_.store);
    // The next file once the error has been told.
    if (!waiting_.empty() && !ui::PostOwnMessage(owner_.hwnd(), message_, 0))
      win32::traceFailure(L"PostMessageW(next import)", GetLastError());
    throw;
  }
}

void CommandFileImports::startWorker() {
  auto start = std::make_unique<WorkerStart>(
      WorkerStart{job_, job_->import, job_->workerError, job_->workerDone, job_->stopped, services_.files,
                  services_.origin, services_.environment, owner_.hwnd(), message_, serial_});
  job_->workerDone.store(false, std::memory_order_relaxed);
  HANDLE thread = CreateThread(nullptr, 0, RunWorkerStage, start.get(), 0, nullptr);
  if (!thread) throw Error("Cannot import the command file: " + win32::systemMessage(GetLastError()));
  start.release();
  win32::traced(CloseHandle(thread), L"CloseHandle(import thread)");
  workerRunning_ = true;
}

void CommandFileImports::scheduleSlice() {
  // Posted messages come before input and painting: with either waiting, the next slice waits for a
  // timer tick, which comes after them.
  if (HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT)) != 0) {
    sliceTimer_.start(USER_TIMER_MINIMUM);
    return;
  }
  if (!ui::PostOwnMessage(owner_.hwnd(), message_, serial_)) {
    win32::traceFailure(L"PostMessageW(import slice)", GetLastError());
    sliceTimer_.start(USER_TIMER_MINIMUM);
  }
}

bool CommandFileImports::handleMessage(UINT message, WPARAM wParam, LPARAM) {
  const bool tick = message == WM_TIMER && sliceTimer_.ticked(wParam);
  if (!tick && message != message_) return false;
  // The question's box dispatches messages while it is open: only its answer moves the import on.
  if (asking_) return true;
  if (tick) {
    sliceTimer_.stop();
  } else if (wParam == 0) {  // after an error: the queue goes on
    startNext();
    return true;
  } else if (!job_ || wParam != serial_) {  // of a job stopped meanwhile
    return true;
  } else if (workerRunning_) {  // a slice is never asked for while a worker stage runs
    if (!job_->workerDone.load(std::memory_order_acquire)) return true;
    workerRunning_ = false;
  }
  advance();
  return true;
}

void CommandFileImports::stop() {
  waiting_.clear();
  sliceTimer_.stop();
  const std::shared_ptr<Job> stopped = std::exchange(job_, nullptr);
  if (stopped) stopped->stopped.store(true, std::memory_order_relaxed);
  // A worker stage has applied nothing, and its import is the worker's until it ends.
  if (stopped && !std::exchange(workerRunning_, false)) stopped->import.abandon(services_.store);
}

}  // namespace vandrel
