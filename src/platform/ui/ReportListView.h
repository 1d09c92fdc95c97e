#pragma once
// A list view in report view: rows of cells under titled columns, whole-row selection; its
// notifications come back to this object from its parent. To screen readers each row reads as its first
// cell, the name, and its second, the value.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/AccessibleSource.h"
#include "platform/ui/Control.h"
#include "platform/ui/Handler.h"

namespace vandrel::ui {

struct ListColumn {
  std::string title = {};
  int width;
};

class ReportListView;

struct ReportListViewArgs {
  HWND parent;
  RECT bounds;
  std::vector<ListColumn> columns = {};
  bool titleRow = true;
  bool gridLines = false;
  std::optional<Colours> colours = {};
  HFONT font = nullptr;
  Handler<void(ReportListView&)> onSelectionChange = {};
  Handler<void(ReportListView&, int row)> onDoubleClick = {};
  // The first column's texts may be edited in place (editRow); `onEditEnd` gets the new text and
  // accepts it with true; `onEditCancel` is told of an edit left with Escape.
  bool editableFirstColumn = false;
  Handler<bool(ReportListView&, int row, const std::string& text)> onEditEnd = {};
  Handler<void(ReportListView&)> onEditCancel = {};
  Handler<void(ReportListView&, UINT virtualKey)> onKeyDown = {};
  Handler<void(ReportListView&)> onFocusLeft = {};  // the focus went elsewhere than the list and its edit box
  // Each cell's colours, the selected row's too; nothing: the list's own.
  std::function<std::optional<Colours>(int row, int column)> cellColours = {};
  // The title row's colours, per column; nothing: the system's look.
  std::function<Colours(int column)> titleColours = {};
  std::string accessibleName = {};
};

class ReportListView : public Control, public AccessibleSource {
 public:
  static std::unique_ptr<ReportListView> Create(const ReportListViewArgs& args);

  // Appended; missing cells stay empty. Returns the row's index.
  int addRow(const std::vector<std::string>& cells);
  void clear();
  int rowCount() const;
  std::string cell(int row, int column) const;
  void setCell(int row, int column, const std::string& text);
  // -1: none.
  int selectedRow() const;
  void select(int row);
  // Starts the in-place edit of the row's first cell.
  void editRow(int row);
  bool editing() const { return editing_; }
  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);

  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  AccessibleItem accessibleSelf() const override;
  int accessibleItemCount() const override { return rowCount(); }
  AccessibleItem accessibleItem(int row) const override;
  std::optional<RECT> accessibleItemBounds(int row) const override;
  // A row's action selects it, as a click does.
  bool doAccessibleAction(std::optional<int> row) override;

 protected:
  bool build() override;

 private:
  explicit ReportListView(const ReportListViewArgs& args) : Control(std::nullopt), args_(args) {}
  bool addColumns();
  // A list view keeps the colours it was told: told again when the palette gives them other values.
  void tellColours();
  LRESULT customDraw(LPARAM draw) const;  // an NMLVCUSTOMDRAW
  LRESULT drawTitle(LPARAM draw) const;   // an NMCUSTOMDRAW of the header
  LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  ReportListViewArgs args_;
  bool editing_ = false;
  std::optional<std::pair<COLORREF, COLORREF>> toldColours_;
};

}  // namespace vandrel::ui
