#pragma once
// One event for the log a user can send: the program's start, a failure it traced, a step of the
// start-up trace, or a box it showed. What of it reaches the file is LogLine's to decide.

#include <chrono>
#include <string>

namespace vandrel {

enum class LogKind {
  Start,        // `text`: the program and its version
  Trace,        // `text`: the call that failed and what it was for, never a value
  StartupStep,  // `text`: the step and its times
  ErrorBox,     // `text`: as the box shows it, which may hold what the user typed or copied
  MessageBox,   // the same, for a plain box: a result or a refusal
};

struct LogReport {
  LogKind kind = LogKind::Trace;
  std::string text = {};
  std::string reason = {};       // a trace's reason, in the system's words or the program's own
  std::string subject = {};      // a trace's path; empty for none
  unsigned long systemCode = 0;  // a trace's error code; 0 for none
  std::chrono::system_clock::time_point at = std::chrono::system_clock::now();
};

}  // namespace vandrel
