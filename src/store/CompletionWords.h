#pragma once
// The word list of a completion box: the built-in commands in their fixed order, then every command word
// of the document once, sorted by the user's locale without regard to case; indexed for the lookups.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ports/Collation.h"
#include "text/CompletionWordList.h"

namespace vandrel::store {

inline constexpr std::array<std::string_view, 35> kBuiltInWords = {
    "\\help",    "\\hlp",      "\\h",       "\\?",      "\\update",
    "\\u",       "\\info",     "\\i",       "\\edit",   "\\e",
    "\\add",     "\\a",        "\\exit",    "\\x",      "\\control panel",
    "\\c",       "\\+",        "\\-",       "\\key",    "\\k",
    "\\turnoff", "\\shutdown", "\\t",       "\\s",      "\\restart",
    "\\reboot",  "\\r",        "\\log off", "\\logoff", "\\log out",
    "\\logout",  "\\l",        "\\notes",   "\\n",      "\\about"};

// `commandWords` in document order. Of words equal without regard to case, the first in document order
// stays. The built-in words are neither sorted nor compared with the command words.
CompletionWordList completionWords(const std::vector<std::string_view>& commandWords, Collation& collation);

}  // namespace vandrel::store
