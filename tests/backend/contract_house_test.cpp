/*
 * Checks the house players, whose moves the service itself makes in answer to invites and matches.
 * The fixture starts the service with one such player and a recorded run of one course. Each test
 * writes a move to the tree as a device would, uses Wait to pass the delay, and reads both sides
 * of the friendship or match. What a player may not read is looked up through Admin.
 */
#include <nlohmann/json.hpp>

#include "backend/client/records.h"
#include "backend/contract_fixture.h"
#include "backend/service/house_moves.h"
#include "base/gzip.h"

namespace pg::backend {
namespace {

using namespace std::chrono_literals;

constexpr char kHouse[] = "bot1";
constexpr char kMap[] = "FriendlyForest";

// A recorded run of three holes, with a track for each.
std::string ThreeHoleRun() {
  // Strokes of 2, 3 and 4 differ by hole, so an answer shows which holes it carries; they add up
  // to the total of 9. Each track likewise holds its own hole's number.
  nlohmann::json values;
  for (int hole = 0; hole < 3; ++hole) {
    values[fmt::format("MapRecord - {} - CurvePositionX", hole)] = {{"curve", {{0, hole}}}};
  }
  values["MapRecord - MapRecord - Hits"] = {{"ints", {2, 3, 4}}};
  values["MapRecord - MapRecord - TotalHits"] = {{"int", 9}};
  return Gzip(nlohmann::json{{"values", values}, {"version", 1}}.dump());
}

// The strokes of a turn file, and the holes whose tracks it carries.
std::pair<std::vector<int>, std::vector<std::string>> Holes(const std::optional<std::string>& file) {
  // No file gives two empty lists, which a test then reports as a difference instead of failing to
  // parse.
  if (!file) return {};
  const nlohmann::json values = nlohmann::json::parse(*Gunzip(*file, 1 << 20))["values"];
  std::vector<std::string> tracks;
  for (const auto& [key, value] : values.items()) {
    // "MapRecord - 0 - CurvePositionX" becomes "MapRecord - 0". The JSON object goes through its
    // keys in sorted order, so the tracks come by hole.
    if (key.ends_with("CurvePositionX")) tracks.push_back(key.substr(0, key.find(" - Curve")));
  }
  return {values["MapRecord - MapRecord - Hits"]["ints"].get<std::vector<int>>(), tracks};
}

class HousePlayers : public BackendContract {
 protected:
  // The base constructor has already started a service without these files. It is stopped and
  // started again, so that the new one begins with the seed in place.
  HousePlayers() {
    Stop();
    WriteTestFile(Data() / "run", ThreeHoleRun());
    WriteTestFile(Data() / "seed.json", R"({"players": {"bot1": "Bot One"},
                                            "files": {"Highscore/FriendlyForest/Total/bot1": "run"}})");
    Start();
  }

