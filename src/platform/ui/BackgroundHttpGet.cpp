#include "platform/ui/BackgroundHttpGet.h"

#include <memory>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/WinHttpGet.h"

namespace vandrel::ui {
namespace {

struct Job {
  HWND window;
  UINT message;
  HttpRequest request;
};

DWORD WINAPI RunJob(void* parameter) {
  std::unique_ptr<Job> job(static_cast<Job*>(parameter));
  auto outcome = std::make_unique<HttpOutcome>(win32::WinHttpGet(job->request));
  if (PostMessageW(job->window, job->message, 0, reinterpret_cast<LPARAM>(outcome.get())))
    outcome.release();
  else
    win32::traceFailure(L"PostMessageW(update outcome)", GetLastError());  // the program is ending
  return 0;
}

}  // namespace

bool BackgroundHttpGet::start(HWND window, UINT message, HttpRequest request) {
  if (running_) return false;
  auto job = std::make_unique<Job>(Job{window, message, std::move(request)});
  HANDLE thread = CreateThread(nullptr, 0, RunJob, job.get(), 0, nullptr);
  if (!thread) {
    win32::traceFailure(L"CreateThread", GetLastError());
    return false;
  }
  job.release();
  win32::traced(CloseHandle(thread), L"CloseHandle(thread)");
  running_ = true;
  return true;
}

HttpOutcome BackgroundHttpGet::finish(LPARAM lParam) {
  running_ = false;
  std::unique_ptr<HttpOutcome> outcome(reinterpret_cast<HttpOutcome*>(lParam));
  return std::move(*outcome);
}

}  // namespace vandrel::ui
