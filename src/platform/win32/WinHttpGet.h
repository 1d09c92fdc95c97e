#pragma once
// One HTTP GET through WinHTTP, waiting for the reply: no proxy, no redirect followed, and a time-out on
// each step (resolving, connecting, sending, waiting for the reply, reading it), 30 seconds in all, and
// no more of the body read than the request allows.

#include "platform/ports/Http.h"

namespace vandrel::win32 {

HttpOutcome WinHttpGet(const HttpRequest& request);

}  // namespace vandrel::win32
