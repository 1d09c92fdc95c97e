#pragma once
// The notes file's text as the notes editor shows it.

#include <string>
#include <string_view>

namespace vandrel {

// Each CR, LF or CR LF of the file's bytes becomes CR LF, the line end the edit control needs. The bytes
// stay in the file's ANSI code page: no lead or trail byte of a double-byte code page is a CR or an LF.
std::string NotesEditorText(std::string_view fileBytes);

}  // namespace vandrel
