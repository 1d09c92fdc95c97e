#pragma once
// The checks around a shortcut's target: whether a text may serve as one, whether a drive holds a medium,
// and what a dropped shell link points to. They keep no state; the machine is reached through the ports.

#include <string>

#include "platform/ports/Drives.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/ShellLinks.h"

namespace vandrel::store {

// True for an existing file or folder, a drive root such as "Q:\" (whether or not the drive exists), and
// a text beginning with "http://", "https://", "ftp://" or "www." (A to Z folded). The path is not trimmed;
// one that cannot be examined (an unreachable share) is not valid.
bool PathValid(FileSystem& files, const std::string& path);

// Whether the drive of `letter` ('a' to 'z' or 'A' to 'Z') holds a readable medium, asked without the
// system's dialog. Throws vandrel::Error("Not a valid drive ID") for any other character.
bool DiskInDrive(Drives& drives, char letter);

// For a path whose extension is ".lnk" (A to Z folded), the link's target path, empty when the link
// cannot be read; any other path unchanged.
std::string GetTarget(ShellLinks& links, const std::string& path);

}  // namespace vandrel::store
