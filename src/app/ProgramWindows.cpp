#include "app/ProgramWindows.h"

#include <functional>
#include <utility>

#include "panel/NotesActions.h"
#include "platform/Error.h"
#include "platform/win32/StartupTrace.h"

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

std::unique_ptr<ProgramWindows> ProgramWindows::Create(HWND owner, ProgramServices services) {
  std::unique_ptr<ProgramWindows> windows(new ProgramWindows(owner, std::move(services)));
  windows->bar_ = TForm2::Create(owner, windows->services_.bar, *windows);
  win32::TraceStartupStep(L"command bar made");
  if (!windows->bar_) return nullptr;
  windows->services_.bar.store.setListsChanged(
      [made = windows.get()](const store::LoadResult& lists) { made->showLists(lists); });
  return windows;
}

ProgramWindows::~ProgramWindows() { services_.bar.store.setListsChanged({}); }

TForm1& ProgramWindows::panel() {
  if (panel_) return *panel_;
  panel_ = TForm1::Create(owner_, services_.panel);
  TForm1& made = Made(panel_);
  made.ShowLists(lists_);
  if (notesLoaded_) made.LoadNotes();
  return made;
}

TForm3& ProgramWindows::popup() {
  if (!popup_) popup_ = TForm3::Create(owner_);
  return Made(popup_);
}

TForm4& ProgramWindows::about() {
  if (!about_)
    about_ = TForm4::Create(
        owner_, {services_.bar.shell, services_.bar.ports.registry,
                 [this](std::function<void()> whenTold) { bar_->UpdateCheck(std::move(whenTold)); }});
  return Made(about_);
}

// Without the panel, the notes file is only made ready (created when missing, refused when too large):
// the panel reads it when it is made.
void ProgramWindows::loadNotes() {
  notesLoaded_ = true;
  if (panel_)
    panel_->LoadNotes();
  else
    panel::PrepareNotesFile(*services_.panel.files, services_.panel.paths.DataDir + "notes.txt");
}

// A panel not made yet reads the notes when it is.
void ProgramWindows::dataFolderChanged() {
  if (panel_) panel_->NotesFileChanged();
}

void ProgramWindows::showLaunched(PopupPicture picture, const std::string& iconPath) {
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

void ProgramWindows::showImported() {
  popup().SetStoredPicture(StoredPicture::NewIco);
  popup().Show(kImportMode);
}

void ProgramWindows::showLists(const store::LoadResult& lists) {
  bar_->showCompletionWords(lists);
  lists_.commandBarWords = lists.commandBarWords;
  if (lists.findBoxWords) lists_.findBoxWords = lists.findBoxWords;
  if (panel_) panel_->ShowLists(lists);
}

}  // namespace vandrel
