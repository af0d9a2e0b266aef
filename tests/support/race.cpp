/*
 * Makes a recorded run in memory and enters racers with it into the race's pool on the backend.
 */
#include "support/race.h"

#include "backend/client/paths.h"
#include "game/play/ghosts/ghost_file.h"

namespace pg {

namespace paths = backend::paths;

std::string RunFile(const std::vector<PlayerRecorderEvents>& events, const std::vector<float>& times) {
  SaveDocument ghost;
  // The third curve rises from 0 to 3 in six seconds, half a unit per second.
  const Curve still{{{0, 0}, {6, 0}}}, ahead{{{0, 0}, {6, 3}}};
  SaveTrack(ghost, ghost_key::Track(0), {still, still, ahead});
  std::vector<int> types;
  for (PlayerRecorderEvents event : events) types.push_back(static_cast<int>(event));
  if (!types.empty()) ghost.Save(ghost_key::EventsType(0), types);
  if (!times.empty()) ghost.Save(ghost_key::EventsTime(0), times);
  return EncodeSave(ghost, Compression::gzip);
}

void AddRacer(const backend::BackendAdmin& admin, int slot, const std::string& uid, const std::string& file) {
  const std::string map = GameManagerShot::kMap;
  // Pool entry and ghost are stored under the same map, slot and user id, so the three must agree.
  admin.Set(paths::RoyalePoolEntry(map, slot, uid), 1);
  admin.Set(paths::UserName(uid), uid + "Name");
  if (!file.empty()) admin.PutFile(paths::RoyaleGhostFile(map, slot, uid), file);
}

}  // namespace pg
