#pragma once
// What the question before a command file from elsewhere is imported shows: why it is asked, how many
// groups the file holds and how many words it adds, and each group that opens a program, a script or an
// address (see OpensProgramScriptOrAddress), with its words and its whole target. Every text from the
// file shows its invisible characters as marks, so that none can hide or reorder what is read.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/Dialogs.h"
#include "session/CommandFileProvenance.h"

namespace vandrel {

// "np, notepad -> C:\x.exe -a": the words that the group adds, its path and its parameters.
std::string ImportQuestionEntry(const std::vector<std::string>& words, std::string_view path,
                                std::string_view param);

// The most entries the list holds: a list of more takes the program minutes to show and no one could
// read it; the text counts them all, and the list's last line the ones it leaves out.
inline constexpr std::size_t kMostListedEntries = 10000;

// `groups`: all of the file's; `words`: those it adds; `listed`: its groups that open a program, a
// script or an address, of which `entries` holds the first (those of ImportQuestionEntry, at most
// kMostListedEntries).
RiskQuestion ImportQuestionText(const std::string& path, Provenance provenance, std::size_t groups,
                                std::size_t words, std::size_t listed, std::vector<std::string> entries);

// Before another launcher's file is imported: what it is, how many words it adds, where it came from
// when that is not this computer, and every group it adds, as ImportQuestionEntry gives them.
RiskQuestion LauncherImportQuestionText(const std::string& path, const std::string& kind,
                                        Provenance provenance, std::size_t words, std::size_t listed,
                                        std::vector<std::string> entries);

}  // namespace vandrel
