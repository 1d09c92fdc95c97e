#pragma once
// One HTTP GET as the program makes it, and the reply it relies on.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vandrel {

struct HttpRequest {
  std::string url;  // http:// or https://, with its query
  std::string userAgent;
  std::vector<std::pair<std::string, std::string>> headers;  // besides User-Agent and Host
  std::size_t maxBodyBytes = 0;                              // a longer body is not read on: no reply
};

struct HttpReply {
  int status = 0;
  std::string body;  // byte for byte
};

// What came back: nothing when no reply arrived (no connection, a time-out, a broken transfer, a body
// longer than asked for).
using HttpOutcome = std::optional<HttpReply>;

}  // namespace vandrel
