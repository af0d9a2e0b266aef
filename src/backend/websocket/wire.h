#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backend/client/transport.h"

// Requests and packets as they cross a WebSocket: one JSON object per message, files in Base64.
namespace pg::backend::wire {

inline constexpr std::size_t kMaxRequestBytes = kMaxFileBytes / 3 * 4 + (64 << 10);
inline constexpr std::size_t kMaxPacketBytes = 32 << 20;

std::string Encode(const Request& request);
std::string Encode(const Packet& packet);
// A packet in two parts, so that many listeners can share the second: `IdPart(id) + WithoutId(packet)`.
std::string IdPart(std::int64_t id);
std::string WithoutId(const Packet& packet);

// Why a message is no request, and the id that it gives the request if that much can be read.
struct Fault {
  std::string reason;
  std::optional<std::int64_t> id;
};

// Nothing for anything that Encode could not have written.
std::optional<Request> DecodeRequest(std::string_view message, Fault* fault = nullptr);
std::optional<Packet> DecodePacket(std::string_view message);

}  // namespace pg::backend::wire
