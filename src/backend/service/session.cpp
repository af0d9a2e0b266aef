#include "backend/service/session.h"

#include <fmt/format.h>

namespace pg::backend {

std::size_t SharedPacket::SizeOf(const Packet& packet) {
  // The names of the fields, and the quotes, brackets and commas around each entry.
  constexpr std::size_t kFields = 96, kAroundEntry = 8;
  std::size_t size = kFields + packet.text.size() + packet.bytes.size() / 3 * 4 + 4;
  if (packet.error) size += packet.error->message.size();
  for (const Entry& entry : packet.entries) {
    const auto* text = std::get_if<std::string>(&entry.value);
    size += kAroundEntry + entry.path.size() +
            (text ? text->size() : fmt::formatted_size("{}", std::get<std::int64_t>(entry.value)));
  }
  return size;
}

}  // namespace pg::backend
