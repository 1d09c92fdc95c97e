#include "platform/win32/WinHttpGet.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>

#include "platform/win32/DebugTrace.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Utf16.h"

namespace vandrel::win32 {
namespace {

struct InternetHandleTraits {
  using Value = HINTERNET;
  static Value invalid() noexcept { return nullptr; }
  static void close(Value handle) noexcept { WinHttpCloseHandle(handle); }
};
using InternetHandle = UniqueHandle<InternetHandleTraits>;

// Name resolution, connecting, sending and receiving the reply's headers: 30 seconds in all at most. The
// body is read within what is left of them.
constexpr int kResolveMs = 5000, kConnectMs = 10000, kSendMs = 5000, kReceiveMs = 10000;
constexpr ULONGLONG kWholeRequestMs = kResolveMs + kConnectMs + kSendMs + kReceiveMs;

// Each read of the body may wait only for what is left until `deadline`; false when nothing is.
bool ReceiveUntil(HINTERNET request, ULONGLONG deadline) {
  const ULONGLONG now = GetTickCount64();
  if (now >= deadline) return false;
  const int left = static_cast<int>(deadline - now);
  return traced(WinHttpSetTimeouts(request, kResolveMs, kConnectMs, kSendMs, left),
                L"WinHttpSetTimeouts(body)");
}

// Stops as soon as the body is longer than `maxBytes`: a server that never ends its reply gets no further.
std::optional<std::string> ReadBody(HINTERNET request, std::size_t maxBytes, ULONGLONG deadline) {
  std::string body;
  for (;;) {
    if (!ReceiveUntil(request, deadline)) return std::nullopt;
    DWORD available = 0;
    if (!traced(WinHttpQueryDataAvailable(request, &available), L"WinHttpQueryDataAvailable"))
      return std::nullopt;
    if (available == 0) return body;
    const std::size_t start = body.size();
    const std::size_t wanted = std::min<std::size_t>(available, maxBytes + 1 - start);
    body.resize(start + wanted);
    DWORD read = 0;
    if (!traced(WinHttpReadData(request, body.data() + start, static_cast<DWORD>(wanted), &read),
                L"WinHttpReadData"))
      return std::nullopt;
    body.resize(start + read);
    if (body.size() > maxBytes) {
      traceFailure(L"WinHttpReadData(body too long)", ERROR_MORE_DATA);
      return std::nullopt;
    }
  }
}

}  // namespace

HttpOutcome WinHttpGet(const HttpRequest& request) {
  const ULONGLONG deadline = GetTickCount64() + kWholeRequestMs;
  const std::wstring url = toUtf16(request.url);
  URL_COMPONENTS parts{};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = parts.dwUrlPathLength = parts.dwExtraInfoLength = static_cast<DWORD>(-1);
  if (!traced(WinHttpCrackUrl(url.c_str(), 0, 0, &parts), L"WinHttpCrackUrl")) return std::nullopt;
  const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
  const std::wstring object = std::wstring(parts.lpszUrlPath, parts.dwUrlPathLength) +
                              std::wstring(parts.lpszExtraInfo, parts.dwExtraInfoLength);

  InternetHandle session(WinHttpOpen(toUtf16(request.userAgent).c_str(), WINHTTP_ACCESS_TYPE_NO_PROXY,
                                     WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!traced(session.get() != nullptr, L"WinHttpOpen")) return std::nullopt;
  if (!traced(WinHttpSetTimeouts(session.get(), kResolveMs, kConnectMs, kSendMs, kReceiveMs),
              L"WinHttpSetTimeouts"))
    return std::nullopt;
  InternetHandle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
  if (!traced(connection.get() != nullptr, L"WinHttpConnect")) return std::nullopt;
  InternetHandle get(WinHttpOpenRequest(connection.get(), L"GET", object.c_str(), L"HTTP/1.1",
                                        WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                        parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0));
  if (!traced(get.get() != nullptr, L"WinHttpOpenRequest")) return std::nullopt;

  // The wait for the reply's headers has a time-out of its own, 90 seconds unless set.
  DWORD receiveMs = kReceiveMs;
  if (!traced(
          WinHttpSetOption(get.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, &receiveMs, sizeof receiveMs),
          L"WinHttpSetOption(response time-out)"))
    return std::nullopt;
  // A redirect is a reply of its own, not a page to go on to.
  DWORD never = WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
  if (!traced(WinHttpSetOption(get.get(), WINHTTP_OPTION_REDIRECT_POLICY, &never, sizeof never),
              L"WinHttpSetOption(redirect policy)"))
    return std::nullopt;
  std::wstring headers;
  for (const auto& [name, value] : request.headers)
    headers += toUtf16(name) + L": " + toUtf16(value) + L"\r\n";
  if (!headers.empty() &&
      !traced(WinHttpAddRequestHeaders(get.get(), headers.c_str(), static_cast<DWORD>(headers.size()),
                                       WINHTTP_ADDREQ_FLAG_ADD | WINHTTP_ADDREQ_FLAG_REPLACE),
              L"WinHttpAddRequestHeaders"))
    return std::nullopt;

  if (!traced(
          WinHttpSendRequest(get.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0, WINHTTP_NO_REQUEST_DATA, 0, 0, 0),
          L"WinHttpSendRequest") ||
      !traced(WinHttpReceiveResponse(get.get(), nullptr), L"WinHttpReceiveResponse"))
    return std::nullopt;

  DWORD status = 0, size = sizeof status;
  if (!traced(WinHttpQueryHeaders(get.get(), WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                                  WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX),
              L"WinHttpQueryHeaders"))
    return std::nullopt;
  std::optional<std::string> body = ReadBody(get.get(), request.maxBodyBytes, deadline);
  if (!body) return std::nullopt;
  return HttpReply{static_cast<int>(status), std::move(*body)};
}

}  // namespace vandrel::win32
