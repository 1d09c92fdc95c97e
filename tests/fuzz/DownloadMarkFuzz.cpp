// Any bytes, as a command file's download mark, as the path it was handed over by, and as the texts the
// question before its import shows. The mark's reading takes any bytes, and a mark clears a file only
// while nothing in it names another zone; a drive path stops being one once it names a stream or ends
// in a dot; a name that ends in ".exe" is always listed; and what the question shows of the file is
// UTF-8 with every invisible character turned into a mark.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "session/DownloadMark.h"
#include "session/ImportQuestionText.h"
#include "session/PathPlace.h"
#include "session/ProgramScriptOrAddress.h"
#include "text/Utf8Text.h"
#include "text/VisibleMarks.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckShownAsMarked(std::string_view shown) {
  Check(vandrel::IsUtf8(shown));
  const char* p = shown.data();
  const char* end = p + shown.size();
  while (p < end) {
    std::size_t length = 0;
    Check(!vandrel::IsInvisible(vandrel::DecodeUtf8(p, end, length)));
    p += length;
  }
}

bool HasInvisible(std::string_view utf8) {
  const char* p = utf8.data();
  const char* end = p + utf8.size();
  while (p < end) {
    std::size_t length = 0;
    if (vandrel::IsInvisible(vandrel::DecodeUtf8(p, end, length))) return true;
    p += length;
  }
  return false;
}

std::string Utf16Le(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) bytes += std::string{c, '\0'};
  return bytes;
}

void CheckMark(const std::string& bytes) {
  using Outcome = vandrel::StreamReading::Outcome;
  const bool clears = vandrel::MarkClearsFile(bytes);
  Check(vandrel::DownloadMarkOf({Outcome::Read, bytes}) ==
        (clears ? vandrel::DownloadMark::None : vandrel::DownloadMark::Download));
  if (!bytes.starts_with("\xFF\xFE"))
    Check(!vandrel::MarkClearsFile(bytes + "\r\n[ZoneTransfer]\r\nZoneId=3\r\n"));
  const bool ascii = std::ranges::all_of(bytes, [](char c) { return c > 0; });
  if (ascii) Check(vandrel::MarkClearsFile(Utf16Le(bytes)) == clears);
}

void CheckPath(const std::string& path) {
  using Kind = vandrel::PathPlace::Kind;
  const vandrel::PathPlace place = vandrel::PlaceOfPath(path);
  if (place.kind != Kind::Drive) return;
  Check(place.drive >= 'A' && place.drive <= 'Z');
  for (const char* hiding : {":Zone.Identifier", "::$DATA", ".", " "})
    Check(vandrel::PlaceOfPath(path + hiding).kind == Kind::Hidden);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  CheckMark(bytes);
  CheckPath(bytes);
  Check(vandrel::OpensProgramScriptOrAddress(bytes + ".exe"));

  const std::string shown = vandrel::WithInvisiblesMarked(bytes);
  CheckShownAsMarked(shown);
  if (vandrel::IsUtf8(bytes) && !HasInvisible(bytes)) Check(shown == bytes);
  // The bytes split at their first two line breaks into a word, a path and its parameters.
  const std::size_t first = bytes.find('\n');
  const std::size_t second = first == std::string::npos ? std::string::npos : bytes.find('\n', first + 1);
  const std::string_view all(bytes);
  const std::string word(all.substr(0, first));
  const std::string_view path = first == std::string::npos ? "" : all.substr(first + 1, second - first - 1);
  const std::string_view param = second == std::string::npos ? "" : all.substr(second + 1);
  CheckShownAsMarked(vandrel::ImportQuestionEntry({word, word}, path, param));
  return 0;
}
