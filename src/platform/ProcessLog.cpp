#include "platform/ProcessLog.h"

#include <mutex>
#include <new>

namespace vandrel {
namespace {

struct Installation {
  std::mutex mutex;
  ProgramLog* log = nullptr;
};

// Never destroyed: a thread left to end alone may still report while the process's statics go.
Installation& TheInstallation() {
  static Installation* installation = new Installation;
  return *installation;
}

}  // namespace

void ReportToLog(LogReport report) {
  Installation& installation = TheInstallation();
  const std::lock_guard<std::mutex> lock(installation.mutex);
  if (!installation.log) return;
  // A trace may come from a destructor: with no memory left to queue it, the report is lost to the log
  // alone, the debugger output having it.
  try {
    installation.log->add(std::move(report));
  } catch (const std::bad_alloc&) {
  }
}

InstalledLog::InstalledLog(ProgramLog& log) {
  Installation& installation = TheInstallation();
  const std::lock_guard<std::mutex> lock(installation.mutex);
  installation.log = &log;
}

InstalledLog::~InstalledLog() {
  Installation& installation = TheInstallation();
  const std::lock_guard<std::mutex> lock(installation.mutex);
  installation.log = nullptr;
}

}  // namespace vandrel
