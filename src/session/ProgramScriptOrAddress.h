#pragma once
// Which targets the question about a file from elsewhere lists: those that run a program or a script,
// or go to an address, when they are opened. A target that could be one is counted as one.

#include <string_view>

namespace vandrel {

// True for an address (a scheme such as "https:" or "ms-settings:", a "www." address, a path on another
// computer); a name with an extension that Windows runs or treats as dangerous (its default PATHEXT
// and the shell's list of dangerous types: ".exe", ".cmd", ".ps1", ".lnk", ".url", ...), or with none
// at all (a bare name the system searches the PATHEXT types for); a name with a stream's colon; and any
// target with an environment variable, which may stand for any of these.
bool OpensProgramScriptOrAddress(std::string_view target);

}  // namespace vandrel
