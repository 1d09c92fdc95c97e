#pragma once
// The reading position of the parser: the document's UTF-8 text, or the replacement text of the entity
// being expanded, with the entities being expanded kept on an explicit stack (no recursion, however
// deeply entities nest). Also the small lexical steps every part of the parser shares, and errors that
// name the line and column in the document.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/xml/XmlDocument.h"
#include "store/xml/XmlEntities.h"

namespace vandrel::xml {

// How a scanning loop treats each byte: ASCII bytes are ordinary or end the run; bytes from 0x80 start
// a multi-byte character that is checked; control characters other than tab, LF and CR are errors.
class StopSet {
 public:
  enum Class : std::uint8_t { Ordinary, Stop, Multibyte, Forbidden };

  constexpr explicit StopSet(std::string_view stops) : classes_{} {
    for (int b = 0; b < 256; ++b)
      classes_[b] = b >= 0x80                                           ? Multibyte
                    : (b < 0x20 && b != '\t' && b != '\n' && b != '\r') ? Forbidden
                                                                        : Ordinary;
    for (char c : stops) classes_[static_cast<unsigned char>(c)] = Stop;
  }
  Class of(char c) const { return static_cast<Class>(classes_[static_cast<unsigned char>(c)]); }

 private:
  std::array<std::uint8_t, 256> classes_;
};

class Scanner {
 public:
  // `textLimit` is the most bytes any one text, attribute value, comment, processing instruction or
  // entity value may hold (ParseOptions::maxTextBytes).
  Scanner(std::string_view document, std::size_t textLimit);

  // The unread part of the current input.
  const char* p;
  const char* end;

  bool atEnd() const { return p == end; }
  bool at(char c) const { return p != end && *p == c; }
  bool startsWith(std::string_view s) const {
    return static_cast<std::size_t>(end - p) >= s.size() && std::string_view(p, s.size()) == s;
  }
  bool consume(char c);
  bool consume(std::string_view s);
  void expect(char c, std::string_view context);
  void expect(std::string_view s, std::string_view context);
  // Skips white space; says whether there was any.
  bool skipSpace();
  void requireSpace(std::string_view context);

  bool atNameStart() const;
  std::string_view readName(std::string_view context);
  std::string_view readNmtoken(std::string_view context);
  // At "&#": reads a character reference and gives the character it stands for.
  char32_t readCharReference();
  // Reads ordinary characters from `from` up to the first stop byte or the end of the input, checking
  // that each is a character XML allows; gives where it stopped.
  const char* scan(const char* from, const StopSet& stops) const;
  // At a CR: appends the line end it stands for. In the document, CR LF and CR each read as one LF; in
  // replacement text a CR came from a character reference and is kept.
  void appendCarriageReturn(std::string& out);
  // Appends a CR or white-space character at `p` in an attribute value, as a space; CR LF in the
  // document counts as one.
  void appendAttributeSpace(std::string& out);

  // Fails at `where` when `what` (such as "the comment") would hold `length` bytes, more than the text
  // limit.
  void limitLength(std::size_t length, const char* where, std::string_view what) const {
    if (length > textLimit_) failLength(where, what);
  }

  // At "<!--": reads the comment, appending its text to `text` unless that is null. Kept or not, it must
  // be within the text limit, so that whether a document is read does not depend on what is kept.
  void readComment(std::string* text);
  // At "<?": reads a processing instruction; gives its target and appends its data to `data` unless that
  // is null. Its data must be within the text limit, as a comment's.
  std::string_view readProcessingInstruction(std::string* data);

  // Entities being expanded.
  bool inDocument() const { return frames_.empty(); }
  std::size_t depth() const { return frames_.size(); }
  const Entity* entity() const { return frames_.empty() ? nullptr : frames_.back().entity; }
  // Continues in `entity`'s replacement text; the reference started at `referenceStart`. Fails on a
  // recursive reference, and once all expansions together pass the expansion limit.
  void enter(Entity& entity, const char* referenceStart);
  // Counts `bytes` that the document gained at `where` (entities, default attributes) against the
  // expansion limit (see kMinExpansionLimit).
  void chargeExpansion(std::size_t bytes, const char* where);
  // At the end of an entity's replacement text: back to just after the reference.
  void leave();

  // Where `where` lies in the document: itself, or in replacement text the outermost reference.
  const char* positionInDocument(const char* where) const;

  [[noreturn]] void fail(std::string_view reason) const { failAt(p, reason); }
  // In replacement text the position is that of the outermost reference in the document, and the
  // reason names the entity.
  [[noreturn]] void failAt(const char* where, std::string_view reason,
                           ParseError::Kind kind = ParseError::Kind::NotWellFormed) const;

  // A name from the document quoted for a message, shortened when very long.
  static std::string quote(std::string_view name);

 private:
  struct Frame {
    Entity* entity;
    const char* resumeAt;
    const char* resumeEnd;
    const char* referenceStart;
  };

  [[noreturn]] void failBadChar(const char* where) const;
  [[noreturn]] void failLength(const char* where, std::string_view what) const;
  // Reads up to `terminator` (whose first byte is in `stops`, with CR), keeping the text in `out` unless
  // that is null. Line ends read as LF even in replacement text: comments and processing instructions
  // have no way to write a CR, so one must not be kept there. `what` names the construct for errors.
  void readUntil(std::string_view terminator, const StopSet& stops, std::string* out, const char* start,
                 std::string_view what);

  std::string_view document_;
  std::size_t textLimit_;
  std::vector<Frame> frames_;
  std::size_t expandedBytes_ = 0;
  std::size_t expansionLimit_;
};

}  // namespace vandrel::xml
