#pragma once
// The delay typed after a shutdown or restart command word.

#include <cstdint>
#include <string>

namespace vandrel {

// The longest delay the system accepts for a shutdown request, in seconds (ten years).
inline constexpr std::int32_t kMaxShutdownDelay = 10 * 365 * 24 * 60 * 60;

// The delay text (what follows the line's first space): its decimal value when it is nothing but digits,
// otherwise 0. Throws vandrel::Error("'<digits>' is not a valid integer value") when the digits do not fit
// a signed 32-bit number.
std::int32_t ReadShutdownDelay(const std::string& delayText);

}  // namespace vandrel
