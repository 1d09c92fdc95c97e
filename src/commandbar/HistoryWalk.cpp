#include "commandbar/HistoryWalk.h"

namespace vandrel {

bool HistoryWalk::walking(const BoxText& box, const LineHistory& history, TextCase& textCase) const {
  return at_ && *at_ < history.lines().size() && textCase.equalIgnoringCase(box.text, history.lines()[*at_]);
}

BoxText HistoryWalk::show(std::size_t at, const LineHistory& history) {
  at_ = at;
  const std::u16string& line = history.lines()[at];
  const int end = static_cast<int>(line.size());
  return {line, {end, end}};
}

std::optional<BoxText> HistoryWalk::older(const BoxText& box, const LineHistory& history,
                                          TextCase& textCase) {
  if (!walking(box, history, textCase)) {
    at_.reset();
    typed_ = box;
  }
  const std::vector<std::u16string>& lines = history.lines();
  for (std::size_t at = at_ ? *at_ + 1 : 0; at < lines.size(); ++at)
    if (!textCase.equalIgnoringCase(lines[at], typed_.text)) return show(at, history);
  return std::nullopt;
}

std::optional<BoxText> HistoryWalk::newer(const BoxText& box, const LineHistory& history,
                                          TextCase& textCase) {
  if (!walking(box, history, textCase)) {
    at_.reset();
    return std::nullopt;
  }
  const std::vector<std::u16string>& lines = history.lines();
  for (std::size_t at = *at_; at-- > 0;)
    if (!textCase.equalIgnoringCase(lines[at], typed_.text)) return show(at, history);
  at_.reset();
  return typed_;
}

std::optional<BoxText> HistoryWalk::leave(const BoxText& box, const LineHistory& history,
                                          TextCase& textCase) {
  const bool wasWalking = walking(box, history, textCase);
  at_.reset();
  if (!wasWalking) return std::nullopt;
  return typed_;
}

}  // namespace vandrel
