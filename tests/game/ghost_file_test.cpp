/*
 * Checks how ghost documents are judged, merged, thinned and named. The first three tests work on
 * documents held in memory: one is damaged entry by entry, and two sets of records that differ in
 * known places are merged. The naming test also starts a game, because it writes ghost files and
 * reads their copies back. Records and TrackEnd belong together: the first gives all tracks of a
 * document one end time, and the second reads it back to show which document a track came from.
 */
#include "game/play/ghosts/ghost_file.h"

#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace pg {
namespace {

TEST(GhostFile, RefusesWhatPlayCouldNotHaveWritten) {
  using Ints = std::vector<int>;
  using Floats = std::vector<float>;
  // The baseline must pass as a whole, or the refusals below would prove nothing about the entry
  // that was changed.
  SaveDocument honest;
  const Curve still{{{0, 0}, {3, 0}}};
  SaveTrack(honest, ghost_key::Track(0), {still, still, still});
  honest.Save(ghost_key::Hits(), Ints{0, 15, 2});
  honest.Save(ghost_key::EventsType(0), Ints{1, 0, 2});
  honest.Save(ghost_key::EventsTime(0), Floats{1, 1, 2.5f});
  EXPECT_TRUE(IsPlausibleGhost(honest));

  // Each entry breaks one rule: a negative count, a sum too large for a 32-bit int, too many
  // holes, a position far out of range, a negative time, an unknown event, fewer times than
  // events, and times that run backwards. Ints(1000, 2) with round brackets is a thousand holes of
  // 2 strokes, not two holes.
  const std::vector<std::pair<std::string, SaveValue>> forgeries = {
      {"MapRecord - MapRecord - Hits", Ints{2, -1}},
      {"MapRecord - MapRecord - Hits", Ints{2'000'000'000, 2'000'000'000}},
      {"MapRecord - MapRecord - Hits", Ints(1000, 2)},
      {"0 - CurvePositionX", Curve{{{0, 1e30f}}}},
      {"0 - CurvePositionX", Curve{{{-5, 0}}}},
      {"0 - EventsType", Ints{1, 0, 99}},
      {"0 - EventsTime", Floats{1}},
      {"0 - EventsTime", Floats{3, 2, 1}},
  };
  for (const auto& [key, value] : forgeries) {
    SaveDocument forged = honest;
    // The lookup with at() throws on a key that the baseline lacks, so a misspelt name cannot pass
    // as a refused forgery.
    forged.values.at(key) = value;
    EXPECT_FALSE(IsPlausibleGhost(forged)) << key;
  }

  // A track needs all its axes: with Y gone, X and Z alone are not returned.
  honest.Delete("0 - CurvePositionY");
  EXPECT_FALSE(FindTrack(honest, ghost_key::Track(0)));
}

// Each record comes with its track, which tells whose it is.
SaveDocument Records(int total, std::vector<std::pair<int, float>> holes, float trackEnd) {
  SaveDocument ghost;
  const Curve track{{{0, 0}, {trackEnd, 1}}};
  ghost.Save(ghost_key::kTotalHits, total);
  // The strokes are a marker as well: with twelve holes a total of 36 gives 3 for each and 30
  // gives 2, rounded down. The list of holes must not be empty, as its size is the divisor.
  ghost.Save(ghost_key::Hits(), std::vector<int>(holes.size(), total / static_cast<int>(holes.size())));
  for (int hole = 0; hole < std::ssize(holes); ++hole) {
    SaveTrack(ghost, ghost_key::Track(typeOfRecord::MapRecord, hole), {track, track, track});
    ghost.Save(ghost_key::HoleShots(hole), holes[hole].first);
    ghost.Save(ghost_key::HoleTime(hole), holes[hole].second);
    SaveTrack(ghost, ghost_key::Track(typeOfRecord::HoleRecord, hole), {track, track, track});
  }
  return ghost;
}

float TrackEnd(const SaveDocument& ghost, typeOfRecord record, int hole) {
  return FindTrack(ghost, ghost_key::Track(record, hole)).value()[0].keys.back().time;
}

TEST(GhostFile, ARestoreKeepsTheBetterOfEachRecordWithItsTrack) {
  // Twelve holes, so that hole 1 is not taken for hole 12.
  std::vector<std::pair<int, float>> own(12, {3, 9000}), account = own;
  account[1] = {2, 9000};   // fewer strokes
  account[2] = {3, 8000};   // as many, faster
  account[3] = {3, 9500};   // as many, slower
  account[11] = {4, 1000};  // more strokes
  // A total of 30 beats the own 36 and 40 does not. The hole records must come out the same both
  // times, since they are judged apart from the total.
  for (const int accountsTotal : {30, 40}) {
    SaveDocument merged = Records(36, own, 1);
    AdoptBetterRecords(merged, Records(accountsTotal, account, 2));
    const float mapTrack = accountsTotal < 36 ? 2 : 1;
    EXPECT_EQ(BestTotalHits(merged), std::min(accountsTotal, 36));
    EXPECT_EQ(merged.Load<std::vector<int>>(ghost_key::Hits()).at(0), std::min(accountsTotal, 36) / 12);
    for (int hole = 0; hole < 12; ++hole) {
      const bool accounts = hole == 1 || hole == 2;
      EXPECT_EQ(TrackEnd(merged, typeOfRecord::MapRecord, hole), mapTrack) << hole;
      EXPECT_EQ(TrackEnd(merged, typeOfRecord::HoleRecord, hole), accounts ? 2 : 1) << hole;
      EXPECT_EQ(BestHoleShots(merged, hole), (accounts ? account : own)[hole].first) << hole;
      EXPECT_EQ(BestHoleTime(merged, hole), (accounts ? account : own)[hole].second) << hole;
    }
  }
  // Merging an empty document must neither remove nor add an entry.
  SaveDocument merged = Records(36, own, 1);
  AdoptBetterRecords(merged, SaveDocument{});
  EXPECT_EQ(merged.values, Records(36, own, 1).values);
}

TEST(GhostRecording, ThinningKeepsBothEndsOfEveryStillStretch) {
  std::vector<Keyframe> keys;
  // The size is read before the key is added, so the times are 0 to 7. The value 0.0004 at time 2
  // still counts as standing still: of the stretch from 0 to 3 the ends stay, and of the one from
  // 5 to 7 only 6 goes.
  for (float value : {0.f, 0.f, 0.0004f, 0.f, 1.f, 2.f, 2.f, 2.f}) keys.push_back({float(keys.size()), value});
  std::vector<float> times;
  for (const Keyframe& key : ReduceKeyframes(keys)) times.push_back(key.time);
  EXPECT_EQ(times, (std::vector<float>{0, 3, 4, 5, 7}));
}

// Other devices read these names, and files already saved carry them.
TEST(GhostFile, NamesItsFilesAndKeysAsTheyWereAlwaysNamed) {
  const std::vector<std::pair<std::string, std::string>> names = {
      {ghost_path::Own("FriendlyForest"), "Own/Map/FriendlyForest-ghost"},
      {ghost_path::Match("u7"), "Own/Matches/u7-ghost"},
      {ghost_path::Extern("FriendlyForest"), "Extern/Map/FriendlyForest-ghost"},
      {ghost_path::Extern("FriendlyForest", 2), "Extern/Map/FriendlyForest-ghost2"},
      {ghost_key::Hits(typeOfRecord::HoleRecord), "HoleRecord - MapRecord - Hits"},
      {ghost_key::HoleShots(3), "HoleRecord - 3 - HoleRecord - Shots"},
      {ghost_key::HoleTime(3), "HoleRecord - 3 - HoleRecord - Time"},
      {ghost_key::EventsType(1), "1 - EventsType"},
      {ghost_key::EventsTime(1), "1 - EventsTime"},
  };
  for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);

  GameHarness game;
  game.Game();
  SaveDocument track;
  const Curve still{{{0, 1}, {0.5f, 1}}};
  SaveTrack(track, ghost_key::Track(typeOfRecord::MapRecord, 4), {still, still, still});
  for (const char* axis : {"X", "Y", "Z"}) EXPECT_TRUE(track.Has(std::string("MapRecord - 4 - CurvePosition") + axis));

  // A copy is numbered by the files already in its folder; only a turn's has no blank before the number.
  const GhostFile own(ghost_path::Own("Range"));
  ASSERT_TRUE(own.Save(ghost_key::kTotalHits, 12));
  // The numbers start at 0, so the third copy ends in 2.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(own.CopyForUpload("Range"));
    ASSERT_TRUE(own.CopyAsLastMatch("Range"));
  }
  ASSERT_TRUE(own.CopyForMatchUpload("u7"));
  for (const char* copy :
       {"Own/Map/Upload/Range-ghost 2", "Own/Map/UploadLastMatch/Range-ghost 2", "Own/Matches/Upload/u7-ghost0"}) {
    EXPECT_EQ(GhostFile(copy).Read().Load<int>(ghost_key::kTotalHits), 12) << copy;
  }
}

}  // namespace
}  // namespace pg
