#include "store/ShortcutMerge.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "store/CommandsFileFormat.h"
#include "store/ShortcutRecord.h"
#include "text/AsciiCase.h"

namespace vandrel::store {
namespace {

struct Entry {
  std::string path;
  std::string param;
  std::vector<std::string> words;
  bool operator==(const Entry&) const = default;
};
using Entries = std::vector<Entry>;

Entries EntriesOf(xml::Document& document) {
  Entries entries;
  for (xml::Node* child = document.root()->firstChild(); child; child = child->nextSibling()) {
    if (!ShortcutRecord::isRecord(*child)) continue;
    const ShortcutRecord record(document, *child);
    Entry& entry = entries.emplace_back(Entry{std::string(record.path()), std::string(record.param()), {}});
    record.forEachWord([&](std::string_view word) { entry.words.emplace_back(word); });
  }
  return entries;
}

std::string KeyOf(const Entry& entry) {
  return foldAsciiCase(entry.path) + '\0' + foldAsciiCase(entry.param);
}

bool HasWord(const Entry* entry, std::string_view word) {
  return entry && std::any_of(entry->words.begin(), entry->words.end(),
                              [&](const std::string& held) { return equalsIgnoreAsciiCase(held, word); });
}

bool SharesWord(const Entry& a, const Entry& b) {
  return std::any_of(a.words.begin(), a.words.end(),
                     [&](const std::string& word) { return HasWord(&b, word); });
}

// For each entry of `side`, the base entry it is: first by path and parameters, then, for one whose
// path or parameters changed, by a word they share.
std::vector<std::optional<std::size_t>> MatchToBase(const Entries& base, const Entries& side) {
  std::vector<std::optional<std::size_t>> match(side.size());
  std::vector<bool> taken(base.size(), false);
  const auto pass = [&](auto same) {
    for (std::size_t i = 0; i < side.size(); ++i)
      for (std::size_t j = 0; j < base.size() && !match[i]; ++j)
        if (!taken[j] && same(base[j], side[i])) {
          match[i] = j;
          taken[j] = true;
        }
  };
  pass([](const Entry& b, const Entry& s) { return KeyOf(b) == KeyOf(s); });
  pass([](const Entry& b, const Entry& s) { return SharesWord(b, s); });
  return match;
}

// Where a kept word comes from, the earliest binding first.
enum class Origin { Base, Earlier, Later };

struct Merged {
  Entry entry;
  std::vector<Origin> origins;  // one for each word
  const Entry* earlier = nullptr;
  const Entry* later = nullptr;
};

void AddWord(Merged& merged, const std::string& word, Origin origin) {
  if (HasWord(&merged.entry, word)) return;
  merged.entry.words.push_back(word);
  merged.origins.push_back(origin);
}

Origin OriginOf(const Entry* base, const std::string& word, bool fromEarlier) {
  if (HasWord(base, word)) return Origin::Base;
  return fromEarlier ? Origin::Earlier : Origin::Later;
}

class Merge {
 public:
  Merge(const Entries& base, const Entries& earlier, const Entries& later, bool fileIsLater)
      : base_(base), earlier_(earlier), later_(later), fileIsLater_(fileIsLater) {}

  std::vector<Merged> run() {
    const auto earlierToBase = MatchToBase(base_, earlier_);
    const auto laterToBase = MatchToBase(base_, later_);
    earlierEntity_.assign(earlier_.size(), std::nullopt);
    laterEntity_.assign(later_.size(), std::nullopt);
    for (std::size_t j = 0; j < base_.size(); ++j) {
      const auto e = indexMatching(earlierToBase, j);
      const auto l = indexMatching(laterToBase, j);
      mergeWithBase(base_[j], e ? &earlier_[*e] : nullptr, l ? &later_[*l] : nullptr, e, l);
    }
    std::map<std::string, std::size_t> addedLater;  // by path and parameters
    for (std::size_t l = 0; l < later_.size(); ++l)
      if (!laterToBase[l]) {
        laterEntity_[l] = add(nullptr, nullptr, &later_[l]);
        addedLater.emplace(KeyOf(later_[l]), *laterEntity_[l]);
      }
    for (std::size_t e = 0; e < earlier_.size(); ++e) {
      if (earlierToBase[e]) continue;
      const auto same = addedLater.find(KeyOf(earlier_[e]));
      if (same == addedLater.end() || entities_[same->second].earlier) {
        earlierEntity_[e] = add(nullptr, &earlier_[e], nullptr);
        continue;
      }
      // Added on both sides: one shortcut with the words of both.
      Merged& both = entities_[same->second];
      both.earlier = &earlier_[e];
      for (const std::string& word : earlier_[e].words) AddWord(both, word, Origin::Earlier);
      earlierEntity_[e] = same->second;
    }
    std::vector<Merged> ordered = inOrder();
    giveEachWordOneShortcut(ordered);
    return ordered;
  }

