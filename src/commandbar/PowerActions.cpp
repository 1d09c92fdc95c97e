#include "commandbar/PowerActions.h"

#include "commandbar/ShutdownDelay.h"

namespace vandrel {
namespace {

struct KindTexts {
  const char* actionWord;
  const char* status;
};

KindTexts TextsOf(PowerKind kind) {
  return kind == PowerKind::Shutdown ? KindTexts{"Shutdown", "Shutdown..."}
                                     : KindTexts{"Restart", "Restarting..."};
}

const char* PrivilegeMessage(Power::PrivilegeResult result) {
  switch (result) {
    case Power::PrivilegeResult::CannotOpenToken:
      return "Cannot open process token.";
    case Power::PrivilegeResult::CannotFindPrivilege:
      return "Cannot find privilege value.";
    case Power::PrivilegeResult::CannotAdjust:
      return "Error adjusting process privileges.";
    case Power::PrivilegeResult::Enabled:
      break;
  }
  return nullptr;
}

}  // namespace

void TurnOffRestart(PowerKind kind, const std::string& delayText, const std::string& programDir,
                    const PowerPorts& ports) {
  const KindTexts texts = TextsOf(kind);
  const std::int32_t delay = ReadShutdownDelay(delayText);
  if (delay > kMaxShutdownDelay) {
    ports.dialogs.showPlain("A delay of " + std::to_string(delay) +
                            " seconds is more than the system allows (" + std::to_string(kMaxShutdownDelay) +
                            " seconds).");
    return;
  }
  const std::string action = texts.actionWord;
  if (!ports.dialogs.confirm(action + " system?")) return;

  const std::string machine = ports.power.machineName();
  if (!TimedShutDown(ports.power, ports.dialogs, machine, texts.status, static_cast<std::uint32_t>(delay),
                     true, kind == PowerKind::Restart)) {
    ports.dialogs.showPlain(action + " Failed...");
    return;
  }
  if (delay == 0 || !ports.dialogs.offerAbort("Abort system " + action + "?")) return;

  // The request is aborted here, so that it never depends on a script beside the program; one kept there
  // still runs, for whatever else it does.
  if (!ports.power.abortShutdown(machine))
    ports.dialogs.showPlain("The pending " + action + " could not be aborted.");
  const std::string script = programDir + "StopShutDown.bat";
  if (ports.files.probePath(script) == PathEntry::File) ports.openMinimized(script);
}

bool TimedShutDown(Power& power, Dialogs& dialogs, const std::string& machine, const std::string& status,
                   std::uint32_t delaySeconds, bool forceAppsClosed, bool restart) {
  if (const char* message = PrivilegeMessage(power.enableShutdownPrivilege())) dialogs.showPlain(message);
  return power.initiateShutdown(machine, status, delaySeconds, forceAppsClosed, restart);
}

void LogOff(Power& power, Dialogs& dialogs) {
  if (dialogs.confirm("Log Off?")) power.logOff();
}

}  // namespace vandrel