  // Lets the service see the move, and then that much time pass.
  void Wait(std::chrono::seconds time) {
    service->Settle(1min);
    clock.Advance(time);
    // Lets the moves that have just come due finish before the test looks.
    service->Settle(1min);
  }
};

TEST_P(HousePlayers, BefriendWhoeverAsksAfterAMoment) {
  TestDevice& ann = NewPlayer("Ann");
  ann.Set(paths::Invite(kHouse, ann.Id()), "0");
  // One second short of the delay nothing may have happened; the next second completes it.
  Wait(HouseMoves::kRequestDelay - 1s);
  EXPECT_FALSE(ann.Get(paths::Friend(ann.Id(), kHouse)).Exists());

  Wait(1s);
  EXPECT_TRUE(ann.Get(paths::Friend(ann.Id(), kHouse)).Exists());
  // The friendship stands on both sides, and the invite that led to it is used up.
  EXPECT_TRUE(Admin().Read(paths::Friend(kHouse, ann.Id())).Exists());
  EXPECT_FALSE(Admin().Read(paths::Invites(kHouse)).Exists());
}

TEST_P(HousePlayers, AnswerWhatCameBeforeARestart) {
  // The id is copied because Stop destroys the device. The invite is on record before the restart,
  // and the new service must pick it up without any further move.
  const std::string annId = NewPlayer("Ann").Id();
  devices.back().Set(paths::Invite(kHouse, annId), "0");
  Stop();
  Start();
  Wait(HouseMoves::kRequestDelay);
  EXPECT_TRUE(Admin().Read(paths::Friend(annId, kHouse)).Exists());
}

TEST_P(HousePlayers, PlayTheirTurnsFromTheirRecordedRun) {
  TestDevice& ann = NewPlayer("Ann");
  // A match has one entry on each side: `own` is Ann's and `theirs` the house's. A move gives the
  // other side the new state and sets one's own to waiting, which reads as 0.
  const std::string own = paths::Match(ann.Id(), kHouse), theirs = paths::Match(kHouse, ann.Id());
  const auto turnFile = folder.Path() / "turn";
  WriteTestFile(turnFile, "played");
  // In the game's order: a challenge's entries come before its file, a later turn's after it.
  const auto send = [&](int state) {
    const auto file = [&] { ann.Await(ann.client.PutFile(paths::MatchTurnFile(kHouse, ann.Id()), turnFile)); };
    if (state != MatchEntry::kChallenged) file();
    ann.Set(theirs, MatchEntry{state, kMap}.ToText());
    ann.Set(own, MatchEntry{MatchEntry::kWaiting, kMap}.ToText());
    if (state == MatchEntry::kChallenged) file();
  };

  // Each answer carries the holes that its state says, and the tracks to replay.
  send(MatchEntry::kChallenged);
  Wait(HouseMoves::kTurnDelay - 1s);
  EXPECT_EQ(ann.Get(own).Text(), "0 FriendlyForest");
  Wait(1s);
  EXPECT_EQ(ann.Get(own).Text(), "2 FriendlyForest");
  EXPECT_EQ(Admin().Read(theirs).Text(), "0 FriendlyForest");
  using Turn = std::pair<std::vector<int>, std::vector<std::string>>;
  EXPECT_EQ(Holes(Admin().File(paths::MatchTurnFile(ann.Id(), kHouse))),
            (Turn{{2, 3}, {"MapRecord - 0", "MapRecord - 1"}}));

  // The answer to 3 is 4, now with the strokes of all three holes.
  send(3);
  Wait(HouseMoves::kTurnDelay);
  EXPECT_EQ(ann.Get(own).Text(), "4 FriendlyForest");
  EXPECT_EQ(Holes(Admin().File(paths::MatchTurnFile(ann.Id(), kHouse))).first, (std::vector{2, 3, 4}));

  // The last answer ends the match on the house's side.
  send(4);
  Wait(HouseMoves::kTurnDelay);
  EXPECT_FALSE(Admin().Read(theirs).Exists());
  // Still the waiting entry that Ann's own move wrote; the house adds no new state.
  EXPECT_EQ(ann.Get(own).Text(), "0 FriendlyForest");
}

TEST_P(HousePlayers, TurnDownACourseThatTheyHaveNotPlayed) {
  TestDevice& ann = NewPlayer("Ann");
  // The seed holds a run of FriendlyForest alone, so the house has nothing to replay here.
  ann.Set(paths::Match(kHouse, ann.Id()), "1 FrostPeaks");
  ann.Set(paths::Match(ann.Id(), kHouse), "0 FrostPeaks");
  Wait(HouseMoves::kTurnDelay);
  // The refusal reaches Ann both as her entry's state and as a message, and the house's entry
  // goes.
  EXPECT_EQ(ann.Get(paths::Match(ann.Id(), kHouse)).Text(), "-3 FrostPeaks");
  EXPECT_EQ(ann.Get(paths::MatchMessage(ann.Id(), kHouse)).Text(), "-3 FrostPeaks");
  EXPECT_FALSE(Admin().Read(paths::Match(kHouse, ann.Id())).Exists());

  // A match given up on the player's side is closed on the house's too.
  ann.Set(paths::Match(kHouse, ann.Id()), "-2 FriendlyForest");
  Wait(HouseMoves::kTurnDelay);
  EXPECT_FALSE(Admin().Read(paths::Match(kHouse, ann.Id())).Exists());
}

// HousePlayers is a suite of its own and needs its own instantiation. The names follow the order
// of the two values.
INSTANTIATE_TEST_SUITE_P(, HousePlayers, testing::Values(Deployment::Embedded, Deployment::WebSocketSqlite),
                         [](const auto& info) { return info.index == 0 ? "Embedded" : "WebSocketSqlite"; });

}  // namespace
}  // namespace pg::backend
