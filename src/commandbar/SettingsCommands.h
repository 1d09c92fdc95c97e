#pragma once
// The commands \+, \- (run at logon) and \k, \key (set the hot key). They succeed silently; a failed
// write raises vandrel::Error("Failed to set data for '<value>'") for the general error report.

#include <string>

#include "commandbar/BarHotKey.h"
#include "platform/ports/KeyNames.h"
#include "platform/ports/Registry.h"

namespace vandrel {

// \+ : the Run value "Vandrel" gets the program path, quoted when it holds a blank (the Run key is not
// created).
void RunAtLogon(Registry& registry, const std::string& programPath);
// \- : the Run value "Vandrel" is deleted, if there is one.
void StopRunAtLogon(Registry& registry);
// \k <text> or \key <text>, given the text: switches the hot key off, stores the text as typed as
// "VandrelHotKey" and sets and registers its combination. When the write fails the hot key stays off.
void SetHotKeyFromText(const std::string& hotKeyText, Registry& registry, KeyNames& names, BarHotKey& bar);

}  // namespace vandrel
