#include "session/ImportQuestionText.h"

#include "text/CountOf.h"
#include "text/VisibleMarks.h"

namespace vandrel {
namespace {

const char* whereItCameFrom(Provenance provenance) {
  switch (provenance) {
    case Provenance::Downloaded:
      return "was saved from the Internet";
    case Provenance::UnreadableMark:
      return "carries a mark of a download that cannot be read";
    case Provenance::HiddenByName:
      return "is named in a form that can hide where it lies";
    case Provenance::OnTheNetwork:
      return "lies on another computer";
    case Provenance::UntrustedZone:
      return "lies outside this computer and the local intranet";
    case Provenance::UnknownZone:
      return "lies where Windows cannot tell its security zone";
    case Provenance::ThisComputer:
      break;
  }
  return "lies on this computer";
}

std::string listedCount(std::size_t listed, std::size_t shown) {
  if (listed == 0) return "None of the targets it adds opens a program, a script or an address.";
  if (listed == 1) return "Of the targets it adds, 1 opens a program, a script or an address:";
  std::string text =
      "Of the targets it adds, " + std::to_string(listed) + " open programs, scripts or addresses";
  if (shown < listed)
    return text + ", more than can be listed here; the first " + std::to_string(shown) + ":";
  return text + ":";
}

}  // namespace

std::string ImportQuestionEntry(const std::vector<std::string>& words, std::string_view path,
                                std::string_view param) {
  std::string entry;
  for (const std::string& word : words) entry += (entry.empty() ? "" : ", ") + WithInvisiblesMarked(word);
  entry += " -> " + WithInvisiblesMarked(path);
  if (!param.empty()) entry += " " + WithInvisiblesMarked(param);
  return entry;
}

namespace {

std::vector<std::string> WithTheRestCounted(std::vector<std::string> entries, std::size_t listed) {
  if (entries.size() < listed) entries.push_back("and " + std::to_string(listed - entries.size()) + " more");
  return entries;
}

}  // namespace

RiskQuestion LauncherImportQuestionText(const std::string& path, const std::string& kind,
                                        Provenance provenance, std::size_t words, std::size_t listed,
                                        std::vector<std::string> entries) {
  std::string text = "The file \"" + WithInvisiblesMarked(path) + "\" holds " + kind + ".";
  if (provenance != Provenance::ThisComputer)
    text += std::string(" It ") + whereItCameFrom(provenance) +
            ". Import it only if you trust where it came from.";
  text += "\n\nIt adds " + CountOf(words, "command word", "command words") + ", with these targets:";
  return {std::move(text), WithTheRestCounted(std::move(entries), listed), "Import them?"};
}

RiskQuestion ImportQuestionText(const std::string& path, Provenance provenance, std::size_t groups,
                                std::size_t words, std::size_t listed, std::vector<std::string> entries) {
  std::string text =
      "The command file \"" + WithInvisiblesMarked(path) + "\" " + whereItCameFrom(provenance) +
      ". Import it only if you trust where it came from.\n\nIt holds " + CountOf(groups, "group", "groups") +
      " and adds " + CountOf(words, "command word", "command words") + ". " +
      listedCount(listed, entries.size());
  return {std::move(text), WithTheRestCounted(std::move(entries), listed), "Import it?"};
}

}  // namespace vandrel
