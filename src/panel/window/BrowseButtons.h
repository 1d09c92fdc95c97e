#pragma once
// The two picture buttons beside a path box, the add page's and the edit page's: one chooses a file, the
// other a folder, and the chosen path goes to the page. Their pictures are drawn at the size they are shown.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/GdiHandles.h"
#include "platform/ui/PictureButton.h"

namespace vandrel {

struct BrowseButtonsArgs {
  HWND parent;
  HWND owner;  // of the dialogs
  int pictureSize;
  std::string fileHint, folderHint;
  std::function<void(const std::string& path)> onChosen;
};

class BrowseButtons {
 public:
  // Nothing, with the failure traced, when a button cannot be made.
  static std::unique_ptr<BrowseButtons> Create(BrowseButtonsArgs args);

  void setBounds(const RECT& file, const RECT& folder);
  // The pictures anew at another size.
  void setPictureSize(int size);
  void ChooseFile();
  void ChooseFolder();

 private:
  explicit BrowseButtons(BrowseButtonsArgs args) : args_(std::move(args)) {}
  void LoadPictures();

  BrowseButtonsArgs args_;
  ui::UniqueIcon fileIcon_, folderIcon_;
  std::unique_ptr<ui::PictureButton> file_, folder_;
};

}  // namespace vandrel