  MergeReport& report() { return report_; }

 private:
  static std::optional<std::size_t> indexMatching(const std::vector<std::optional<std::size_t>>& match,
                                                  std::size_t baseIndex) {
    for (std::size_t i = 0; i < match.size(); ++i)
      if (match[i] == baseIndex) return i;
    return std::nullopt;
  }

  const Entry* fileSide(const Entry* earlier, const Entry* later) const {
    return fileIsLater_ ? later : earlier;
  }

  void mergeWithBase(const Entry& base, const Entry* earlier, const Entry* later,
                     std::optional<std::size_t> e, std::optional<std::size_t> l) {
    if (!earlier || !later) {
      const Entry* kept = earlier ? earlier : later;
      // Deleted on one side and untouched on the other: it stays deleted.
      if (!kept || *kept == base) {
        if (fileSide(earlier, later)) ++report_.shortcutsRemoved;
        return;
      }
    }
    const std::size_t index = add(&base, earlier, later);
    if (e) earlierEntity_[*e] = index;
    if (l) laterEntity_[*l] = index;
  }

  std::size_t add(const Entry* base, const Entry* earlier, const Entry* later) {
    Merged merged;
    merged.earlier = earlier;
    merged.later = later;
    const Entry& shown = later ? *later : *earlier;
    merged.entry.path = field(base, earlier, later, &Entry::path, "path");
    merged.entry.param = field(base, earlier, later, &Entry::param, "parameters");
    for (const std::string& word : shown.words) {
      const bool keep = !earlier || !later || HasWord(earlier, word) || !HasWord(base, word);
      if (keep) AddWord(merged, word, OriginOf(base, word, later == nullptr));
    }
    if (earlier && later)
      for (const std::string& word : earlier->words)
        if (!HasWord(base, word)) AddWord(merged, word, Origin::Earlier);
    entities_.push_back(std::move(merged));
    return entities_.size() - 1;
  }

  std::string field(const Entry* base, const Entry* earlier, const Entry* later, std::string Entry::*member,
                    const char* name) {
    if (!earlier) return later->*member;
    if (!later) return earlier->*member;
    const std::string& early = earlier->*member;
    const std::string& late = later->*member;
    if (!base || early == late || early == base->*member) return late;
    if (late == base->*member) return early;
    report_.clashes.push_back(std::string("The ") + name + " of the shortcut \"" + later->path +
                              "\" was changed on both machines: the later change \"" + late +
                              "\" is kept, the other was \"" + early + "\".");
    return late;
  }

  // The later side's shortcuts in its order, then the earlier side's that it lacks, in theirs.
  std::vector<Merged> inOrder() {
    std::vector<Merged> ordered;
    std::vector<bool> placed(entities_.size(), false);
    const auto place = [&](const std::optional<std::size_t>& index) {
      if (!index || placed[*index]) return;
      placed[*index] = true;
      ordered.push_back(entities_[*index]);
    };
    for (const auto& index : laterEntity_) place(index);
    for (const auto& index : earlierEntity_) place(index);
    return ordered;
  }

  void giveEachWordOneShortcut(std::vector<Merged>& ordered) {
    // The shortcut each word stays with: the earliest binding, then the first in order.
    std::map<std::string, std::pair<Origin, std::size_t>> owner;
    for (std::size_t i = 0; i < ordered.size(); ++i)
      for (std::size_t w = 0; w < ordered[i].entry.words.size(); ++w) {
        const auto [found, added] =
            owner.emplace(foldAsciiCase(ordered[i].entry.words[w]), std::pair(ordered[i].origins[w], i));
        if (!added && ordered[i].origins[w] < found->second.first) found->second = {ordered[i].origins[w], i};
      }
    for (std::size_t i = 0; i < ordered.size(); ++i) {
      Merged& merged = ordered[i];
      for (std::size_t w = 0; w < merged.entry.words.size();) {
        const std::size_t keeper = owner.at(foldAsciiCase(merged.entry.words[w])).second;
        if (keeper == i) {
          ++w;
          continue;
        }
        report_.clashes.push_back("The word \"" + merged.entry.words[w] + "\" was bound to \"" +
                                  ordered[keeper].entry.path + "\" on one machine and to \"" +
                                  merged.entry.path + "\" on the other: it stays with \"" +
                                  ordered[keeper].entry.path + "\".");
        merged.entry.words.erase(merged.entry.words.begin() + static_cast<std::ptrdiff_t>(w));
        merged.origins.erase(merged.origins.begin() + static_cast<std::ptrdiff_t>(w));
      }
    }
  }

