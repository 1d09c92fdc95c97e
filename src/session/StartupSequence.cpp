#include "session/StartupSequence.h"

#include "commandbar/SettingsCommands.h"
#include "platform/Error.h"
#include "session/FileTypeRegistration.h"
#include "settings/DataFolderSetting.h"
#include "settings/RegistryLayout.h"
#include "store/CommandsFileFormat.h"
#include "store/DataFolderRecovery.h"

namespace vandrel {
namespace {

namespace layout = registry_layout;

std::string FolderOf(const std::string& filePath) { return filePath.substr(0, filePath.rfind('\\') + 1); }

// Step 5: a first start, or a program that was moved or renamed, enrols itself and welcomes the user.
void EnrolWhenMoved(const std::string& programPath, Registry& registry, StartupWindow& window) {
  std::optional<std::string> location = registry.readString(layout::kSettingsKey, layout::kLocationValue);
  if (location && !location->empty() && *location == programPath) return;
  registry.writeString(layout::kSettingsKey, layout::kLocationValue, programPath, true);
  RunAtLogon(registry, programPath);
  window.showWelcome();
}

// Step 7.
void SetStoredHotKey(const StartupPorts& ports, StartupWindow& window) {
  std::optional<std::string> text = ports.registry.readString(layout::kSettingsKey, layout::kHotKeyValue);
  if (!text || text->empty()) {
    text = std::string(layout::kDefaultHotKey);
    ports.registry.writeString(layout::kSettingsKey, layout::kHotKeyValue, *text, true);
  }
  window.setHotKey(HotKeyFromText(*text, ports.keyNames));
}

// Step 8. Without a usable "AppData" value the data would land at the root of the current drive; the
// roaming application-data folder is where it belongs.
std::string ApplicationDataFolder(const StartupPorts& ports) {
  std::optional<std::string> appData =
      ports.registry.readString(layout::kShellFoldersKey, layout::kAppDataValue);
  if (appData && !appData->empty()) return *appData;
  return ports.knownFolders.roamingAppData();
}

// Step 8: the folder the user chose, else the one in the application-data folder.
std::string DataFolder(const StartupPorts& ports) {
  if (std::optional<std::string> chosen = ReadDataFolderSetting(ports.registry)) return *chosen;
  return ApplicationDataFolder(ports) + "\\Vandrel1.0\\";
}

constexpr char kCommandsFile[] = "commands.xml";

// Step 11, and with it 13: the store announces the lists of the document it opened. A damaged file may
// be put right from a copy.
void OpenCommandsFile(store::PreparedDocument prepared, const StartupPorts& ports, const ProgramPaths& paths,
                      store::ShortcutStore& store) {
  try {
    store.open(paths.CommandsPath, std::move(prepared));
  } catch (const Error& failure) {
    if (!store::RestoreDamagedCommandsFile(ports.files, ports.dialogs, ports.clock, paths.DataDir,
                                           paths.CommandsPath, failure.what()))
      throw;
    store.open(paths.CommandsPath, store.prepare(paths.CommandsPath));
  }
}

// Our temporary files go only once the document is open, since until then they may be the last copies
// of the shortcuts. A folder that cannot be listed keeps them: told, it costs no other step.
void RemoveLeftovers(const StartupPorts& ports, StartupWindow& window, const ProgramPaths& paths) {
  try {
    store::RemoveOurTemporaryFiles(ports.files, paths.DataDir);
  } catch (const Error& error) {
    window.showMessage(error.what());
  }
}

}  // namespace

std::string CommandsPathOf(const StartupPorts& ports) { return DataFolder(ports) + kCommandsFile; }

void BeginStartupSequence(const std::string& programPath, const std::vector<std::string>& arguments,
                          const StartupPorts& ports, StartupWindow& window, ProgramPaths& paths) {
  // 1. The loop ends once the sequence has run, so "\x" still enrols and prepares everything.
  if (!arguments.empty() && arguments.front() == "\\x") window.closeBar();
  window.hideApplicationWindow();                       // 2
  window.dockBar();                                     // 3
  paths.ProgramDir = FolderOf(programPath);             // 4
  EnrolWhenMoved(programPath, ports.registry, window);  // 5
  window.stepDone("enrolment checked");
  // 6 is the sequence's last step: nothing that the user does not see keeps the hot key and the
  // shortcuts waiting, and a file type that cannot be registered costs no other step.
  SetStoredHotKey(ports, window);  // 7
  window.stepDone("hot key registered");
  window.setSearchHosts(ReadSearchHosts(ports.registry));

  paths.DataDir = DataFolder(ports);  // 8
  paths.CommandsPath = paths.DataDir + kCommandsFile;
  if (!ports.files.folderExists(paths.DataDir)) ports.files.createFolder(paths.DataDir);  // 9
  // 10, after a crash or a lost file: restored from a copy when there is one, with a word to the user.
  if (std::optional<std::string> restored =
          store::RecoverCommandsFile(ports.files, paths.DataDir, paths.CommandsPath))
    window.showMessage(*restored);
  if (!ports.files.fileExists(paths.CommandsPath))
    ports.files.putNewFile(paths.CommandsPath, store::kNewCommandsFile);
  window.stepDone("data folder ready");
}

void FinishStartupSequence(store::PreparedDocument prepared, const std::string& programPath,
                           const StartupPorts& ports, store::ShortcutStore& store, StartupWindow& window,
                           const ProgramPaths& paths) {
  OpenCommandsFile(std::move(prepared), ports, paths, store);  // 11 and 13
  RemoveLeftovers(ports, window, paths);
  ports.files.copyFileIfAbsent(paths.ProgramDir + "structure.xsd", paths.DataDir + "structure.xsd");  // 12
  window.stepDone("word lists shown");

  window.loadNotes();  // 14
  window.stepDone("notes loaded");
  RegisterFileType(ports.registry, ports.notifications, ".rcf", "VandrelCommandFile", "Vandrel command file",
                   programPath, 0, true);  // 6
  window.stepDone("file type registered");
}

}  // namespace vandrel
