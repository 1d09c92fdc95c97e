#pragma once
// The update check: one GET to the update script with the program's version, and what its reply means.

#include <functional>
#include <string>

#include "commandbar/ProductAddresses.h"
#include "platform/ports/Dialogs.h"
#include "platform/ports/Http.h"

namespace vandrel {

inline constexpr const char* kUpToDateReply = "Your version is up to date.";

// The update address with "?ver=1.001", and the headers the update script expects.
HttpRequest UpdateRequest(const ProductAddresses& addresses);

// Tells the user what `outcome` means and, on Yes to a new version, opens the download page when the
// reply is a web address. Returns when the last box is closed.
void TellUpdateOutcome(const HttpOutcome& outcome, Dialogs& dialogs,
                       const std::function<void(const std::string& address)>& openAddress);

}  // namespace vandrel
