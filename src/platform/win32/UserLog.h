#pragma once
// The log a user can send, where the program keeps it: Vandrel.log in %LOCALAPPDATA%\Vandrel1.0\ (and
// Vandrel.log.1 before it). It takes every trace and box of the program for as long as it lives, made at
// the program's entry and ended at its end, which joins its writer.

#include "platform/ProcessLog.h"
#include "platform/ProgramLog.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32KnownFolders.h"

namespace vandrel::win32 {

class UserLog {
 public:
  UserLog();
  UserLog(const UserLog&) = delete;
  UserLog& operator=(const UserLog&) = delete;

 private:
  Win32FileSystem files_;
  Win32KnownFolders folders_;
  ProgramLog log_;
  InstalledLog installed_;
};

// This run's start, with the program's version and process, for the log.
void LogProgramStart();

}  // namespace vandrel::win32
