/*
 * Turns house players' recorded runs into ghost documents and into the JSON seed of scores, pools
 * and ghost files. Ghosts are gathered run by run as they are recorded, while the seed is built
 * later from the saved stroke books. Both sides get their paths from the same helpers, which is
 * how a seed entry finds its ghost, so a path must change in the helper and not at one caller.
 * What a run yields depends on the use of its course: a campaign run gives points but no ghost, a
 * tutorial run a ghost but no seed entry.
 */
#include "autoplay/house_files.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "autoplay/house_players.h"
#include "backend/client/paths.h"
#include "base/files.h"
#include "game/play/campaign_score.h"
#include "scenes/catalogue/catalogue.h"

namespace pg::autoplay {
namespace {

namespace paths = backend::paths;
using Json = nlohmann::json;

constexpr char kTotal[] = "Total";
constexpr char kQuickPlay[] = "QuickPlay";

// Relative to the house folder: player `p` with suffix "-3" on course `C` gives
// ghosts/C/p-3.ghost.
std::string GhostPath(const Course& course, std::string_view player, std::string_view suffix = "") {
  return fmt::format("ghosts/{}/{}{}.ghost", course.name, player, suffix);
}

// One hole of quick play, or one race.
std::string SingleRunPath(const Course& course, const Run& run) {
  // A negative slot means that the run has none, and the hole, counted from 0, takes its place:
  // slot -1 on hole 4 ends in "-4", slot 2 in "-2".
  return GhostPath(course, run.player, fmt::format("-{}", run.start.slot < 0 ? run.start.hole : run.start.slot));
}

std::string FallbackPath(const Course& course) { return GhostPath(course, "fallback"); }

// The list has one entry for each hole and starts as zeros, so holes can be added in any order: 4
// strokes on hole 1 of 3 give [0, 4, 0].
void SetHits(SaveDocument& ghost, const Course& course, const Run& run) {
  auto hits = ghost.Load(ghost_key::Hits(), std::vector<int>(course.holes.size()));
  hits[run.start.hole] = static_cast<int>(run.strokes.size());
  ghost.Save(ghost_key::Hits(), hits);
}

int CampaignPoints(const Course& course, const Run& run) {
  // Loaded once, on the first call, and kept for all later runs.
  static const Catalogue catalogue = Catalogue::Load(ContentFolder() / "catalogue");
  const auto level = std::ranges::find(catalogue.campaignLevels, course.name, &LevelCampaign::name);
  // A course without a campaign level gives 0, for which SeedRun writes no entry.
  if (level == catalogue.campaignLevels.end()) return 0;
  const CampaignScoring scoring{.levelPointsStart = level->startingScore, .hitPenalty = level->levelHitPenalty};
  // The frames become milliseconds, so as many as fill three seconds give 3000. 1000.0 keeps the
  // division from being done in integers.
  return scoring.PointsFor(static_cast<int>(run.strokes.size()), 1000.0 * run.frames / kFramesPerSecond);
}

void SeedClassic(Json& seed, const Course& course, const HousePlayer& player, const Run& run) {
  const int strokes = static_cast<int>(run.strokes.size()), hole = run.start.hole;
  Json& values = seed["values"];
  const std::string board = paths::BoardEntry(paths::ClassicBoard(course.name), player.name);
  // Adds up over the holes, with a missing entry read as 0: runs of 3, 2 and 4 strokes leave 9.
  // Each run must therefore be seeded only once.
  values[board] = values.value(board, 0) + strokes;
  values[paths::HolePoolEntry(kQuickPlay, course.name, player.id, hole)] = strokes;
  if (player.starter)
    values[fmt::format("{}/{}/{}", paths::QuickPlayStarterPool(course.name), player.id, hole)] = strokes;

  Json& files = seed["files"];
  // This entry and the fallback below name no hole, so the later holes write the same value again.
  files[paths::HighscoreGhostFile(course.name, kTotal, player.id)] = GhostPath(course, player.id);
  files[paths::HoleGhostFile(kQuickPlay, course.name, player.id, hole)] = SingleRunPath(course, run);
  files[paths::BackupGhostFile(kQuickPlay, course.name)] = FallbackPath(course);
}

void SeedRun(Json& seed, const Course& course, const HousePlayer& player, const Run& run) {
  switch (UseOf(course)) {
    case CourseUse::classic: SeedClassic(seed, course, player, run); break;
    case CourseUse::campaign:
      if (const int points = CampaignPoints(course, run); points > 0) {
        seed["values"][paths::BoardEntry(paths::CampaignBoard(course.name), player.name)] = points;
      }
      break;
    case CourseUse::race:
      seed["values"][paths::RoyalePoolEntry(course.name, run.start.slot, player.id)] = player.level;
      seed["files"][paths::RoyaleGhostFile(course.name, run.start.slot, player.id)] = SingleRunPath(course, run);
      break;
    case CourseUse::tutorial: break;  // Its opponent ships with the game.
  }
}

}  // namespace

void AddToGhosts(Ghosts& ghosts, const Course& course, const Run& run, const Recording& recording) {
  const CourseUse use = UseOf(course);
  const int hole = run.start.hole;
  if (run.player == kParPlayer || use == CourseUse::campaign) return;

  if (use == CourseUse::race) {
    // A race has a document of its own for each slot and player, and unlike the other uses it also
    // keeps the events.
    SaveDocument& race = ghosts[SingleRunPath(course, run)];
    SaveTrack(race, ghost_key::Track(hole), recording.track);
    race.Save(ghost_key::EventsType(hole), recording.eventTypes);
    race.Save(ghost_key::EventsTime(hole), recording.eventTimes);
    return;
  }

  // One document gathers all holes of a player's round; the first access creates it empty.
  SaveDocument& round = ghosts[GhostPath(course, use == CourseUse::tutorial ? "opponent" : run.player)];
  SaveTrack(round, ghost_key::Track(typeOfRecord::MapRecord, hole), recording.track);
  SetHits(round, course, run);
  // Grows with each call, so a run passed in twice would count twice.
  round.Save(ghost_key::kTotalHits, round.Load(ghost_key::kTotalHits, 0) + static_cast<int>(run.strokes.size()));
  if (use == CourseUse::tutorial) return;

  std::vector<std::string> quickPlayFiles{SingleRunPath(course, run)};
  // The first house player's runs also fill the course's fallback, which collects all of that
  // player's holes, while a single-run file holds one.
  if (run.player == HousePlayers().front().id) quickPlayFiles.push_back(FallbackPath(course));
  for (const std::string& path : quickPlayFiles) {
    SaveTrack(ghosts[path], ghost_key::Track(hole), recording.track);
    SetHits(ghosts[path], course, run);
  }
}

std::string SeedText() {
  Json seed{{"values", Json::object()}, {"files", Json::object()}};
  for (const HousePlayer& player : HousePlayers()) {
    seed["players"][player.id] = player.name;
    seed["values"][paths::WornSkin(player.id, "Ball")] = player.skin;
    seed["values"][paths::WornSkin(player.id, "Hat")] = player.hat;
  }
  for (const std::string& name : CourseNames()) {
    const Course course = LoadCourse(name);
    for (const Run& run : StrokeBook::Load(name).runs) {
      const auto player = std::ranges::find(HousePlayers(), run.player, &HousePlayer::id);
      // Runs of anyone who is not a house player are passed over.
      if (player != HousePlayers().end()) SeedRun(seed, course, *player, run);
    }
  }
  // The JSON library sorts object keys by default, so the same content gives the same text and an
  // unchanged seed file is not rewritten.
  return seed.dump(2) + '\n';
}

}  // namespace pg::autoplay
