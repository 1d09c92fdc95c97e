#include "app/Program.h"

#include <functional>
#include <utility>

#include "panel/NotesActions.h"
#include "platform/Error.h"
#include "platform/LocalFolder.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/win32/StartupTrace.h"
#include "platform/win32/Utf16.h"
#include "session/LauncherFilesFolder.h"

namespace vandrel {

namespace {

// TForm3's modes: the short showing of what a typed line opened, the long one of an import.
constexpr int kLaunchMode = 0;
constexpr int kImportMode = 1;

template <class W>
W& Made(std::unique_ptr<W>& window) {
  if (!window) throw Error("Cannot create a window");
  return *window;
}

}  // namespace

Program::Program(ui::ApplicationWindow& application, const ProgramServices& services, const ProgramRun& run)
    : application_(application),
      services_(services),
      notesCopies_(*services.files, services.codePage, LocalFolderOf(services.knownFolders)),
      session_(std::make_unique<ApplicationSession>(application, SessionServicesOf(services, run),
                                                    static_cast<SessionWindows&>(*this))) {}

std::unique_ptr<Program> Program::Create(ui::ApplicationWindow& application, const ProgramServices& services,
                                         const ProgramRun& run) {
  std::unique_ptr<Program> program(new Program(application, services, run));
  program->bar_ = TForm2::Create(application.hwnd(), BarServicesOf(services, run), *program);
  win32::TraceStartupStep(L"command bar made");
  if (!program->bar_) return nullptr;
  services.store.setListsChanged(
      [made = program.get()](const store::LoadResult& lists) { made->showLists(lists); });
  return program;
}

Program::~Program() { services_.store.setListsChanged({}); }

void Program::show() {
  bar_->Show();
  session_->Start();
}

void Program::JvAppInstances1CmdLineReceived(const std::vector<std::string>& arguments) {
  bar_->comeToFront();
  session().JvAppInstances1CmdLineReceived(arguments);
}

TForm1& Program::panel() {
  if (panel_) return *panel_;
  panel_ = TForm1::Create(application_.hwnd(), PanelServicesOf(services_));
  TForm1& made = Made(panel_);
  made.ShowLists(lists_);
  if (notesLoaded_) made.LoadNotes();
  return made;
}

TForm3& Program::popup() {
  if (!popup_) popup_ = TForm3::Create(application_.hwnd());
  return Made(popup_);
}

TForm4& Program::about() {
  if (!about_)
    about_ = TForm4::Create(application_.hwnd(),
                            AboutServicesOf(services_, [this](std::function<void()> whenTold) {
                              session().UpdateCheck(std::move(whenTold));
                            }));
  return Made(about_);
}

void Program::hideApplicationWindow() { ShowWindow(application_.hwnd(), SW_HIDE); }

// Without the panel, the notes file is only made ready (created when missing, refused when too large):
// the panel reads it when it is made.
void Program::loadNotes() {
  notesLoaded_ = true;
  if (panel_)
    panel_->LoadNotes();
  else
    panel::PrepareNotesFile(*services_.files, services_.paths.DataDir + "notes.txt");
}

void Program::showMessage(const std::string& text) { ui::ShowPlainMessage(text); }

void Program::stepDone(std::string_view step) { win32::TraceStartupStep(win32::toUtf16(step)); }

void Program::showNewShortcuts() {
  popup().SetStoredPicture(StoredPicture::NewIco);
  popup().Show(kImportMode);
}

// The notes' conflict copies are merged first, so that the notes page shows the merge; a panel not made
// yet reads the notes when it is.
void Program::notesFileChanged() {
  if (const std::optional<std::string> merged = notesCopies_.look(services_.paths.DataDir))
    showMessage(*merged);
  if (panel_) panel_->NotesFileChanged();
}

void Program::showLaunched(PopupPicture picture, const std::string& iconPath) {
  switch (picture) {
    case PopupPicture::None:
      return;
    case PopupPicture::Html:
      popup().SetStoredPicture(StoredPicture::HTMLIco);
      break;
    case PopupPicture::Google:
      popup().SetStoredPicture(StoredPicture::GoogleIco);
      break;
    case PopupPicture::Yahoo:
      popup().SetStoredPicture(StoredPicture::YahooIco);
      break;
    case PopupPicture::AssociatedIcon:
      popup().DrawIconOf(iconPath);
      break;
  }
  popup().Show(kLaunchMode);
}

void Program::importLauncherFile(const std::string& path) {
  if (!path.empty()) return session_->importLauncherFile(path);
  const std::optional<std::string> chosen = ui::ChooseFileToOpen(
      {.owner = bar_->hwnd(),
       .title = L"Import another launcher's keywords",
       .filters = {{L"Launcher files (*.json; *.ini)", L"*.json;*.ini"}, {L"All files", L"*.*"}},
       .startFolder = LauncherFilesFolder(services_.knownFolders, *services_.files)});
  if (chosen) session_->importLauncherFile(*chosen);
}

void Program::showLists(const store::LoadResult& lists) {
  bar_->showCompletionWords(lists);
  lists_.commandBarWords = lists.commandBarWords;
  if (lists.findBoxWords) lists_.findBoxWords = lists.findBoxWords;
  if (panel_) panel_->ShowLists(lists);
}

}  // namespace vandrel
