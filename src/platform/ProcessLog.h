#pragma once
// The program's one log, which its traces and boxes reach from wherever they are made: the ProgramLog
// installed for the run. Before it is installed and once it is gone, a report goes nowhere.

#include "platform/LogReport.h"
#include "platform/ProgramLog.h"

namespace vandrel {

// From any thread; never raises.
void ReportToLog(LogReport report);

// `log` takes the reports for as long as this lives; it must outlive this.
class InstalledLog {
 public:
  explicit InstalledLog(ProgramLog& log);
  InstalledLog(const InstalledLog&) = delete;
  InstalledLog& operator=(const InstalledLog&) = delete;
  ~InstalledLog();
};

}  // namespace vandrel
