#pragma once
// The bar's openings timed, for telling how soon after the hot key it is drawn: with the environment
// variable VANDREL_OPENING_TRACE set, each step of an opening goes to the debugger output (Wine prints it
// on its warn+seh channel) as "Vandel: opening <ms since the hot key's message was taken> (queued <ms>):
// <step>", the queued time being how long the message waited before it was taken. Without it nothing is
// measured or written.

#include <string_view>

namespace vandrel::win32 {

// The hot key's message, just taken from the queue.
void TraceOpeningBegin();
void TraceOpeningStep(std::wstring_view step);

}  // namespace vandrel::win32
