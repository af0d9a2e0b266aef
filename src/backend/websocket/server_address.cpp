/*
 * Splits a WebSocket address into the parts that connecting needs, or gives nothing if the scheme,
 * host or port will not do.
 */
#include "backend/websocket/server_address.h"

#include "base/text.h"

namespace pg::backend {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view address) {
  constexpr std::string_view kSchemeEnd = "://";
  const bool secure = address.starts_with("wss://");
  if (!secure && !address.starts_with("ws://")) return std::nullopt;
  address.remove_prefix(address.find(kSchemeEnd) + kSchemeEnd.size());

  const std::size_t slash = address.find('/');
  ServerAddress parsed{.secure = secure,
                       .authority = std::string(address.substr(0, slash)),
                       .port = secure ? "443" : "80",
                       .path = slash == std::string_view::npos ? "/" : std::string(address.substr(slash))};
  parsed.host = parsed.authority;
  // An IPv6 host stands in brackets, because it has colons of its own.
  if (const std::size_t colon = parsed.host.rfind(':'); colon != std::string::npos && !parsed.host.ends_with(']')) {
    parsed.port = parsed.host.substr(colon + 1);
    parsed.host.resize(colon);
  }
  if (parsed.host.starts_with('[') && parsed.host.ends_with(']')) {
    parsed.host = parsed.host.substr(1, parsed.host.size() - 2);
  }

  // What is no number becomes 0 and is refused by the range.
  const int port = ParseInt(parsed.port).value_or(0);
  if (parsed.host.empty() || port < 1 || port > 65535) return std::nullopt;
  return parsed;
}

}  // namespace pg::backend
