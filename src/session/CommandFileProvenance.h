#pragma once
// Where a command file came from, as far as the program can tell: a file from elsewhere is imported only
// after a question, and a file that the program cannot place counts as one from elsewhere.

#include <string>

#include "platform/ports/FileOrigin.h"
#include "platform/ports/FileSystem.h"

namespace vandrel {

enum class Provenance {
  ThisComputer,    // a drive of this computer, no mark of a download, this computer's or the intranet's zone
  Downloaded,      // its mark names another zone
  UnreadableMark,  // it has a mark that could not be read
  HiddenByName,    // its path has a form that could hide where it lies (see PathPlace)
  OnTheNetwork,    // another computer's, by its path or by its drive
  UntrustedZone,   // the system places it in a zone other than this computer's or the local intranet's
  UnknownZone,     // the system could not tell its zone
};

// Called from a worker thread: `files` and `origin` are asked in turn, each only when what was asked
// before leaves the file placed on this computer.
Provenance ProvenanceOf(const std::string& path, FileSystem& files, FileOrigin& origin);

}  // namespace vandrel
