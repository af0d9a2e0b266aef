#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pg::backend {

// "wss://host[:port][/path]", or "ws://..." for a server on this machine.
struct ServerAddress {
  static std::optional<ServerAddress> Parse(std::string_view address);

  bool secure = true;
  std::string authority;  // Host and port as written.
  std::string host;
  std::string port;
  std::string path;
};

}  // namespace pg::backend