  const Entries& base_;
  const Entries& earlier_;
  const Entries& later_;
  bool fileIsLater_;
  std::vector<Merged> entities_;
  std::vector<std::optional<std::size_t>> earlierEntity_;
  std::vector<std::optional<std::size_t>> laterEntity_;
  MergeReport report_;
};

void CountWhatTheFileGained(const std::vector<Merged>& merged, bool fileIsLater, MergeReport& report) {
  for (const Merged& m : merged) {
    const Entry* file = fileIsLater ? m.later : m.earlier;
    if (!file) {
      ++report.shortcutsAdded;
      continue;
    }
    for (const std::string& word : m.entry.words)
      if (!HasWord(file, word)) ++report.wordsAdded;
    for (const std::string& word : file->words)
      if (!HasWord(&m.entry, word)) ++report.wordsRemoved;
  }
}

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string BothCounts(std::size_t shortcuts, std::size_t words) {
  std::string text;
  if (shortcuts > 0) text = Counted(shortcuts, "shortcut", "shortcuts");
  if (shortcuts > 0 && words > 0) text += " and ";
  if (words > 0) text += Counted(words, "word", "words");
  return text;
}

}  // namespace

MergedCommands MergeCommands(const CommandsVersion& file, const CommandsVersion& copy,
                             const std::optional<std::string>& base) {
  const bool fileIsLater =
      std::tie(file.lastWriteTime, file.bytes) >= std::tie(copy.lastWriteTime, copy.bytes);
  const CommandsVersion& later = fileIsLater ? file : copy;
  const CommandsVersion& earlier = fileIsLater ? copy : file;
  xml::Document result = ParseCommandsFile("commands.xml", later.bytes);
  xml::Document earlierDocument = ParseCommandsFile("commands.xml", earlier.bytes);
  const Entries laterEntries = EntriesOf(result);
  const Entries earlierEntries = EntriesOf(earlierDocument);
  Entries baseEntries;
  if (base) {
    xml::Document baseDocument = ParseCommandsFile("commands.xml", *base);
    baseEntries = EntriesOf(baseDocument);
  }
  Merge merge(baseEntries, earlierEntries, laterEntries, fileIsLater);
  const std::vector<Merged> merged = merge.run();
  CountWhatTheFileGained(merged, fileIsLater, merge.report());

  // The later version's document, with its records replaced: what lies around them stays.
  xml::Node& root = *result.root();
  for (xml::Node* child = root.firstChild(); child;) {
    xml::Node* next = child->nextSibling();
    if (ShortcutRecord::isRecord(*child)) root.removeChild(*child);
    child = next;
  }
  for (const Merged& m : merged) {
    ShortcutRecord record = ShortcutRecord::append(result, m.entry.path, m.entry.param);
    for (const std::string& word : m.entry.words) record.appendWord(word);
  }
  return {std::move(result), std::move(merge.report())};
}

std::string MergeReportText(const MergeReport& report) {
  std::string text;
  if (report.shortcutsAdded + report.wordsAdded > 0)
    text = BothCounts(report.shortcutsAdded, report.wordsAdded) + " from another machine " +
           (report.shortcutsAdded + report.wordsAdded == 1 ? "was" : "were") + " merged.";
  if (report.shortcutsRemoved + report.wordsRemoved > 0) {
    if (!text.empty()) text += "\r\n";
    text += BothCounts(report.shortcutsRemoved, report.wordsRemoved) + " deleted on another machine " +
            (report.shortcutsRemoved + report.wordsRemoved == 1 ? "stays" : "stay") + " deleted.";
  }
  if (text.empty()) text = "The shortcuts of another machine were merged; none were new here.";
  for (const std::string& clash : report.clashes) text += "\r\n" + clash;
  return text;
}

}  // namespace vandrel::store
