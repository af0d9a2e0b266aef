#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/save_document.h"
#include "game/profile/enums.h"

namespace pg {

class SaveStore;

// Stored by number.
enum class PlayerRecorderEvents { visible, kill, finished, drown, bounce, contact };

// One hole's path: X, Y and Z of the ball, relative to the player object at the tee.
using GhostTrack = std::array<Curve, 3>;

// Paths in the data folder.
namespace ghost_path {

inline constexpr char kTemp[] = "Own/Map/Temp";

std::string Own(std::string_view map);
std::string Match(std::string_view enemyId);
std::string Extern(std::string_view map);
// Of one quick-play hole or one race slot.
std::string Extern(std::string_view map, int index);
// The account's course best, on its way to being compared with the player's own.
std::string AccountBest(std::string_view map);

// The copies for the uploader. A new one is numbered by `CopiesIn` its folder, so the newest has one less than that.
std::string UploadCopy(std::string_view map, int number);
std::string LastMatchCopy(std::string_view map, int number);
std::string MatchUploadCopy(std::string_view enemyId, int number);
int CopiesIn(std::string_view uploads);
// The copy of `map` with the highest number in `uploads`, which share their numbers with other maps; empty if none.
std::string NewestCopy(std::string_view uploads, std::string_view map);

}  // namespace ghost_path

namespace ghost_key {

inline constexpr char kTotalHits[] = "MapRecord - MapRecord - TotalHits";
inline constexpr char kPoints[] = "MapRecord - MapRecord - Points";
inline constexpr char kMatchEvents[] = "MatchEvents";

std::string Hits(typeOfRecord record = typeOfRecord::MapRecord);
std::string HoleShots(int hole);
std::string HoleTime(int hole);  // Milliseconds.
std::string EventsType(int hole);
std::string EventsTime(int hole);
// What the three keys of a track begin with. The temporary file, quick play and races use no record type.
std::string Track(int hole);
std::string Track(typeOfRecord record, int hole);

}  // namespace ghost_key

// Keeps only the first and the last of every run of keys whose values agree to three decimals.
std::vector<Keyframe> ReduceKeyframes(const std::vector<Keyframe>& keys);

// Nothing unless all three axes are there.
std::optional<GhostTrack> FindTrack(const SaveDocument& ghost, std::string_view trackKey);
void SaveTrack(SaveDocument& ghost, std::string_view trackKey, const GhostTrack& track);

// Whether an opponent's ghost has the strokes and the track of that hole.
bool HasRun(const SaveDocument& ghost, int hole);

// The records, with the defaults for those that are missing.
int BestHoleShots(const SaveDocument& ghost, int hole);
float BestHoleTime(const SaveDocument& ghost, int hole);
int BestTotalHits(const SaveDocument& ghost);

// Takes from `other` the map record and each hole record that beat those of `own`, each with its track.
void AdoptBetterRecords(SaveDocument& own, const SaveDocument& other);

// Whether play could have written this: lists of a sane length, stroke counts within the cap, positions near a course,
// known events with one time each.
bool IsPlausibleGhost(const SaveDocument& ghost);

// A file of recorded runs. Other players write them too, so every ghost is read through this: one that is damaged,
// oversized or implausible reads as empty. It may be handed to another thread.
class GhostFile {
 public:
  explicit GhostFile(std::string path);

  const std::string& Path() const { return path; }
  bool Exists() const;
  SaveDocument Read() const;

  // These return whether they succeeded.
  bool Edit(const std::function<void(SaveDocument&)>& edit) const;
  template <class T>
  bool Save(std::string_view key, const T& value) const {
    return Edit([&](SaveDocument& ghost) { ghost.Save(key, value); });
  }
  bool Delete() const;
  bool CopyTo(std::string_view target) const;
  bool MoveTo(std::string_view target) const;

  // The next numbered copy in each of the upload folders.
  bool CopyForUpload(std::string_view map) const;
  bool CopyAsLastMatch(std::string_view map) const;
  bool CopyForMatchUpload(std::string_view enemyId) const;

 private:
  SaveStore* store;
  std::string path;
};

}  // namespace pg
