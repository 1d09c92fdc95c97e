#include "store/xml/XmlScanner.h"

#include <algorithm>
#include <cstdio>

#include "store/xml/XmlChars.h"
#include "text/Utf8Text.h"

namespace vandrel::xml {

namespace {

// Name characters among ASCII (1: may start a name, 2: may only continue one); from 0x80 the code point
// decides.
constexpr std::array<std::uint8_t, 128> kAsciiName = [] {
  std::array<std::uint8_t, 128> table{};
  for (int c = 'a'; c <= 'z'; ++c) table[c] = 1;
  for (int c = 'A'; c <= 'Z'; ++c) table[c] = 1;
  table['_'] = table[':'] = 1;
  for (int c = '0'; c <= '9'; ++c) table[c] = 2;
  table['-'] = table['.'] = 2;
  return table;
}();

}  // namespace

Scanner::Scanner(std::string_view document, std::size_t textLimit)
    : p(document.data()),
      end(document.data() + document.size()),
      document_(document),
      textLimit_(textLimit),
      expansionLimit_(std::max(kMinExpansionLimit, kExpansionFactor * document.size())) {}

bool Scanner::consume(char c) {
  if (!at(c)) return false;
  ++p;
  return true;
}

bool Scanner::consume(std::string_view s) {
  if (!startsWith(s)) return false;
  p += s.size();
  return true;
}

void Scanner::expect(char c, std::string_view context) {
  if (!consume(c)) fail("expected '" + std::string(1, c) + "' " + std::string(context));
}

void Scanner::expect(std::string_view s, std::string_view context) {
  if (!consume(s)) fail("expected '" + std::string(s) + "' " + std::string(context));
}

bool Scanner::skipSpace() {
  const char* start = p;
  while (p != end && isXmlSpace(*p)) ++p;
  return p != start;
}

void Scanner::requireSpace(std::string_view context) {
  if (!skipSpace()) fail("expected white space " + std::string(context));
}

bool Scanner::atNameStart() const {
  if (p == end) return false;
  const auto b = static_cast<unsigned char>(*p);
  if (b < 0x80) return kAsciiName[b] == 1;
  std::size_t length;
  const char32_t c = DecodeUtf8(p, end, length);
  return length != 0 && isNameStartChar(c);
}

std::string_view Scanner::readName(std::string_view context) {
  if (!atNameStart()) {
    if (p != end && static_cast<unsigned char>(*p) >= 0x80 && charLengthAt(p, end) == 0) failBadChar(p);
    fail("expected a name " + std::string(context));
  }
  return readNmtoken(context);
}

std::string_view Scanner::readNmtoken(std::string_view context) {
  const char* start = p;
  while (p != end) {
    const auto b = static_cast<unsigned char>(*p);
    if (b < 0x80) {
      if (kAsciiName[b] == 0) break;
      ++p;
      continue;
    }
    std::size_t length;
    const char32_t c = DecodeUtf8(p, end, length);
    if (length == 0) failBadChar(p);
    if (!isNameChar(c)) break;
    p += length;
  }
  if (p == start) fail("expected a name token " + std::string(context));
  return {start, static_cast<std::size_t>(p - start)};
}

char32_t Scanner::readCharReference() {
  const char* start = p;
  p += 2;
  const bool hexadecimal = consume('x');
  const int base = hexadecimal ? 16 : 10;
  char32_t value = 0;
  bool tooLarge = false;
  const char* digits = p;
  for (; p != end; ++p) {
    const char c = *p;
    int digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (hexadecimal && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (hexadecimal && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      break;
    // Past U+10FFFF the value is wrong whatever follows; stop accumulating so it cannot overflow.
    if (value > 0x10FFFF)
      tooLarge = true;
    else
      value = value * base + static_cast<char32_t>(digit);
  }
  if (p == digits)
    fail(hexadecimal ? "expected hexadecimal digits in a character reference"
                     : "expected digits in a character reference");
  if (!consume(';')) fail("expected ';' at the end of a character reference");
  if (tooLarge || !isXmlChar(value)) {
    failAt(start, "character reference '" +
                      std::string(start, static_cast<std::size_t>(p - start)).substr(0, 40) +
                      "' does not stand for a character XML allows");
  }
  return value;
}

const char* Scanner::scan(const char* from, const StopSet& stops) const {
  const char* q = from;
  for (;;) {
    while (q != end && stops.of(*q) == StopSet::Ordinary) ++q;
    if (q == end) return q;
    switch (stops.of(*q)) {
      case StopSet::Stop:
        return q;
      case StopSet::Multibyte: {
        const std::size_t length = charLengthAt(q, end);
        if (length == 0) failBadChar(q);
        q += length;
        break;
      }
      default:
        failBadChar(q);
    }
  }
}

void Scanner::appendCarriageReturn(std::string& out) {
  ++p;
  if (!inDocument()) {
    out += '\r';
    return;
  }
  out += '\n';
  consume('\n');
}

void Scanner::appendAttributeSpace(std::string& out) {
  if (*p == '\r' && inDocument()) {
    ++p;
    consume('\n');
  } else {
    ++p;
  }
  out += ' ';
}

void Scanner::readUntil(std::string_view terminator, const StopSet& stops, std::string* out,
                        const char* start, std::string_view what) {
  std::size_t length = 0;  // of the text, kept or not
  for (;;) {
    const char* run = p;
    p = scan(run, stops);
    length += static_cast<std::size_t>(p - run);
    limitLength(length, start, what);
    if (out) out->append(run, static_cast<std::size_t>(p - run));
    if (p == end) failAt(start, std::string(what) + " is not closed");
    if (*p == '\r') {
      ++p;
      consume('\n');
      ++length;
      if (out) *out += '\n';
      continue;
    }
    if (consume(terminator)) return;
    if (terminator == "-->" && startsWith("--")) fail("'--' is not allowed inside a comment");
    ++length;
    if (out) *out += *p;
    ++p;
  }
}

void Scanner::failLength(const char* where, std::string_view what) const {
  const std::string limit = textLimit_ % 1024 == 0 ? std::to_string(textLimit_ >> 10) + " KB"
                                                   : std::to_string(textLimit_) + " bytes";
  failAt(where, std::string(what) + " is longer than " + limit, ParseError::Kind::LimitExceeded);
}

void Scanner::readComment(std::string* text) {
  static constexpr StopSet kStops("-\r");
  const char* start = p;
  p += 4;
  readUntil("-->", kStops, text, start, "the comment");
}

std::string_view Scanner::readProcessingInstruction(std::string* data) {
  static constexpr StopSet kStops("?\r");
  const char* start = p;
  p += 2;
  const std::string_view target = readName("for the processing instruction");
  if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' &&
      (target[2] | 0x20) == 'l') {
    failAt(start, target == "xml" ? "the XML declaration is allowed only at the very start of the document"
                                  : "the processing-instruction target " + quote(target) + " is reserved");
  }
  if (consume("?>")) return target;
  requireSpace("after the processing-instruction target");
  readUntil("?>", kStops, data, start, "the processing instruction");
  return target;
}

void Scanner::enter(Entity& entity, const char* referenceStart) {
  if (entity.isOpen) failAt(referenceStart, "entity " + quote(entity.name) + " refers to itself");
  chargeExpansion(entity.replacementText.size(), referenceStart);
  frames_.push_back({&entity, p, end, frames_.empty() ? referenceStart : frames_.front().referenceStart});
  entity.isOpen = true;
  p = entity.replacementText.data();
  end = p + entity.replacementText.size();
}

void Scanner::chargeExpansion(std::size_t bytes, const char* where) {
  expandedBytes_ += bytes;
  if (expandedBytes_ > expansionLimit_) {
    failAt(where,
           "entities and default attributes expand the document by more than " +
               std::to_string(expansionLimit_) + " bytes",
           ParseError::Kind::LimitExceeded);
  }
}

void Scanner::leave() {
  const Frame frame = frames_.back();
  frames_.pop_back();
  frame.entity->isOpen = false;
  p = frame.resumeAt;
  end = frame.resumeEnd;
}

const char* Scanner::positionInDocument(const char* where) const {
  return frames_.empty() ? where : frames_.front().referenceStart;
}

void Scanner::failAt(const char* where, std::string_view reason, ParseError::Kind kind) const {
  std::string text(reason);
  if (!frames_.empty()) {
    const Entity& inner = *frames_.back().entity;
    text = "in entity " + quote((inner.isParameter ? "%" : "&") + inner.name + ";") + ": " + text;
  }
  where = positionInDocument(where);
  const TextPosition position = positionOf(document_, static_cast<std::size_t>(where - document_.data()));
  throw ParseError(std::move(text), position.line, position.column, kind);
}

void Scanner::failBadChar(const char* where) const { failAt(where, describeBadCharAt(where, end)); }

std::string Scanner::quote(std::string_view name) {
  constexpr std::size_t kLongest = 60;
  const std::string_view shown = Utf8Prefix(name, kLongest);
  std::string quoted(1, '\'');
  quoted.append(shown);
  quoted += shown.size() < name.size() ? "...'" : "'";
  return quoted;
}

}  // namespace vandrel::xml
