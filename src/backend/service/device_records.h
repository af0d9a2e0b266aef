#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pg::backend {

class Database;
struct Entry;

// The devices of one account that the service keeps apart in records "<below>/<device>/...". A device takes a new name
// only when it finds that it shares its name, so a player has a few; the one heard of least recently makes room for a
// newcomer.
inline constexpr std::size_t kDevicesPerAccount = 32;

// Forgets the device heard of least recently below `below` when it holds as many as an account may keep. `heardOf`
// gives the time, in Unix milliseconds, that one of a device's records tells, if it tells one; a device's latest
// counts.
void MakeRoomForADevice(Database& database, const std::string& below,
                        const std::function<std::optional<std::int64_t>(const Entry&)>& heardOf);

}  // namespace pg::backend
