#pragma once
// A list box whose items are places alone: it keeps no text, and its owner, who holds what the items show,
// gives each item its own height (LBS_OWNERDRAWVARIABLE) and draws it by its index; the measuring and
// drawing come back to this object from its parent.
// To screen readers it is a list of entries, each named by what it shows.

#include <functional>
#include <optional>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Control.h"
#include "platform/ui/Handler.h"

namespace vandrel::ui {

struct ListItemDrawing {
  HDC dc;
  RECT bounds;
  int index;
  bool selected;
  bool focused;
};

class OwnerDrawnListBox;

struct OwnerDrawnListBoxArgs {
  HWND parent;
  RECT bounds;
  std::optional<Colours> colours = {};  // of the area below the last item
  HFONT font = nullptr;
  std::function<int(int index)> measureItem = {};  // the item's height in pixels
  std::function<void(const ListItemDrawing& item)> drawItem = {};
  Handler<void(OwnerDrawnListBox&)> onSelectionChange = {};
  Handler<void(OwnerDrawnListBox&)> onDoubleClick = {};
  std::string accessibleName = {};
  // What entry `index` shows, in words; null: no name of its own.
  std::function<std::string(int index)> itemName = {};
  // The entry a character typed in the list (UTF-8) goes to, the caret being on `caret`; null: none, the
  // list keeping no texts to look through.
  std::function<std::optional<int>(const std::string& typed, int caret)> entryForCharacter = {};
};

class OwnerDrawnListBox : public Control, public AccessibleSource {
 public:
  static std::unique_ptr<OwnerDrawnListBox> Create(const OwnerDrawnListBoxArgs& args);

  // `count` items appended, each measured as it is added, and drawn once at the end.
  void addItems(int count);
  void clear();
  int count() const;
  int itemHeight(int index) const;
  // The items from the top one in view reach the bottom of the view.
  bool itemsFillView() const;
  // The items from `first` to before `end` that are in view are drawn again.
  void redrawItems(int first, int end);
  // -1: none.
  int selectedIndex() const;
  void select(int index);

  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  AccessibleItem accessibleSelf() const override;
  int accessibleItemCount() const override { return count(); }
  AccessibleItem accessibleItem(int index) const override;
  std::optional<RECT> accessibleItemBounds(int index) const override;
  // An entry's action selects it, as a click does.
  bool doAccessibleAction(std::optional<int> item) override;

 protected:
  bool build() override;

 private:
  explicit OwnerDrawnListBox(const OwnerDrawnListBoxArgs& args) : Control(args.colours), args_(args) {}
  void draw(const DRAWITEMSTRUCT& item) const;
  // Runs `work` while the parent's procedure is one that answers this list's measuring and deleting
  // directly.
  void withParentStandIn(const std::function<void()>& work);
  static LRESULT CALLBACK FillingParentProcedure(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);

  OwnerDrawnListBoxArgs args_;
};

}  // namespace vandrel::ui
