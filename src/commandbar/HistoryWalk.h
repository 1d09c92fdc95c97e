#pragma once
// A walk through the history in the input line: Up puts the next older line in place of the text, Down
// the next newer one, and Down past the newest, or Esc, puts back what was being typed, as it was. A line
// equal to what was being typed is passed over. Once the text is no longer the line the walk put there
// (the user typed in it), the walk is over, and the next Up begins another from what is there now.

#include <optional>
#include <string>

#include "commandbar/LineHistory.h"
#include "text/BoxEdit.h"
#include "text/TextCase.h"

namespace vandrel {

class HistoryWalk {
 public:
  // The box's text and selection to show; nothing when the key changes nothing.
  std::optional<BoxText> older(const BoxText& box, const LineHistory& history, TextCase& textCase);
  std::optional<BoxText> newer(const BoxText& box, const LineHistory& history, TextCase& textCase);
  // Esc: what was being typed, while the walk is on.
  std::optional<BoxText> leave(const BoxText& box, const LineHistory& history, TextCase& textCase);
  // The bar opened again.
  void end() { at_.reset(); }
  // A line was shown and no key has ended the walk since; the text may have been typed over.
  bool begun() const { return at_.has_value(); }

 private:
  // The box may show a line in its own case (its ES_LOWERCASE), so the line is found again without it.
  bool walking(const BoxText& box, const LineHistory& history, TextCase& textCase) const;
  BoxText show(std::size_t at, const LineHistory& history);

  std::optional<std::size_t> at_;  // the line shown, in `history`
  BoxText typed_;
};

}  // namespace vandrel
