#pragma once
// The edit page's command grid: one row per command word, with its "Exists" value (some shortcut owns
// the word, none does, or not known). The grid keeps its words unique (ignoring case) and free of "=";
// it always shows at least one row to type into.

#include <functional>
#include <string>
#include <vector>

namespace vandrel::panel {

enum class Exists { Unknown, Bound, Unbound };
// The Exists column's text: "", "yes", "no".
const char* ExistsText(Exists exists);

struct GridRow {
  std::string word;
  Exists exists = Exists::Unknown;
  bool operator==(const GridRow&) const = default;
};

struct GridWords {
  std::vector<std::string> added;  // rows whose word no shortcut owns
  std::vector<std::string> all;
};

// The keys the grid acts on; the window names each from its own key codes.
enum class GridKey { Down, Insert, Delete, Enter, F2, Escape, Other };

struct GridKeyResult {
  bool handled = false;  // the rows may have changed: shown again
  bool edit = false;     // the current row's word is edited next
};

class CommandGrid {
 public:
  // Whether some shortcut owns the word.
  using BoundCheck = std::function<bool(const std::string& word)>;

  const std::vector<GridRow>& rows() const { return rows_; }
  int current() const { return current_; }

  // The words of a selected shortcut, each bound.
  void Fill(const std::vector<std::string>& words);
  void Clear();

  // The edit of the current row's word ends with `word`. Throws vandrel::Error with the grid's own text
  // for a word another row holds or one with "=", and the row keeps its word.
  void SetWord(const std::string& word);
  // The edit was undone (Escape): a row added for it and still empty goes again.
  void CancelEdit();

  // Down on the last row, Insert: a new empty row below the last, or above the current one; only when
  // the current row has a word. True when a row was added (it becomes the current row).
  bool AppendRow();
  bool InsertRow();
  // Ctrl+Delete.
  void DeleteRow();
  // Moving to another row: rows left without word and value go, the others are looked up, and the row
  // left loses its value when it has no word.
  void MoveTo(int row, const BoundCheck& bound);
  // Leaving the grid: every row is looked up, then the current row loses its value when it has no word.
  void Leave(const BoundCheck& bound);
  // Enter or Escape on the current row.
  void LookUpCurrent(const BoundCheck& bound);
  // A key pressed in the grid (`ctrl` held or not): Down on the last row appends, Insert inserts,
  // Ctrl+Delete deletes, Enter and F2 look the row up and edit it, Escape looks it up.
  GridKeyResult KeyDown(GridKey key, bool ctrl, const BoundCheck& bound);

  // The words to save, in row order, without the empty ones.
  GridWords Words() const;

 private:
  void LookUp(GridRow& row, const BoundCheck& bound) const;
  void ClearValueIfNoWord(int row);

  std::vector<GridRow> rows_{GridRow{}};
  int current_ = 0;
  bool currentIsNew_ = false;  // added by AppendRow or InsertRow and not yet given a word
};

}  // namespace vandrel::panel
