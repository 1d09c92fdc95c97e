#include "session/DownloadMark.h"

#include <algorithm>
#include <string>

#include "text/AsciiCase.h"
#include "text/LineReader.h"

namespace vandrel {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

// The mark's names and values are ASCII: a UTF-16 text keeps its low bytes.
std::string narrowed(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) return std::string(text.substr(3));
  if (!text.starts_with("\xFF\xFE")) return std::string(text);
  std::string narrow;
  for (std::size_t i = 2; i + 1 < text.size(); i += 2) narrow += text[i + 1] == '\0' ? text[i] : '?';
  return narrow;
}

// Decimal digits alone, as the system reads a zone number, leading zeros and all: 0 is this computer, 1
// the local intranet.
bool namesClearingZone(std::string_view value) {
  if (value.empty() || value.find_first_not_of("0123456789") != std::string_view::npos) return false;
  const std::string_view number = value.substr(std::min(value.find_first_not_of('0'), value.size() - 1));
  return number == "0" || number == "1";
}

}  // namespace

bool MarkClearsFile(std::string_view zoneIdentifier) {
  const std::string text = narrowed(zoneIdentifier);
  bool inZoneTransfer = false;
  bool cleared = false;
  for (LineReader lines(text); std::optional<std::string_view> raw = lines.next();) {
    const std::string_view line = trimBlanks(*raw);
    if (line.starts_with('[')) {
      inZoneTransfer = line.ends_with(']') &&
                       equalsIgnoreAsciiCase(trimBlanks(line.substr(1, line.size() - 2)), "ZoneTransfer");
      continue;
    }
    const std::size_t equals = line.find('=');
    if (!inZoneTransfer || equals == std::string_view::npos) continue;
    if (!equalsIgnoreAsciiCase(trimBlanks(line.substr(0, equals)), "ZoneId")) continue;
    if (!namesClearingZone(trimBlanks(line.substr(equals + 1)))) return false;
    cleared = true;
  }
  return cleared;
}

DownloadMark DownloadMarkOf(const StreamReading& mark) {
  switch (mark.outcome) {
    case StreamReading::Outcome::Absent:
      return DownloadMark::None;
    case StreamReading::Outcome::Read:
      return MarkClearsFile(mark.bytes) ? DownloadMark::None : DownloadMark::Download;
    case StreamReading::Outcome::TooLarge:
    case StreamReading::Outcome::Unreadable:
      break;
  }
  return DownloadMark::Unreadable;
}

}  // namespace vandrel
