#include "panel/window/BrowseButtons.h"

#include "platform/ui/FileDialogs.h"
#include "platform/ui/Palette.h"
#include "platform/ui/ResourceIds.h"
#include "platform/ui/StoredPictures.h"

namespace vandrel {

std::unique_ptr<BrowseButtons> BrowseButtons::Create(BrowseButtonsArgs args) {
  std::unique_ptr<BrowseButtons> buttons(new BrowseButtons(std::move(args)));
  buttons->LoadPictures();
  auto make = [&](HICON picture, ui::Handler<void(ui::PictureButton&)> onClick, const std::string& hint) {
    return ui::PictureButton::Create({.parent = buttons->args_.parent,
                                      .bounds = {},
                                      .picture = picture,
                                      .pictureSize = buttons->args_.pictureSize,
                                      .background = ui::palette::WindowBackground,
                                      .cursor = IDC_HAND,
                                      .onClick = std::move(onClick),
                                      .hint = hint});
  };
  BrowseButtons& b = *buttons;
  b.file_ = make(
      b.fileIcon_.get(), [&b] { b.ChooseFile(); }, b.args_.fileHint);
  b.folder_ = make(
      b.folderIcon_.get(), [&b] { b.ChooseFolder(); }, b.args_.folderHint);
  if (!b.file_ || !b.folder_) return nullptr;
  return buttons;
}

void BrowseButtons::LoadPictures() {
  // The stored icons hold several frames; the one nearest the shown size is taken.
  fileIcon_ = ui::LoadStoredIcon(VANDREL_ICON_BROWSE_FILE, args_.pictureSize);
  folderIcon_ = ui::LoadStoredIcon(VANDREL_ICON_BROWSE_FOLDER, args_.pictureSize);
}

void BrowseButtons::setBounds(const RECT& file, const RECT& folder) {
  file_->setBounds(file);
  folder_->setBounds(folder);
}

void BrowseButtons::setPictureSize(int size) {
  args_.pictureSize = size;
  // The buttons let go of the old pictures before those are deleted.
  ui::UniqueIcon file = std::move(fileIcon_), folder = std::move(folderIcon_);
  LoadPictures();
  file_->setPicture(fileIcon_.get(), size);
  folder_->setPicture(folderIcon_.get(), size);
}

void BrowseButtons::ChooseFile() {
  if (std::optional<std::string> chosen =
          ui::ChooseFileToOpen({.owner = args_.owner, .title = L"Select file"}))
    args_.onChosen(*chosen);
}

void BrowseButtons::ChooseFolder() {
  if (std::optional<std::string> chosen = ui::ChooseFolder(args_.owner, L"Select folder"))
    args_.onChosen(*chosen);
}

}  // namespace vandrel
