#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "engine/core/save_store.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"
#include "support/campaign.h"
#include "support/economy.h"
#include "support/friend_match.h"
#include "support/kill_restarts.h"
#include "support/online_play.h"
#include "support/par_golfer.h"
#include "support/pupil.h"
#include "support/race.h"

// Kills after each save of what a match charges and pays: its entry, its rewards and a campaign best.
namespace pg {
namespace {

namespace paths = backend::paths;
using namespace std::chrono_literals;

TEST_F(JourneyKills, PayingTheEntryOfAQuickPlayMatch) {
  RemoveHousePlayers(game);
  AddRival(game, {.seconds = 600});
  ExpectEveryKillToLeaveBeforeOrAfter([&] { StartQuickPlay(game); }, During::kWritesFail);
}

// The score card of the last hole shows the match won, so a kill from there on leaves the prize paid.
TEST_F(JourneyKills, WinningAQuickPlayMatch) {
  RemoveHousePlayers(game);
  AddRival(game, {.seconds = 600});
  StartQuickPlay(game);
  ExpectEveryKillToLeaveBeforeOrAfter(
      [&] {
        WinQuickPlay(game);
        Done();
        CollectRewards(game);
        CollectLevelUps();
      },
      During::kWritesFail);
}

TEST_F(JourneyKills, EnteringARace) {
  struct Entry {
    const char* name;
    const char* button;
  };
  for (const Entry& entry : {Entry{"free of the day", "RACE FOR FREE"}, Entry{"for diamonds", "Paid Entry"}}) {
    SCOPED_TRACE(entry.name);
    ExpectEveryKillToLeaveBeforeOrAfter(
        [&] {
          OpenRace(game);
          game.Tap(entry.button);
          WaitForTheStart(game);
        },
        During::kWritesFail);
    if (HasFatalFailure()) return;
    game.Tap("OK");  // The next start tells of the race that the kill ended.
  }
}

// The cup wins the place, which leaving from then on pays: diamonds, a chest or coins, as the racers ahead leave it.
TEST_F(JourneyKills, FinishingARace) {
  for (const int ahead : {0, 4, 1}) {  // The chest last, as its screen then waits on the menu.
    SCOPED_TRACE(fmt::format("{} racers ahead", ahead));
    game.MoveClock(25h);
    const backend::BackendAdmin admin(game.Shared()->service);
    admin.Remove(paths::RoyalePool(GameManagerShot::kMap));
    for (int racer = 1; racer <= ahead; ++racer) {
      AddRacer(admin, racer, fmt::format("fast{}", racer), RunFile({PlayerRecorderEvents::finished}, {1}));
    }
    OpenRace(game);
    Race().setFixedStartingPositionTest = true;
    game.Tap("RACE FOR FREE");
    WaitForTheStart(game);
    ExpectEveryKillToLeaveBeforeOrAfter(
        [&] {
          PlayHoleWell(game, GameManagerShot::kMap);
          game.WaitFor("the cup", [] { return Race().finished; });
          Done();
          WaitForResults(game);
          game.Run(1);
        },
        During::kWritesFail);
    if (HasFatalFailure()) return;
  }
}

// The level's record and what its best earns, "Level Highscore" and the star that opens the next level, stand or fall
// together.
TEST_F(JourneyKills, SettingACampaignBest) {
  game.Tap("Campaign");
  game.Run(1);
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    StartLevel(game, "Level_1");
    PlayHoleWell(game, "Level_1");
    game.WaitFor("the level's record",
                 [] { return GhostFile(ghost_path::Own("Level_1")).Read().Has(ghost_key::kPoints); });
    Done();
    WatchResult(game);
    game.Tap("MENU");
    game.WaitForScene("MainMenu");
  });
}

// Ann answers the last hole of a friend's match, whose writes to the account fail: the score card shows the verdict, so
// a kill from there on leaves its rewards paid and the turn to be sent.
// Ann plays the last visit of a friend's match, whose writes to the account fail. In state 6 she answers the last
// hole, in state 7 she watches it; either way the score card shows the verdict, so a kill from there on leaves its
// rewards paid, and the match not to be played for them again.
class JourneyKillsVerdict : public JourneyKills, public testing::WithParamInterface<int> {};

TEST_P(JourneyKillsVerdict, TheVerdictOfAFriendsMatch) {
  ReceiveTurn(game, "Ben", GetParam());
  alsoAfterEachStart = [&](bool done) {
    game.Run(2);
    if (done) {
      EXPECT_TRUE(Profile().matchesYourTurn.empty()) << "the match is there to play again";
    }
  };
  ExpectEveryKillToLeaveBeforeOrAfter(
      [&] {
        OpenTurn(game);
        PlayVisit(game);
        game.Run(2);
        Done();
        for (int attempt = 0; attempt < 20 && game.Scene() != "MainMenu"; ++attempt) {
          for (const char* button : {"OK", "COLLECT", "CONTINUE"}) {  // "OK" to the turn that waits to be sent.
            if (game.CanTap(button)) game.Tap(button);
          }
          game.Run(3);
        }
      },
      During::kWritesFail);
  if (GetParam() == 7) {
    const backend::BackendAdmin admin(game.Shared()->service);
    EXPECT_FALSE(admin.Read(paths::Match(id, "ben")).Exists()) << "the decided match is taken off the account";
  }
}

INSTANTIATE_TEST_SUITE_P(States, JourneyKillsVerdict, testing::Values(6, 7));

// The end of the lessons grants their rewards and the tutorial's chest. A kill after any save of it leaves the lessons
// to take again with nothing granted, or all of it.
TEST(JourneyKillsTutorial, TheLessonsEndWithTheirRewardsAndTheirChestTogether) {
  GameHarness game;
  Pupil pupil(game);
  pupil.TakeAllLessons();
  const auto state = [&] {
    const bool done = ProfileSaveFile().Load<bool>(save_key::kTutorialCompleted);
    return Describe(InProfile(game)) + (done ? ", tutorial done" : ", tutorial to take");
  };
  const std::string before = state();
  ProfileSaves saves(game.DataFolder());
  game.Tap("COLLECT");
  CollectRewards(game);
  saves.Pause(true);
  const std::string after = state();
  ASSERT_NE(before, after);
  ASSERT_FALSE(saves.Copies().empty());

  for (size_t save = 0; save < saves.Copies().size(); ++save) {
    SCOPED_TRACE(fmt::format("killed after save {} of {}", save + 1, saves.Copies().size()));
    game.Kill();
    ReplaceFolder(game.DataFolder(), saves.Copies()[save]);
    game.Run(5);
    const std::string found = state();
    EXPECT_TRUE(found == before || found == after) << "found " << found << "\nbefore " << before << "\nafter " << after;
    if (save + 1 == saves.Copies().size()) {
      EXPECT_EQ(found, after);
    }
  }
}

// A newcomer who has taken the lessons and played on as a guest, with the tutorial's chest waiting to be opened.
class JourneyKillsGrantedChest : public JourneyKills {
 protected:
  void SetUp() override {
    Pupil(game).TakeAllLessons();
    game.Tap("COLLECT");
    CollectRewards(game);
    game.Tap("Play as guest");
    game.WaitFor("the account", [&] { return !Profile().userID.empty(); });
    id = Profile().userID;
  }
};

TEST_F(JourneyKillsGrantedChest, OpeningTheTutorialsChest) {
  ExpectEveryKillToLeaveBeforeOrAfter([&] {
    game.Tap("OPEN");
    game.Tap("COLLECT", 20);
    game.Run(2);
  });
}

}  // namespace
}  // namespace pg
