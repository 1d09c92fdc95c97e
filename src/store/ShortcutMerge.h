#pragma once
// The three-way merge of two versions of commands.xml that two machines wrote while apart (the file in
// place and a sync engine's conflict copy), against the last version this machine saw in agreement,
// the base:
// - a shortcut added on either side is kept; one deleted on one side and untouched on the other stays
//   deleted (changed on the other, it is kept as changed);
// - words added or removed on either side are merged per shortcut;
// - a path or parameters changed on both sides take the later side's, the other told;
// - a word that the two sides bound to two different shortcuts stays where it was bound first (in the
//   base, else on the side written earlier), the other binding told.
// A shortcut is the same one on all three when its path and parameters are (ignoring case), or, for
// one whose path or parameters changed, when it still shares a word with the base's.
//
// Both machines may merge the same two versions at once; the result depends only on the versions, never
// on which one is the file in place, so that both write the same bytes and the engines settle without a
// new conflict copy: the later version (by last-write time, then by its bytes) gives the order of the
// shortcuts and their words, and the earlier one's additions follow.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "store/xml/XmlDocument.h"

namespace vandrel::store {

struct CommandsVersion {
  std::string bytes;                // a commands.xml that parses
  std::uint64_t lastWriteTime = 0;  // in the system's units
};

// What the merge brought into the file in place from the copy, and what it could not bring together.
struct MergeReport {
  std::size_t shortcutsAdded = 0;    // shortcuts that only the copy had
  std::size_t wordsAdded = 0;        // words the copy gave to shortcuts that the file has too
  std::size_t shortcutsRemoved = 0;  // shortcuts the file had that the copy's side deleted
  std::size_t wordsRemoved = 0;      // words the copy's side took off shortcuts kept
  std::vector<std::string> clashes;  // each a sentence: both sides changed the same thing
  bool changesFile() const { return shortcutsAdded + wordsAdded + shortcutsRemoved + wordsRemoved > 0; }
  bool operator==(const MergeReport&) const = default;
};

struct MergedCommands {
  xml::Document document;
  MergeReport report;
};

// Raises xml::ParseError when a version, or the base, does not parse. Without a base, every shortcut and
// word either side has is kept: nothing is taken for deleted.
MergedCommands MergeCommands(const CommandsVersion& file, const CommandsVersion& copy,
                             const std::optional<std::string>& base);

// The one box that tells what a merge made, such as "2 shortcuts and 1 word from another machine were
// merged".
std::string MergeReportText(const MergeReport& report);

}  // namespace vandrel::store
