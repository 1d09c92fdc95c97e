#pragma once
// The three paths that start-up sets and the rest of the program uses, each with its trailing backslash
// where it names a folder.

#include <string>

namespace vandrel {

struct ProgramPaths {
  std::string ProgramDir;    // folder of the running program file
  std::string DataDir;       // application-data folder + "\Vandrel1.0\"
  std::string CommandsPath;  // DataDir + "commands.xml"
};

}  // namespace vandrel
