#include "backend/service/shared_reads.h"

namespace pg::backend {
namespace {

// Reads of nodes that nobody is sent any more are swept out once there are this many more than after the last sweep.
constexpr std::size_t kSweepEvery = 1024;

}  // namespace

std::shared_ptr<const SharedPacket> SharedReads::Read(Database& database, const std::string& path, Packet::Kind kind) {
  Kept& entry = kept[path];
  std::weak_ptr<const SharedPacket>& weak = kind == Packet::Kind::children ? entry.children : entry.reply;
  if (auto shared = weak.lock()) return shared;
  auto shared = std::make_shared<const SharedPacket>(Packet{.kind = kind, .entries = database.Read(path)});
  weak = shared;
  if (kept.size() >= sweepAt) {
    std::erase_if(kept, [](const auto& held) { return held.second.reply.expired() && held.second.children.expired(); });
    sweepAt = kept.size() + kSweepEvery;
  }
  return shared;
}

void SharedReads::Forget(const std::string& path) {
  for (auto slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    kept.erase(path.substr(0, slash));
  }
  kept.erase(path);
  kept.erase(kept.lower_bound(LowerBound(path)), kept.lower_bound(UpperBound(path)));
}

}  // namespace pg::backend
