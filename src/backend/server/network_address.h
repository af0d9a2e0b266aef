#pragma once

#include <string>
#include <string_view>

namespace pg::backend {

// What the limits on connections and attempts count a peer by: an IPv4 address whole, also when it comes mapped into
// IPv6, and an IPv6 address by its /64 network, of which one home or one machine commonly has a whole one to itself.
// Text that is no address stays as it is.
std::string NetworkOf(std::string_view address);

}  // namespace pg::backend
