#include "app/ProgramWindows.h"

#include <functional>
#include <utility>

#include "platform/win32/StartupTrace.h"

namespace vandrel {

namespace {

// TForm3's modes: the short showing of what a typed line opened, the long one of an import.
constexpr int kLaunchMode = 0;
constexpr int kImportMode = 1;

}  // namespace

std::unique_ptr<ProgramWindows> ProgramWindows::Create(HWND owner, ProgramServices services) {
  std::unique_ptr<ProgramWindows> windows(new ProgramWindows());
  ProgramWindows& self = *windows;
  self.bar_ = TForm2::Create(owner, services.bar, self);
  win32::TraceStartupStep(L"command bar made");
  self.panel_ = TForm1::Create(owner, services.panel);
  win32::TraceStartupStep(L"manager panel made");
  self.popup_ = TForm3::Create(owner);
  win32::TraceStartupStep(L"launch popup made");
  self.about_ = TForm4::Create(
      owner, {services.bar.shell, services.bar.ports.registry,
              [&self](std::function<void()> whenTold) { self.bar_->UpdateCheck(std::move(whenTold)); }});
  win32::TraceStartupStep(L"about box made");
  if (!self.bar_ || !self.panel_ || !self.popup_ || !self.about_) return nullptr;
  self.panel_->setReload([&self](const store::LoadResult& lists) { self.listsChanged(lists); });
  return windows;
}

void ProgramWindows::showLaunched(PopupPicture picture, const std::string& iconPath) {
  switch (picture) {
    case PopupPicture::None:
      return;
    case PopupPicture::Html:
      popup_->SetStoredPicture(StoredPicture::HTMLIco);
      break;
    case PopupPicture::Google:
      popup_->SetStoredPicture(StoredPicture::GoogleIco);
      break;
    case PopupPicture::Yahoo:
      popup_->SetStoredPicture(StoredPicture::YahooIco);
      break;
    case PopupPicture::AssociatedIcon:
      popup_->DrawIconOf(iconPath);
      break;
  }
  popup_->Show(kLaunchMode);
}

void ProgramWindows::showImported() {
  popup_->SetStoredPicture(StoredPicture::NewIco);
  popup_->Show(kImportMode);
}

void ProgramWindows::listsChanged(const store::LoadResult& lists) {
  bar_->showCompletionWords(lists);
  panel_->ShowLists(lists);
}

}  // namespace vandrel
