#pragma once
// How a typed line's target is opened: Enter, Ctrl+Enter, Ctrl+Shift+Enter. A web address, a search and
// the built-in commands are the same under all three.

namespace vandrel {

enum class LaunchMode {
  Open,
  ShowInFolder,        // the folder that holds the target, with the target selected
  RunAsAdministrator,  // the shell's "runas" verb
};

}  // namespace vandrel
