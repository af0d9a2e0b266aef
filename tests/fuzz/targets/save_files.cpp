/*
 * Feeds bytes to the save decoder and checks what accepted saves promise: a plausible ghost has
 * finite records and positions, and a profile reads back equal after being written.
 */
#include <cmath>

#include "fuzz/targets/targets.h"
#include "game/play/ghosts/ghost_file.h"

namespace pg::fuzz {
namespace {

void Play(const Curve& axis) {
  // Needs at least one key. The times probe the start, the inside, the last float before the end
  // and a moment beyond it.
  const float end = axis.keys.back().time;
  for (const float time : {0.f, end / 3, std::nextafter(end, 0.f), end + 1}) {
    Promise(std::isfinite(axis.Evaluate(time)), "a ghost is always somewhere");
  }
}

}  // namespace

// Mutations would hardly ever get past gzip's checksum, so the bytes also stand for a file's inflated text.
void Ghost(std::string_view bytes) {
  auto ghost = DecodeSave(bytes, Compression::gzip);
  if (!ghost) ghost = DecodeSave(bytes, Compression::none);
  if (!ghost || !IsPlausibleGhost(*ghost)) return;

  Promise(BestTotalHits(*ghost) > 0, "a round takes strokes");
  for (const int hole : {0, 1}) {
    Promise(BestHoleShots(*ghost, hole) > 0 && std::isfinite(BestHoleTime(*ghost, hole)), "a hole has a record");
    auto track = FindTrack(*ghost, ghost_key::Track(typeOfRecord::MapRecord, hole));
    if (!track) track = FindTrack(*ghost, ghost_key::Track(hole));
    // A missing track is allowed where the hole has no run.
    Promise(track || !HasRun(*ghost, hole), "a run has a track");
    if (!track) continue;
    for (const Curve& axis : *track) Play(axis);
  }
}

void Profile(std::string_view bytes) {
  const auto profile = DecodeSave(bytes, Compression::none);
  if (!profile) return;
  const std::string saved = EncodeSave(*profile, Compression::none);
  // Writing may take more bytes than a save may have, so only a text within the limit must read
  // back.
  Promise(saved.size() > kMaxSaveBytes || DecodeSave(saved, Compression::none) == profile, "saving changes nothing");
}

}  // namespace pg::fuzz
