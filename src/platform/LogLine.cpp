#include "platform/LogLine.h"

#include <cstdio>
#include <string_view>

#include "platform/LoggedText.h"
#include "text/Utf8Text.h"

namespace vandrel {
namespace {

std::string_view KindName(LogKind kind) {
  switch (kind) {
    case LogKind::Start:
      return "started";
    case LogKind::Trace:
      return "trace";
    case LogKind::StartupStep:
      return "start-up";
    case LogKind::ErrorBox:
      return "error box";
    case LogKind::MessageBox:
      return "message box";
  }
  return "event";
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

// On one line, and no longer than a line may be.
std::string OneLine(std::string_view text) {
  text = Utf8Prefix(text, kLongestLoggedText);
  std::string line;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!IsControl(text[at])) {
      line += text[at];
    } else if (at == 0 || !IsControl(text[at - 1])) {
      line += ' ';
    }
  }
  return line;
}

// Win32 error codes in decimal, as the system's documentation lists them; HRESULTs in hexadecimal.
std::string CodeText(unsigned long code) {
  char text[32];
  std::snprintf(text, sizeof text, code >= 0x80000000ul ? " [error 0x%08lX]" : " [error %lu]", code);
  return text;
}

}  // namespace

std::string UtcTimestamp(std::chrono::system_clock::time_point at) {
  using namespace std::chrono;
  const auto day = floor<days>(at);
  const year_month_day date(day);
  const hh_mm_ss time(floor<milliseconds>(at - day));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
  return text;
}

std::string LogLine(const LogReport& report, const std::vector<std::string>& ownFolders) {
  std::string line = UtcTimestamp(report.at) + ' ' + std::string(KindName(report.kind)) + ": ";
  line += OneLine(LoggedText(report.text, ownFolders));
  if (report.kind == LogKind::Trace) {
    if (!report.subject.empty()) line += ' ' + OneLine(LoggedPath(report.subject, ownFolders));
    line += " failed: " + OneLine(LoggedText(report.reason, ownFolders));
  }
  if (report.systemCode != 0) line += CodeText(report.systemCode);
  return line + "\r\n";
}

}  // namespace vandrel
