#pragma once
// The command rows of the add page. Rows are numbered from 1 at the top; row k's box is named "Cmd" + k
// and sits at (k - 1) * 30 + 10 in the scroll box. The last row carries the add-row label "+"
// ("AddCmdBtn0"), every other row a remove label "-" named "AddCmdBtn" + k. Names and tops follow the
// rows' current order, so removing a row renames the rows below it. When the rows pass the scroll box's
// height they are scrolled, without scroll bars, to keep the focused row in view.

#include <string>
#include <vector>

namespace vandrel::panel {

// A box's text colour: white until its first change, then whether its word was bound when it last changed.
enum class RowColour { White, Bound, New };

class AddCommandRows {
 public:
  static constexpr int RowPitch = 30;
  static constexpr int FirstTop = 10;
  static constexpr int RowHeight = 20;

  static int TopOf(int row) { return (row - 1) * RowPitch + FirstTop; }
  static std::string BoxName(int row) { return "Cmd" + std::to_string(row); }
  // The label beside the row: "AddCmdBtn0" on the last row, "AddCmdBtn" + row on the others.
  std::string LabelName(int row) const;
  bool HasAddLabel(int row) const { return row == count(); }

  int count() const { return static_cast<int>(rows_.size()); }
  const std::string& text(int row) const { return rows_.at(row - 1).text; }
  RowColour colour(int row) const { return rows_.at(row - 1).colour; }

  // A box's text changed; `bound`: whether a shortcut owns the word.
  void Changed(int row, std::string text, bool bound);
  // Appends an empty row; it takes the top row's colour until its first change. Returns its number.
  int AddRow();
  // Removes row `row`; the rows below move up one place.
  void RemoveRow(int row);
  // Back to one row, scrolled to the top; the top row keeps its text and colour, which the caller empties
  // through Changed.
  void Reset();

  // How far the rows are scrolled up: row k shows at TopOf(k) - scrollTop() in the scroll box.
  int scrollTop() const { return scrollTop_; }
  void SetViewHeight(int height);
  // Scrolls as little as needed for the whole of row `row` to show.
  void ScrollIntoView(int row);

  // The words to store, in row order: each box's text with blanks and control characters trimmed, less
  // the empty ones and those that were bound.
  std::vector<std::string> CollectWords() const;

 private:
  struct Row {
    std::string text;
    RowColour colour = RowColour::White;
  };
  // Keeps the scroll within the rows: never past the top, nor further than the last row's bottom needs.
  void ClampScroll();

  std::vector<Row> rows_{Row{}};
  int viewHeight_ = 0;
  int scrollTop_ = 0;
};

}  // namespace vandrel::panel
