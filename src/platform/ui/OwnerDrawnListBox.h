#pragma once
// A list box that keeps its strings (LBS_HASSTRINGS) and whose owner gives each item its own height
// (LBS_OWNERDRAWVARIABLE) and draws it; the measuring and drawing come back to this object from its parent.
// To screen readers it is a list of entries, each named by what it shows.

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Control.h"
#include "platform/ui/Handler.h"

namespace vandrel::ui {

struct ListItemDrawing {
  HDC dc;
  RECT bounds;
  int index;
  const std::string& text;
  bool selected;
  bool focused;
};

class OwnerDrawnListBox;

struct OwnerDrawnListBoxArgs {
  HWND parent;
  RECT bounds;
  std::optional<Colours> colours = {};  // of the area below the last item
  HFONT font = nullptr;
  std::function<int(const std::string& text)> measureItem = {};  // the item's height in pixels
  std::function<void(const ListItemDrawing& item)> drawItem = {};
  Handler<void(OwnerDrawnListBox&)> onSelectionChange = {};
  Handler<void(OwnerDrawnListBox&)> onDoubleClick = {};
  std::string accessibleName = {};
  // What entry `index` shows, in words; null: its text.
  std::function<std::string(int index)> itemName = {};
};

class OwnerDrawnListBox : public Control, public AccessibleSource {
 public:
  static std::unique_ptr<OwnerDrawnListBox> Create(const OwnerDrawnListBoxArgs& args);

  // Appended, measured as it is added.
  void add(const std::string& text);
  // Appended, as add does, and drawn once at the end.
  void addAll(std::span<const std::string> texts);
  void clear();
  int count() const;
  std::string text(int index) const;
  int itemHeight(int index) const;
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
  static LRESULT CALLBACK FillingParentProcedure(HWND parent, UINT message, WPARAM wParam, LPARAM lParam);

  OwnerDrawnListBoxArgs args_;
  // WM_MEASUREITEM carries no text for a list that keeps its strings: the one being added.
  const std::string* adding_ = nullptr;
};

}  // namespace vandrel::ui
