/*
 * Turns recorded runs into files and back. The free functions build paths and keys and work on a
 * `SaveDocument` in memory: tracks, records and the merging of two records. `GhostFile` moves such
 * a document from and to the `SaveStore`, gzipped, and holds both `Read` and `Edit` to
 * `IsPlausibleGhost`, which judges each entry by the type of its value and, for lists of numbers,
 * by its key. The keys are a contract: merging and checking find related entries by common
 * prefixes and endings.
 */
#include "game/play/ghosts/ghost_file.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/text.h"
#include "engine/core/math.h"
#include "engine/core/save_store.h"
#include "game/play/match_rules.h"
#include "game/profile/local_folders.h"

namespace pg {

namespace ghost_path {

std::string Own(std::string_view map) { return fmt::format("{}/{}-ghost", folder::kOwnMaps, map); }
std::string Match(std::string_view enemyId) { return fmt::format("{}/{}-ghost", folder::kOwnMatches, enemyId); }
std::string Extern(std::string_view map) { return fmt::format("{}/{}-ghost", folder::kOpponentMaps, map); }
std::string Extern(std::string_view map, int index) { return Extern(map) + std::to_string(index); }
std::string AccountBest(std::string_view map) { return fmt::format("{}/{}-account", folder::kOpponentMaps, map); }

// The space before the number is part of the prefix that `NewestCopy` searches for, so the two
// must change together.
std::string UploadCopy(std::string_view map, int number) {
  return fmt::format("{}/{}-ghost {}", folder::kCourseBestUploads, map, number);
}

std::string LastMatchCopy(std::string_view map, int number) {
  return fmt::format("{}/{}-ghost {}", folder::kLastMatchUploads, map, number);
}

std::string MatchUploadCopy(std::string_view enemyId, int number) {
  return fmt::format("{}/{}-ghost{}", folder::kTurnUploads, enemyId, number);
}

int CopiesIn(std::string_view uploads) { return static_cast<int>(Service<SaveStore>().FileNames(uploads).size()); }

std::string NewestCopy(std::string_view uploads, std::string_view map) {
  const std::string prefix = fmt::format("{}-ghost ", map);
  int newest = -1;
  for (const std::string& name : Service<SaveStore>().FileNames(uploads)) {
    // Numbers are compared as numbers, so copy 10 beats copy 9. A name whose rest does not parse
    // counts as -1, the same as no copy.
    if (name.starts_with(prefix)) newest = std::max(newest, ParseInt(WithoutPrefix(name, prefix)).value_or(-1));
  }
  return newest < 0 ? "" : fmt::format("{}/{}{}", uploads, prefix, newest);
}

}  // namespace ghost_path

namespace ghost_key {

std::string Hits(typeOfRecord record) { return MemberName(record) + " - MapRecord - Hits"; }
// Must begin with the same text as `Track(typeOfRecord::HoleRecord, hole)`, since
// `AdoptBetterRecords` moves a hole's strokes, time and track together by that prefix.
std::string HoleShots(int hole) { return fmt::format("HoleRecord - {} - HoleRecord - Shots", hole); }
std::string HoleTime(int hole) { return fmt::format("HoleRecord - {} - HoleRecord - Time", hole); }
// Differs from the key of the times only in its last four letters, which `ArePlausibleEvents`
// swaps to find them.
std::string EventsType(int hole) { return fmt::format("{} - EventsType", hole); }
std::string EventsTime(int hole) { return fmt::format("{} - EventsTime", hole); }
std::string Track(int hole) { return std::to_string(hole); }
std::string Track(typeOfRecord record, int hole) { return fmt::format("{} - {}", MemberName(record), hole); }

}  // namespace ghost_key

namespace {

constexpr int kMissingTotalHits = 300;
// In milliseconds, thus five minutes.
constexpr float kMissingHoleTime = 300000;

// Generous, because the player's own records must never fall foul of them.
constexpr size_t kMaxHoles = 64;
constexpr size_t kMaxEvents = 4096;
constexpr float kMaxSeconds = 1e7f;
constexpr float kMaxDistance = 1e5f;

std::string AxisKey(std::string_view trackKey, int axis) {
  return fmt::format("{} - CurvePosition{}", trackKey, "XYZ"[axis]);
}

// An empty list passes. NaN fails, because each comparison with it is false.
template <class T>
bool AllWithin(const std::vector<T>& values, size_t maxCount, T highest) {
  return values.size() <= maxCount &&
         std::ranges::all_of(values, [&](T value) { return value >= 0 && value <= highest; });
}

bool IsPlausible(const Keyframe& key) {
  return key.time >= 0 && key.time <= kMaxSeconds &&
         std::max({std::abs(key.value), std::abs(key.inTangent), std::abs(key.outTangent)}) <= kMaxDistance;
}

bool ArePlausibleEvents(const SaveDocument& ghost, const std::string& typesKey, const std::vector<int>& types) {
  // "3 - EventsType" is cut to "3 - Events" and becomes "3 - EventsTime".
  const auto times = ghost.Load<std::vector<float>>(typesKey.substr(0, typesKey.rfind("Type")) + "Time");
  // `contact` is the bound because it is the last event. One added after it has to take its place
  // here, or files that hold it read as empty.
  return AllWithin(types, kMaxEvents, static_cast<int>(PlayerRecorderEvents::contact)) &&
         times.size() == types.size() && AllWithin(times, kMaxEvents, kMaxSeconds) && std::ranges::is_sorted(times);
}

bool IsPlausible(const SaveDocument& ghost, const std::string& key, const SaveValue& value) {
  if (const auto* curve = std::get_if<Curve>(&value)) {
    return std::ranges::all_of(curve->keys, [](const Keyframe& frame) { return IsPlausible(frame); });
  }
  // A list of whole numbers that is not one of event types is taken for strokes per hole: at most
  // 64 entries, each from 0 to 15.
  if (const auto* numbers = std::get_if<std::vector<int>>(&value)) {
    return key.ends_with("EventsType") ? ArePlausibleEvents(ghost, key, *numbers)
                                       : AllWithin(*numbers, kMaxHoles, kStrokeCap);
  }
  // Only the number of names is limited, not their text. Values of the remaining types pass.
  const auto* names = std::get_if<std::vector<std::string>>(&value);
  return !names || names->size() <= kMaxEvents;
}

}  // namespace

std::vector<Keyframe> ReduceKeyframes(const std::vector<Keyframe>& keys) {
  // Comparing rounded values, not differences, means that a slow drift is not swallowed: each key
  // of a run rounds to the same number.
  const auto same = [&](size_t a, size_t b) { return RoundTo(keys[a].value, 3) == RoundTo(keys[b].value, 3); };
  std::vector<Keyframe> kept;
  for (size_t i = 0; i < keys.size(); ++i) {
    const bool inner = i > 0 && i + 1 < keys.size();
    // The values 1, 2, 2, 2, 3 become 1, 2, 2, 3. Both ends of the list stay, which preserves the
    // track's duration, and testing `inner` first keeps the neighbours' indices in range.
    if (!inner || !same(i, i - 1) || !same(i, i + 1)) kept.push_back(keys[i]);
  }
  return kept;
}

std::optional<GhostTrack> FindTrack(const SaveDocument& ghost, std::string_view trackKey) {
  GhostTrack track;
  for (int axis = 0; axis < 3; ++axis) {
    track[axis] = ghost.Load<Curve>(AxisKey(trackKey, axis));
    if (track[axis].keys.empty()) return std::nullopt;
  }
  return track;
}

void SaveTrack(SaveDocument& ghost, std::string_view trackKey, const GhostTrack& track) {
  for (int axis = 0; axis < 3; ++axis) ghost.Save(AxisKey(trackKey, axis), track[axis]);
}

bool HasRun(const SaveDocument& ghost, int hole) {
  const auto hits = ghost.Load<std::vector<int>>(ghost_key::Hits());
  // The range is checked before the list is indexed. Zero strokes mean that the hole was not
  // played.
  if (hole < 0 || hole >= std::ssize(hits) || hits[hole] < 1) return false;
  // The track may lie under the map record's key or under the bare hole index.
  return FindTrack(ghost, ghost_key::Track(typeOfRecord::MapRecord, hole)) || FindTrack(ghost, ghost_key::Track(hole));
}

// A missing record and a real 15 look alike here; a caller that must tell them apart has to ask
// for the key.
int BestHoleShots(const SaveDocument& ghost, int hole) {
  const int shots = ghost.Load<int>(ghost_key::HoleShots(hole));
  return shots > 0 ? shots : kStrokeCap;
}

float BestHoleTime(const SaveDocument& ghost, int hole) {
  return ghost.Load(ghost_key::HoleTime(hole), kMissingHoleTime);
}

int BestTotalHits(const SaveDocument& ghost) {
  const int total = ghost.Load<int>(ghost_key::kTotalHits);
  return total > 0 ? total : kMissingTotalHits;
}

namespace {

// Every key of a record begins with its name.
void AdoptRecord(SaveDocument& own, const SaveDocument& other, std::string_view record) {
  // Clearing first matters: a key that only `own` had would otherwise survive and mix two
  // different runs.
  std::erase_if(own.values, [&](const auto& entry) { return entry.first.starts_with(record); });
  for (const auto& [key, value] : other.values) {
    if (key.starts_with(record)) own.values.insert_or_assign(key, value);
  }
}

}  // namespace

void AdoptBetterRecords(SaveDocument& own, const SaveDocument& other) {
  // A tie keeps the own record. The map record moves as a whole, with its strokes per hole, points
  // and tracks.
  if (BestTotalHits(other) < BestTotalHits(own)) AdoptRecord(own, other, MemberName(typeOfRecord::MapRecord) + " - ");
  for (int hole = 0; hole < static_cast<int>(kMaxHoles); ++hole) {
    const int shots = BestHoleShots(other, hole), ownShots = BestHoleShots(own, hole);
    // Time decides only between equal strokes: 3 in 20000 ms beats 3 in 25000 ms, but not 2 in
    // 40000 ms.
    const bool faster = shots == ownShots && BestHoleTime(other, hole) < BestHoleTime(own, hole);
    // A hole that `other` lacks counts as 15 strokes in 300000 ms. Without the `Has` check it
    // would beat an own 15 that took longer, and erase it.
    if (other.Has(ghost_key::HoleShots(hole)) && (shots < ownShots || faster)) {
      // The closing separator keeps hole 1 from also matching the keys of holes 10 to 19.
      AdoptRecord(own, other, ghost_key::Track(typeOfRecord::HoleRecord, hole) + " - ");
    }
  }
}

// One bad entry condemns the whole document, while an empty one passes. The document goes along
// with each entry because event types are checked against their times.
bool IsPlausibleGhost(const SaveDocument& ghost) {
  return std::ranges::all_of(ghost.values,
                             [&](const auto& entry) { return IsPlausible(ghost, entry.first, entry.second); });
}

GhostFile::GhostFile(std::string path) : store(&Service<SaveStore>()), path(std::move(path)) {}

bool GhostFile::Exists() const { return store->FileExists(path); }

SaveDocument GhostFile::Read() const {
  SaveDocument ghost = store->File(path, Compression::gzip).Read();
  if (IsPlausibleGhost(ghost)) return ghost;
  LogWarning("Ignoring the implausible ghost file {}", path);
  return {};
}

bool GhostFile::Edit(const std::function<void(SaveDocument&)>& edit) const {
  return store->File(path, Compression::gzip).Edit([&](SaveDocument& ghost) {
    // Starts afresh from an implausible file. If its bad entries stayed, the next `Read` would
    // reject everything, including what `edit` has just added.
    if (!IsPlausibleGhost(ghost)) ghost = {};
    edit(ghost);
  });
}

bool GhostFile::Delete() const { return store->DeleteFile(path); }
bool GhostFile::CopyTo(std::string_view target) const { return store->CopyFile(path, target); }
bool GhostFile::MoveTo(std::string_view target) const { return store->RenameFile(path, target); }

// The files are counted before the copy is made: with three in the folder, the new one gets number
// 3.
bool GhostFile::CopyForUpload(std::string_view map) const {
  return CopyTo(ghost_path::UploadCopy(map, ghost_path::CopiesIn(folder::kCourseBestUploads)));
}

bool GhostFile::CopyAsLastMatch(std::string_view map) const {
  return CopyTo(ghost_path::LastMatchCopy(map, ghost_path::CopiesIn(folder::kLastMatchUploads)));
}

bool GhostFile::CopyForMatchUpload(std::string_view enemyId) const {
  return CopyTo(ghost_path::MatchUploadCopy(enemyId, ghost_path::CopiesIn(folder::kTurnUploads)));
}

}  // namespace pg
