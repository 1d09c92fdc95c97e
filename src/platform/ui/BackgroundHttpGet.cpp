#include "platform/ui/BackgroundHttpGet.h"

#include <mutex>
#include <utility>

#include "platform/ui/OwnMessage.h"
#include "platform/win32/DebugTrace.h"
#include "platform/win32/WinHttpGet.h"

namespace vandrel::ui {

struct BackgroundHttpGet::Job {
  std::mutex lock;
  std::uintptr_t number = 0;           // of the request that runs or ran last
  std::optional<HttpOutcome> outcome;  // set by its worker when it ends
};

namespace {

struct Work {
  std::shared_ptr<BackgroundHttpGet::Job> job;
  std::uintptr_t number;
  HWND window;
  UINT message;
  HttpRequest request;
};

// Whatever goes wrong in here, memory included, is a failed request: nothing may end the program.
HttpOutcome Ask(const HttpRequest& request) {
  try {
    return win32::WinHttpGet(request);
  } catch (...) {
    win32::traceFailure(L"WinHttpGet(exception)", ERROR_INTERNAL_ERROR);
    return std::nullopt;
  }
}

DWORD WINAPI RunWork(void* parameter) {
  std::unique_ptr<Work> work(static_cast<Work*>(parameter));
  HttpOutcome outcome = Ask(work->request);
  {
    std::lock_guard<std::mutex> guard(work->job->lock);
    if (work->job->number == work->number) work->job->outcome = std::move(outcome);
  }
  if (!PostOwnMessage(work->window, work->message, static_cast<WPARAM>(work->number)))
    win32::traceFailure(L"PostMessageW(update outcome)", GetLastError());  // the program is ending
  return 0;
}

}  // namespace

BackgroundHttpGet::BackgroundHttpGet() : job_(std::make_shared<Job>()) {}

bool BackgroundHttpGet::start(HWND window, UINT message, HttpRequest request) {
  if (running_) return false;
  std::uintptr_t number;
  {
    std::lock_guard<std::mutex> guard(job_->lock);
    // Never 0, the number a message posted without thought would carry.
    number = ++job_->number == 0 ? ++job_->number : job_->number;
    job_->outcome.reset();
  }
  auto work = std::make_unique<Work>(Work{job_, number, window, message, std::move(request)});
  HANDLE thread = CreateThread(nullptr, 0, RunWork, work.get(), 0, nullptr);
  if (!thread) {
    win32::traceFailure(L"CreateThread", GetLastError());
    return false;
  }
  work.release();
  win32::traced(CloseHandle(thread), L"CloseHandle(thread)");
  running_ = true;
  return true;
}

std::optional<HttpOutcome> BackgroundHttpGet::finish(WPARAM wParam) {
  if (!running_) return std::nullopt;
  std::lock_guard<std::mutex> guard(job_->lock);
  if (static_cast<std::uintptr_t>(wParam) != job_->number || !job_->outcome) return std::nullopt;
  running_ = false;
  return std::exchange(job_->outcome, std::nullopt);
}

}  // namespace vandrel::ui
