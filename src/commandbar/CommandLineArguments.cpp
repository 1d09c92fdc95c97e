#include "commandbar/CommandLineArguments.h"

#include <utility>

namespace vandrel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

ArgumentStep CommandLineReader::read(char c) {
  ArgumentStep step;
  if (c == '"') {
    if (inRunOfQuotes_) {
      // Each third quote of a run is a literal one, and quoting ends with it.
      if (++quotes_ == 3) {
        quotes_ = 0;
        step.kind = ArgumentStep::Kind::Character;
        step.character = '"';
      } else {
        step.kind = ArgumentStep::Kind::Quote;
      }
      return step;
    }
    step.backslashes = backslashes_ / 2;
    if (backslashes_ % 2 == 1) {
      step.kind = ArgumentStep::Kind::Character;
      step.character = '"';
    } else {
      ++quotes_;
      step.kind = ArgumentStep::Kind::Quote;
    }
    backslashes_ = 0;
    inRunOfQuotes_ = true;
    return step;
  }
  endRunOfQuotes();
  if (c == '\\') {
    ++backslashes_;
    return step;
  }
  step.backslashes = std::exchange(backslashes_, 0);
  if (isBlank(c) && quotes_ == 0) {
    step.kind = ArgumentStep::Kind::Separator;
  } else {
    step.kind = ArgumentStep::Kind::Character;
    step.character = c;
  }
  return step;
}

ArgumentStep CommandLineReader::pause() {
  endRunOfQuotes();
  ArgumentStep step;
  step.backslashes = std::exchange(backslashes_, 0);
  return step;
}

void CommandLineReader::endRunOfQuotes() {
  if (!inRunOfQuotes_) return;
  // A run that ended on its second quote after beginning inside quotes leaves them.
  if (quotes_ == 2) quotes_ = 0;
  inRunOfQuotes_ = false;
}

void ArgumentWriter::character(char c) {
  began_ = true;
  writeOwedQuote();
  if (c == '\\') {
    // Doubled only if a quote comes next: that is not known yet.
    ++backslashes_;
    return;
  }
  text_.append(c == '"' ? backslashes_ * 2 + 1 : backslashes_, '\\');
  backslashes_ = 0;
  text_ += c;
}

void ArgumentWriter::writeOwedQuote() {
  if (wantQuoted_ == quoted_) return;
  text_.append(backslashes_ * 2, '\\');
  backslashes_ = 0;
  text_ += '"';
  quoted_ = wantQuoted_;
}

std::string ArgumentWriter::finish() {
  writeOwedQuote();
  text_.append(std::exchange(backslashes_, 0), '\\');
  if (began_ && text_.empty()) text_ = "\"\"";
  return std::move(text_);
}

std::vector<ArgumentSpan> SplitIntoArguments(std::string_view line) {
  std::vector<ArgumentSpan> spans;
  CommandLineReader reader;
  bool inArgument = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (reader.read(line[i]).kind != ArgumentStep::Kind::Separator) {
      if (!inArgument) spans.push_back({i, i});
      inArgument = true;
    } else if (inArgument) {
      spans.back().end = i;
      inArgument = false;
    }
  }
  if (inArgument) spans.back().end = line.size();
  return spans;
}

}  // namespace vandrel
