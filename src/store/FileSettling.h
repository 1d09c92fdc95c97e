#pragma once
// A changed file is taken only once it has stopped changing: its identity the same at two looks at least
// kFileSettleTime apart. A sync program that writes a large file in place, in steps, is waited out
// rather than read half-written, refused, and told of at every step.

#include <chrono>
#include <optional>

#include "platform/ports/FileSystem.h"

namespace vandrel::store {

// Longer than the quiet time after which the folder watch tells of a change (150 ms), so that a writer
// that paused long enough for that is given more than twice as long again to go on; short enough that
// an edit by hand is in within a second of its save.
inline constexpr std::chrono::milliseconds kFileSettleTime{400};

class FileSettling {
 public:
  // The file seen as `seen` at `now` (a steady clock's time): nothing when it was seen so at a look
  // kFileSettleTime or more before, and has not changed since; otherwise how long to wait before the
  // next look.
  std::optional<std::chrono::milliseconds> look(const FileIdentity& seen, std::chrono::milliseconds now);
  // The next look starts afresh.
  void reset() { candidate_.reset(); }

 private:
  std::optional<FileIdentity> candidate_;
  std::chrono::milliseconds firstSeen_{};
};

}  // namespace vandrel::store
