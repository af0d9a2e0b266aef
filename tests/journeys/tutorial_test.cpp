/*
 * Walks a newcomer through the first lesson, the sign-in, a quick play and the three tutorial
 * holes in one continuous game. Pupil performs the lessons, while the test checks the hints,
 * rewards, chests and analytics events between them. The steps build on each other, so their order
 * cannot be changed.
 */
#include <gtest/gtest.h>

#include "base/text.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/play/game_manager.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/pupil.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using Names = std::vector<std::string>;

// The tutorials' analytics events since the last call, without their common prefix.
std::string NewTutorialEvents(GameHarness& game, size_t& seen) {
  // The backend returns the full list each time, and seen remembers how far the caller has read.
  // If 12 events were read and 15 exist, only the last three are looked at.
  const auto events = backend::BackendAdmin(game.Shared()->service).Events();
  Names names;
  for (; seen < events.size(); ++seen) {
    // The prefix is nine characters long, so tutorial_begin becomes begin.
    if (events[seen].name.starts_with("tutorial_")) names.push_back(events[seen].name.substr(9));
  }
  return Join(names, " ");
}

TEST(JourneyTutorial, FromTheFirstStartToAQuickPlayAndThroughTheThreeHoles) {
  GameHarness game;
  Pupil pupil(game);
  size_t seen = 0;

  pupil.BeWelcomed();
  pupil.AimAtTheArrow();
  // Full strength overshoots and 0.15 falls short; 0.45 is the strength that passes.
  pupil.SwingForTheFirstTime(1);
  EXPECT_TRUE(game.Shows("Too strong!"));
  pupil.Putt(0.15f);
  EXPECT_TRUE(game.Shows("Too weak!"));
  pupil.Putt(0.45f);
  pupil.AimAtTheCup();
  pupil.Putt(0.08f);
  EXPECT_TRUE(game.Shows("Try again!"));
  // Four strokes have been made by now, yet the count is 1: failed tries do not add up.
  EXPECT_EQ(GameManager::singleton->currentHit, 1);
  pupil.Putt(0.45f);
  pupil.SeeTheResult();
  EXPECT_EQ(GameManager::singleton->matchEvents, (Names{"Completed", "Match Win", "Tutorial finished"}));
  CollectRewards(game);
  EXPECT_EQ(NewTutorialEvents(game, seen),
            "begin framesTested CamControlsBasic firstShotHold firstShotPrepare firstShot targetArea "
            "CamControlsAimRough CamControlsAimPrecise inHole showMatchEvents complete");

  EXPECT_FALSE(FindFirst<ScreenChestOpening>()) << "the chest waits for the sign-in";
  game.Tap("Play as guest");
  game.Tap("OPEN");
  game.Tap("COLLECT");
  game.Locate("QUICK PLAY");
  // The chest from the first lesson has been opened, so none may be left over.
  EXPECT_EQ(WaitingChests(), 0);
  const int coins = Profile().coins;
  StartQuickPlay(game);
  EXPECT_LT(Profile().coins, coins) << "the entry was paid";

  // Breaks off the quick play whose entry has just been paid, which the next start must report as
  // a lost match.
  game.Restart();
  game.WaitForText("Match lost");
  game.Tap("OK");
  game.Tap("Tutorial");
  pupil.LearnTheCamera();
  EXPECT_FALSE(GameManager::singleton->currentHighscoreBall) << "the first hole is played alone";
  pupil.PlayAlone();
  pupil.PlayTheGhost();
  pupil.Sail();
  EXPECT_EQ(GameManager::singleton->matchEvents, Names{"Completed"});
  CollectRewards(game);
  EXPECT_EQ(WaitingChests(), 0);
  // Only events since the first check are listed, and begin is not among them.
  EXPECT_EQ(NewTutorialEvents(game, seen),
            "framesTested CamControlsBasic CamControlsAim CamControlsScout TutorialVideoStarted firstShot "
            "finishedFirstCourse finishedSecondCourse finishedThirdCourse");
  EXPECT_EQ(game.LoggedErrors(), Names{});
}

}  // namespace
}  // namespace pg
