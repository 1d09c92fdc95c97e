#include "commandbar/FocusHandBack.h"

#include <utility>

namespace vandrel {

BarClosing ClosingAfter(CommandAction action, bool started) {
  switch (action) {
    case CommandAction::Launch:
      return started ? BarClosing::WindowOpened : BarClosing::NothingOpened;
    case CommandAction::OpenEditPage:
    case CommandAction::OpenAddPage:
    case CommandAction::OpenNotesPage:
    case CommandAction::OpenHelpPage:
    case CommandAction::OpenInfoPage:
    case CommandAction::ShowAboutBox:
    case CommandAction::ImportLauncherFile:  // the file dialog or the import's question
      return BarClosing::WindowOpened;
    case CommandAction::RefusePath:
    case CommandAction::UpdateCheck:  // its answer comes later, in a box of its own
    case CommandAction::CloseBar:
    case CommandAction::RunAtLogon:
    case CommandAction::StopRunAtLogon:
    case CommandAction::SetHotKey:
    case CommandAction::TurnOff:
    case CommandAction::Restart:
    case CommandAction::LogOff:
    case CommandAction::ClearHistory:
      break;
  }
  return BarClosing::NothingOpened;
}

void FocusHandBack::barOpened(WindowId focused) {
  if (focused != 0) remembered_ = focused;
}

WindowId FocusHandBack::barClosed(BarClosing closing) {
  const WindowId remembered = std::exchange(remembered_, 0);
  return closing == BarClosing::NothingOpened ? remembered : 0;
}

}  // namespace vandrel
