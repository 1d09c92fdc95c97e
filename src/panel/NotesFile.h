#pragma once
// The notes file's text: the memo's lines, each ended by CR LF. It is kept in the ANSI code page when
// every character fits, so files of that form stay byte for byte as they were, and otherwise in UTF-8
// with a byte-order mark; reading takes a byte-order mark or valid UTF-8 as UTF-8 and anything else as
// ANSI, so ANSI bytes that would read as UTF-8 are written as UTF-8 too. Lines end at CR, LF or CR LF.

#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/AnsiCodePage.h"

namespace vandrel::panel {

// A text's lines (as LineReader reads them), each a string of its own.
std::vector<std::string> SplitLines(std::string_view text);
// The lines joined by CR LF, as a multi-line edit box shows them: with a break after the last only when
// that one is empty, so that SplitLines gives the same lines back and notes saved unchanged stay as
// they were.
std::string JoinLines(const std::vector<std::string>& lines);

std::vector<std::string> NotesFromFile(std::string bytes, AnsiCodePage& codePage);
std::string NotesFileBytes(const std::vector<std::string>& lines, AnsiCodePage& codePage);

}  // namespace vandrel::panel
