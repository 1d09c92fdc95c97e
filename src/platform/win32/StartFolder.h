#pragma once
// The folder a program is started from is anyone's: Explorer makes a command file's folder the current
// one, and a downloads folder may hold a DLL or a program named after a system one. Neither the DLL
// loader nor the shell, asked for a bare name, may look there.

namespace vandrel::win32 {

// DLLs loaded from here on by name come from the system folder alone (ours are all linked in). Before
// anything else runs: the shell and COM load theirs on demand.
void KeepDllSearchInSystemFolder();

// The current folder becomes the system folder, so that a bare name typed in the bar or handed to the
// shell is never found in the start folder. Relative arguments must be made absolute before.
void LeaveStartFolder();

}  // namespace vandrel::win32
