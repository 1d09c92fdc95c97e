#pragma once
// The hand-over of a second start's arguments to the running instance: one text in which every argument
// is followed by CR LF, sent as UTF-8 under the program's own data kind.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vandrel {

inline constexpr std::uintptr_t kHandOverKind = 1;
// More than a command line can hold (32767 UTF-16 units, up to 3 bytes each); anything larger is not ours.
inline constexpr std::size_t kMaxHandOverBytes = 128 * 1024;

// The hand-over of `arguments`; nothing when the running instance could not tell them apart again: one
// holds a line break or a zero character, or is not UTF-8, or the whole is larger than kMaxHandOverBytes.
std::optional<std::string> EncodeHandOver(const std::vector<std::string>& arguments);

// The arguments, or nothing when the message is not a hand-over: another data kind, too large, not UTF-8,
// or holding a zero character. Lines end at CR LF, CR or LF.
std::optional<std::vector<std::string>> DecodeHandOver(std::uintptr_t kind, std::string_view bytes);

}  // namespace vandrel
