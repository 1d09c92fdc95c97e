#include "platform/LoggedText.h"

#include <algorithm>

#include "platform/LogFile.h"
#include "platform/TemporaryName.h"
#include "text/AsciiCase.h"

namespace vandrel {
namespace {

constexpr std::size_t npos = std::string_view::npos;

// With forward slashes as backslashes and the system's long-path prefix left out, so that the forms the
// program's calls use compare alike.
std::string Comparable(std::string_view path) {
  std::string comparable = foldAsciiCase(path);
  std::replace(comparable.begin(), comparable.end(), '/', '\\');
  if (comparable.starts_with("\\\\?\\") && !comparable.starts_with("\\\\?\\unc\\")) comparable.erase(0, 4);
  return comparable;
}

bool ClimbsOut(std::string_view rest) {
  return rest == ".." || rest.starts_with("..\\") || rest.find("\\..\\") != npos || rest.ends_with("\\..");
}

bool InOwnFolder(std::string_view path, const std::vector<std::string>& ownFolders) {
  const std::string comparable = Comparable(path);
  return std::any_of(ownFolders.begin(), ownFolders.end(), [&](const std::string& folder) {
    const std::string own = Comparable(folder);
    if (own.empty()) return false;
    if (comparable + '\\' == own) return true;
    return comparable.starts_with(own) && !ClimbsOut(std::string_view(comparable).substr(own.size()));
  });
}

// commands.xml and notes.txt with what the program keeps beside them (the backup, the lock, the
// temporary copy of a save and a damaged file kept), the log's two files, and the schema.
bool IsOwnFileName(std::string_view name) {
  const std::string folded = foldAsciiCase(name);
  for (const std::string family : {"commands.xml", "notes.txt"}) {
    if (folded == family || folded == family + ".bak" || folded == family + ".lock" ||
        folded.starts_with(family + ".damaged-") || IsTemporaryNameOf(name, family))
      return true;
  }
  return folded == "structure.xsd" || folded == foldAsciiCase(kLogFileName) ||
         folded == foldAsciiCase(kOldLogFileName);
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

bool MayOpenValue(std::string_view text, std::size_t at) {
  return at == 0 || std::string_view(" \t\r\n([{:=,;").find(text[at - 1]) != npos;
}

bool MayCloseValue(std::string_view text, std::size_t at) {
  return at + 1 == text.size() || std::string_view(" \t\r\n.,;:)]}!?").find(text[at + 1]) != npos;
}

// The quote that ends the value opened at `open`; npos when none does.
std::size_t ClosingQuote(std::string_view text, std::size_t open) {
  std::size_t closing = npos;
  for (std::size_t at = open + 1; at < text.size(); ++at) {
    if (!IsQuote(text[at])) continue;
    if (text[at] == text[open] && MayCloseValue(text, at))
      closing = at;
    else if (closing != npos && MayOpenValue(text, at))
      break;
  }
  return closing;
}

}  // namespace

std::string LoggedPath(std::string_view path, const std::vector<std::string>& ownFolders) {
  if (path.empty()) return {};
  if (InOwnFolder(path, ownFolders)) return std::string(path);
  const std::size_t folderEnd = path.find_last_of("\\/");
  const std::string_view name = folderEnd == npos ? path : path.substr(folderEnd + 1);
  if (!IsOwnFileName(name)) return std::string(kWithheld);
  return folderEnd == npos ? std::string(name) : std::string(kWithheld) + '\\' + std::string(name);
}

std::string LoggedText(std::string_view text, const std::vector<std::string>& ownFolders) {
  std::string logged;
  std::size_t at = 0;
  while (at < text.size()) {
    if (!IsQuote(text[at]) || !MayOpenValue(text, at)) {
      logged += text[at++];
      continue;
    }
    const std::size_t closing = ClosingQuote(text, at);
    const std::size_t valueEnd = closing == npos ? text.size() : closing;
    logged += text[at];
    logged += LoggedPath(text.substr(at + 1, valueEnd - at - 1), ownFolders);
    if (closing != npos) logged += text[closing];
    at = valueEnd + 1;
  }
  return logged;
}

}  // namespace vandrel
