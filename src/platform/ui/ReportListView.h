#pragma once
// A list view in report view: rows of cells under titled columns, whole-row selection; its
// notifications come back to this object from its parent.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace vandrel::ui {

struct ListColumn {
  std::string title = {};
  int width;
};

struct ReportListViewArgs {
  HWND parent;
  RECT bounds;
  std::vector<ListColumn> columns = {};
  bool titleRow = true;
  bool gridLines = false;
  std::optional<Colours> colours = {};
  HFONT font = nullptr;
  std::function<void()> onSelectionChange = {};
  std::function<void(int row)> onDoubleClick = {};
};

class ReportListView : public Control {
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
  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);

  std::optional<LRESULT> reflectedMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  bool build() override;

 private:
  explicit ReportListView(const ReportListViewArgs& args) : Control(std::nullopt), args_(args) {}
  bool addColumns();

  ReportListViewArgs args_;
};

}  // namespace vandrel::ui
