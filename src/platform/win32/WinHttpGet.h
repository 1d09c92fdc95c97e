#pragma once
// One HTTP GET through WinHTTP, waiting for the reply: no proxy, no redirect followed, and time-outs that
// bound the whole request to 30 seconds.

#include "platform/ports/Http.h"

namespace vandrel::win32 {

HttpOutcome WinHttpGet(const HttpRequest& request);

}  // namespace vandrel::win32
