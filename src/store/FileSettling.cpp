#include "store/FileSettling.h"

namespace vandrel::store {

std::optional<std::chrono::milliseconds> FileSettling::look(const FileIdentity& seen,
                                                            std::chrono::milliseconds now) {
  if (candidate_ != seen) {
    candidate_ = seen;
    firstSeen_ = now;
    return kFileSettleTime;
  }
  const std::chrono::milliseconds unchangedFor = now - firstSeen_;
  if (unchangedFor >= kFileSettleTime) return std::nullopt;
  return kFileSettleTime - unchangedFor;
}

}  // namespace vandrel::store
