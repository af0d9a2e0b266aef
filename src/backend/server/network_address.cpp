/*
 * Brings the ways to write one peer's address to one text, which serves as a key for counting.
 */
#include "backend/server/network_address.h"

#include <boost/asio/ip/address.hpp>

namespace pg::backend {

std::string NetworkOf(std::string_view address) {
  namespace ip = boost::asio::ip;
  boost::system::error_code error;
  // A zone such as %eth0 names an interface, not the peer, and is cut off first.
  const ip::address parsed = ip::make_address(std::string(address.substr(0, address.find('%'))), error);
  if (error) return std::string(address);
  if (parsed.is_v4()) return parsed.to_string();
  const ip::address_v6 v6 = parsed.to_v6();
  if (v6.is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, v6).to_string();
  ip::address_v6::bytes_type bytes = v6.to_bytes();
  std::fill(bytes.begin() + 8, bytes.end(), 0);
  return ip::address_v6(bytes).to_string() + "/64";
}

}  // namespace pg::backend
