#pragma once
// The names of the program's own temporary files. A file being saved is first written beside its target
// as target name + "." + 16 hexadecimal digits + ".tmp", so that a start after a crash can tell those
// files from anything else in the folder: restore from them, then remove them.

#include <cstdint>
#include <string>
#include <string_view>

namespace vandrel {

// The temporary name for `fileName` (a name, not a path) made unique by `unique`.
std::string TemporaryNameFor(std::string_view fileName, std::uint64_t unique);

// Whether `candidate` is a temporary name that TemporaryNameFor gives for `fileName`, compared without
// regard to ASCII case as Windows compares names.
bool IsTemporaryNameOf(std::string_view candidate, std::string_view fileName);

}  // namespace vandrel
