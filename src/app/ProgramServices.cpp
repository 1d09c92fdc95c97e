#include "app/ProgramServices.h"

#include <utility>

namespace vandrel {

StartupPorts StartupPortsOf(const ProgramServices& s) {
  return {s.registry, *s.files, s.knownFolders, s.keyNames, s.notifications, s.dialogs, s.clock};
}

SessionServices SessionServicesOf(const ProgramServices& s, const ProgramRun& run) {
  return {.ports = StartupPortsOf(s),
          .importFiles = s.files,
          .environment = s.environment,
          .origin = s.origin,
          .store = s.store,
          .paths = s.paths,
          .programPath = run.programPath,
          .arguments = run.arguments,
          .documentRead = run.documentRead};
}

BarServices BarServicesOf(const ProgramServices& s, const ProgramRun& run) {
  return {.registry = s.registry,
          .files = *s.files,
          .drives = s.drives,
          .knownFolders = s.knownFolders,
          .keyNames = s.keyNames,
          .environment = *s.environment,
          .store = s.store,
          .shell = s.shell,
          .power = s.power,
          .dialogs = s.dialogs,
          .paths = s.paths,
          .programPath = run.programPath};
}

PanelServices PanelServicesOf(const ProgramServices& s) {
  return {.shortcuts = s.store,
          .files = s.files,
          .links = s.links,
          .computer = s.computer,
          .codePage = s.codePage,
          .shell = s.shell,
          .paths = s.paths,
          .listTextWidth = s.listTextWidth,
          .environment = s.environment,
          .clock = s.clock};
}

AboutServices AboutServicesOf(const ProgramServices& s,
                              std::function<void(std::function<void()> whenTold)> updateCheck) {
  return {.shell = s.shell, .registry = s.registry, .updateCheck = std::move(updateCheck)};
}

}  // namespace vandrel
