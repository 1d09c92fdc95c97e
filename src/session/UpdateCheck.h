#pragma once
// The update check: one GET to the update script with the program's version, and what its reply means.
// The reply comes from the network: only the up-to-date text or one web address is taken, and the address
// reaches the shell percent-encoded like every other.

#include <cstddef>
#include <functional>
#include <string>

#include "platform/ports/Dialogs.h"
#include "platform/ports/Http.h"
#include "settings/ProductAddresses.h"

namespace vandrel {

inline constexpr const char* kUpToDateReply = "Your version is up to date.";
// Far more than an address needs; the worker stops reading beyond it.
inline constexpr std::size_t kMaxUpdateReplyBytes = 4096;

// The update address with "?ver=1.001", and the headers the update script expects.
HttpRequest UpdateRequest(const ProductAddresses& addresses);

enum class UpdateAnswer { Failed, UpToDate, NewVersion };

struct UpdateReply {
  UpdateAnswer answer = UpdateAnswer::Failed;
  std::string downloadPage;  // for a new version: shell-safe, or empty when there is nothing to open
};

// A 2xx reply of at most kMaxUpdateReplyBytes: exactly kUpToDateReply is up to date. Otherwise one line
// (a single line break at its end is allowed and not part of it), well-formed UTF-8, that is an http://
// or https:// address (letter case ignored) is a new version; so is kUpToDateReply followed by a line
// break, with nothing to open. Anything else failed.
UpdateReply ReadUpdateReply(const HttpOutcome& outcome);

// Tells the user what `outcome` means and, on Yes to a new version, opens the download page. Returns
// when the last box is closed.
void TellUpdateOutcome(const HttpOutcome& outcome, Dialogs& dialogs,
                       const std::function<void(const std::string& address)>& openAddress);

}  // namespace vandrel
