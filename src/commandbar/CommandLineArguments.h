#pragma once
// The C runtime's argument rules, those of CommandLineToArgvW, which nearly every program reads its
// command line by: blanks outside quotes end an argument, a quote begins or ends quoting, 2n backslashes
// before a quote are n backslashes and the quote does its work, 2n+1 are n and a literal quote, and the
// quotes of a run are counted together with one that began quoting before them: at three the count
// gives a literal quote and starts again, with quoting ended.
//
// The reader tells what those rules make of a text; the writer writes characters and quotes so that they
// read back exactly as written. Its quotes are never next to one another, so a program built with the
// newer runtime, which reads runs of quotes differently, reads the same.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

// What one more character of a command line amounts to.
struct ArgumentStep {
  enum class Kind {
    None,       // nothing yet (a backslash, waiting for what follows it)
    Character,  // `character` is one more character of the argument
    Quote,      // quoting begins or ends
    Separator,  // a blank outside quotes: the argument, if one began, ends
  };
  std::size_t backslashes = 0;  // literal backslashes of the argument, owed from before, that come first
  Kind kind = Kind::None;
  char character = 0;
};

class CommandLineReader {
 public:
  ArgumentStep read(char c);
  // The text read so far is followed by something that is no quote, no backslash and no blank: the
  // backslashes owed are literal, and a run of quotes is over.
  ArgumentStep pause();
  // Whether a blank read now would be part of the argument.
  bool quoted() const { return quotes_ == 1; }

 private:
  void endRunOfQuotes();

  std::size_t quotes_ = 0;  // 0 outside quotes, 1 inside, 2 within a run of quotes that began inside
  std::size_t backslashes_ = 0;
  bool inRunOfQuotes_ = false;
};

// Writes one argument.
class ArgumentWriter {
 public:
  // `c` will read back as itself; a blank only while quoted().
  void character(char c);
  // Quoting begins or ends. Written when the next character comes, so that two with nothing between
  // them cancel out.
  void quote() {
    wantQuoted_ = !wantQuoted_;
    began_ = true;
  }
  bool quoted() const { return wantQuoted_; }
  // Where in finish()'s text the last character() that was no backslash went.
  std::size_t lastCharacterAt() const { return text_.size() - 1; }
  // The argument's text: "" for one that began but holds no character, nothing for one that never began.
  std::string finish();

 private:
  void writeOwedQuote();

  std::string text_;
  bool quoted_ = false;
  bool wantQuoted_ = false;
  std::size_t backslashes_ = 0;
  bool began_ = false;
};

struct ArgumentSpan {
  std::size_t begin;
  std::size_t end;
};

// Where each argument of `line` is, by the reader's rules.
std::vector<ArgumentSpan> SplitIntoArguments(std::string_view line);

}  // namespace vandrel
