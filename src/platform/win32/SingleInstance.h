#pragma once
// One instance per program file: its full path, without regard to case, names a mutex that the first
// instance holds for its whole run, and a hidden window of the class below through which it takes the
// arguments of later starts.

#include <optional>
#include <string>

#include "platform/win32/UniqueHandle.h"

namespace vandrel::win32 {

inline constexpr const wchar_t* kInstanceWindowClass = L"VandrelInstance";

// The upper-case full path that identifies the program file; the instance window's title.
std::wstring InstanceIdentity(const std::wstring& programPath);

// The mutex of this program file, or nothing when another instance holds it already.
std::optional<KernelHandle> ClaimInstance(const std::wstring& identity);

// How long a running instance that has stopped taking messages is waited for. One that goes on taking
// them (a box of its own open while it handles the hand-over) is waited for as long as it takes, where
// the system can tell the two apart; Wine cannot, and holds every hand-over to this time.
inline constexpr unsigned long kHandOverAnswerMs = 30000;

// Activates the running instance and sends it `handOver`, returning once it has been handled. False when
// no instance window was found within 10 seconds, it did not answer within `answerWithinMs`, or it
// refused what was sent.
bool HandOverToRunningInstance(const std::wstring& identity, const std::string& handOver,
                               unsigned long answerWithinMs = kHandOverAnswerMs);

}  // namespace vandrel::win32
