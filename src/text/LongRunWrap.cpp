#include "text/LongRunWrap.h"

#include "text/Utf8Text.h"

namespace vandrel {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The number of bytes that the first `count` characters of `run` take; npos when it has no more.
std::size_t bytesOfCharacters(std::string_view run, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t seen = 0; i < run.size(); ++i) {
    if (IsUtf8Continuation(run[i])) continue;
    if (seen++ == count) return i;
  }
  return std::string_view::npos;
}

void appendWrapped(std::string& out, std::string_view run, std::size_t maxRun) {
  for (std::size_t cut; (cut = bytesOfCharacters(run, maxRun)) != std::string_view::npos;) {
    const std::size_t separator = run.substr(0, cut).find_last_of("\\/");
    const std::size_t at = separator == std::string_view::npos ? cut : separator + 1;
    out.append(run.substr(0, at));
    out += '\n';
    run.remove_prefix(at);
  }
  out.append(run);
}

}  // namespace

std::string WrapLongRuns(std::string_view text, std::size_t maxRun) {
  std::string wrapped;
  wrapped.reserve(text.size() + text.size() / maxRun + 1);
  while (!text.empty()) {
    std::size_t end = 0;
    const bool space = isSpace(text[0]);
    while (end < text.size() && isSpace(text[end]) == space) ++end;
    if (space)
      wrapped.append(text.substr(0, end));
    else
      appendWrapped(wrapped, text.substr(0, end), maxRun);
    text.remove_prefix(end);
  }
  return wrapped;
}

}  // namespace vandrel
