#include "commandbar/window/BarCommands.h"

#include "commandbar/SettingsCommands.h"
#include "commandbar/window/TForm2.h"
#include "platform/ui/MessageBoxes.h"

namespace vandrel {

bool BarCommands::perform(const Command& command) {
  switch (command.action) {
    case CommandAction::Launch:
      return launch(command);
    case CommandAction::RefusePath:
      ui::ShowPlainMessage(command.message);
      break;
    case CommandAction::OpenEditPage:
      actions_.openEditPage();
      break;
    case CommandAction::OpenAddPage:
      actions_.openAddPage();
      break;
    case CommandAction::OpenNotesPage:
      actions_.openNotesPage();
      break;
    case CommandAction::OpenHelpPage:
      actions_.openHelpPage();
      break;
    case CommandAction::OpenInfoPage:
      actions_.openInfoPage();
      break;
    case CommandAction::UpdateCheck:
      actions_.checkForUpdate();
      break;
    case CommandAction::ShowAboutBox:
      actions_.showAboutBox();
      break;
    case CommandAction::CloseBar:
      bar_.closeBar();
      break;
    case CommandAction::RunAtLogon:
      RunAtLogon(services_.registry, services_.programPath);
      break;
    case CommandAction::StopRunAtLogon:
      StopRunAtLogon(services_.registry);
      break;
    case CommandAction::SetHotKey:
      SetHotKeyFromText(command.argument, services_.registry, services_.keyNames, bar_);
      break;
    case CommandAction::TurnOff:
      TurnOffRestart(PowerKind::Shutdown, command.argument);
      break;
    case CommandAction::Restart:
      TurnOffRestart(PowerKind::Restart, command.argument);
      break;
    case CommandAction::LogOff:
      LogOff();
      break;
    case CommandAction::ImportLauncherFile:
      actions_.importLauncherFile(command.argument);
      break;
    case CommandAction::ClearHistory:
      bar_.history().clear();
      break;
  }
  return true;
}

bool BarCommands::launch(const Command& command) {
  bool started = true;
  if (command.shell && command.shell->runAsAdministrator) {
    started = services_.shell.execute(
        {bar_.hwnd(), L"runas", command.shell->file, command.shell->parameters, SW_SHOWNORMAL});
    // A prompt refused or cancelled must not look like a start.
    if (!started) {
      ui::ShowPlainMessage("Not run as administrator: the request was refused or cancelled.");
      return false;
    }
  } else if (command.shell) {
    started = bar_.Zel_ShellExecute(command.shell->file, command.shell->parameters);
  }
  if (command.popup != PopupPicture::None) actions_.showLaunched(command.popup, command.iconPath);
  return started;
}

void BarCommands::TurnOffRestart(PowerKind kind, const std::string& delayText) {
  vandrel::TurnOffRestart(
      kind, delayText, services_.paths.ProgramDir,
      {services_.power, services_.dialogs, services_.files, [this](const std::string& path) {
         services_.shell.execute({bar_.hwnd(), L"open", path, "", SW_SHOWMINIMIZED});
       }});
}

void BarCommands::LogOff() { vandrel::LogOff(services_.power, services_.dialogs); }

}  // namespace vandrel
