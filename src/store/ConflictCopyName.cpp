#include "store/ConflictCopyName.h"

#include <algorithm>
#include <array>
#include <string>

#include "text/AsciiCase.h"

namespace vandrel::store {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `text` is exactly `count` digits.
bool isDigits(std::string_view text, std::size_t count) {
  return text.size() == count && std::all_of(text.begin(), text.end(), isDigit);
}

bool startsWith(std::string_view text, std::string_view prefix) {
  return startsWithIgnoreAsciiCase(text, prefix);
}

bool containsIgnoringCase(std::string_view text, std::string_view part) {
  const std::string folded = foldAsciiCase(text);
  return folded.find(foldAsciiCase(part)) != std::string::npos;
}

// What lies between the stem and the extension.
using Form = bool (*)(std::string_view middle);

bool isSyncthingCopy(std::string_view middle) {
  // ".sync-conflict-" YYYYMMDD "-" HHMMSS "-" device
  constexpr std::string_view kMark = ".sync-conflict-";
  if (!startsWith(middle, kMark)) return false;
  middle.remove_prefix(kMark.size());
  if (middle.size() < 17 || !isDigits(middle.substr(0, 8), 8) || middle[8] != '-' ||
      !isDigits(middle.substr(9, 6), 6) || middle[15] != '-')
    return false;
  const std::string_view device = middle.substr(16);
  return !device.empty() &&
         std::all_of(device.begin(), device.end(), [](char c) { return isAsciiLetter(c) || isDigit(c); });
}

// " (" ... ")" whose inside names a conflicted copy: Dropbox puts the owner's name before the words,
// Nextcloud and ownCloud the moment after them.
bool isConflictedCopyInParentheses(std::string_view middle) {
  return middle.size() > 3 && middle.substr(0, 2) == " (" && middle.back() == ')' &&
         containsIgnoringCase(middle, "conflicted copy");
}

bool isDropboxCopy(std::string_view middle) {
  return isConflictedCopyInParentheses(middle) && containsIgnoringCase(middle, "'s conflicted copy");
}

bool isNextcloudCopy(std::string_view middle) {
  if (startsWith(middle, " (conflicted copy ")) return isConflictedCopyInParentheses(middle);
  // The older form: "_conflict-" YYYYMMDD "-" HHMMSS
  constexpr std::string_view kMark = "_conflict-";
  if (!startsWith(middle, kMark)) return false;
  middle.remove_prefix(kMark.size());
  return middle.size() == 15 && isDigits(middle.substr(0, 8), 8) && middle[8] == '-' &&
         isDigits(middle.substr(9), 6);
}

bool isOneDriveCopy(std::string_view middle) {
  if (middle.size() < 2 || middle.size() > 16 || middle.front() != '-') return false;
  middle.remove_prefix(1);
  return std::all_of(middle.begin(), middle.end(),
                     [](char c) { return isAsciiLetter(c) || isDigit(c) || c == '-'; });
}

bool isResilioCopy(std::string_view middle) {
  constexpr std::string_view kMark = ".Conflict";
  if (!startsWith(middle, kMark)) return false;
  while (startsWith(middle, kMark)) {
    middle.remove_prefix(kMark.size());
    // A number, straight after the word or after one space.
    if (!middle.empty() && middle.front() == ' ') middle.remove_prefix(1);
    while (!middle.empty() && isDigit(middle.front())) middle.remove_prefix(1);
  }
  return middle.empty();
}

struct Engine {
  std::string_view name;
  Form form;
};

constexpr std::array kEngines{
    Engine{"Syncthing", isSyncthingCopy}, Engine{"Dropbox", isDropboxCopy},
    Engine{"Nextcloud", isNextcloudCopy}, Engine{"OneDrive", isOneDriveCopy},
    Engine{"Resilio", isResilioCopy},
};

}  // namespace

std::optional<std::string_view> ConflictCopyEngine(std::string_view candidate, std::string_view fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::string_view stem = fileName.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : fileName.substr(dot);
  if (candidate.size() <= fileName.size() || !startsWith(candidate, stem) ||
      !equalsIgnoreAsciiCase(candidate.substr(candidate.size() - extension.size()), extension))
    return std::nullopt;
  const std::string_view middle =
      candidate.substr(stem.size(), candidate.size() - stem.size() - extension.size());
  for (const Engine& engine : kEngines)
    if (engine.form(middle)) return engine.name;
  return std::nullopt;
}

}  // namespace vandrel::store
