#pragma once
// Shutting down, restarting and logging off, each after the user's confirmation.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ports/Dialogs.h"
#include "platform/ports/FileSystem.h"
#include "platform/ports/Power.h"

namespace vandrel {

enum class PowerKind { Shutdown, Restart };

struct PowerPorts {
  Power& power;
  Dialogs& dialogs;
  FileSystem& files;
  // Opens a file through the shell in a minimised window; the result is not examined.
  std::function<void(const std::string& path)> openMinimized;
};

// `delayText` as the interpreter took it from the line (ShutdownDelay.h); `programDir` ends with a
// backslash. A delay above the system's maximum is refused before anything is asked. After a delayed
// request the user may abort it at once.
void TurnOffRestart(PowerKind kind, const std::string& delayText, const std::string& programDir,
                    const PowerPorts& ports);

// Enables the shutdown privilege (each failing step is told, none stops the request), then asks the system.
// True when the system accepted the request.
bool TimedShutDown(Power& power, Dialogs& dialogs, const std::string& machine, const std::string& status,
                   std::uint32_t delaySeconds, bool forceAppsClosed, bool restart);

void LogOff(Power& power, Dialogs& dialogs);

}  // namespace vandrel
