/*
 * Shows the game's screens in windows of other shapes than the usual one. Take runs the game once
 * and then pictures the same moment in three sizes, checking each for cut texts. The landscape
 * tests resize the window themselves, for states that need a drag, a finger held down or a result
 * on the screen. Steps that go on after such a picture often depend on the usual size being
 * restored first.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/query.h"
#include "game/play/match_rules.h"
#include "support/campaign.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/par_golfer.h"
#include "support/pupil.h"
#include "support/race.h"
#include "support/sign_in.h"

namespace pg {
namespace {

// The main screens, each in a wide and in a small window.
class WindowSizePictures : public testing::Test {
 protected:
  // The time passes before the first resize only, so all three shapes show nearly the same moment.
  // "home" gives wide_home, landscape_home and small_home.
  void Take(const std::string& name, float after = 0.8f) {
    game.Run(after);
    const Vec2 usual = game.ScreenSize();
    for (const auto& [shape, size] :
         {std::pair{"wide", Vec2{1280, 720}}, {"landscape", Vec2{960, 540}}, {"small", Vec2{360, 640}}}) {
      game.Resize(size);
      // A few frames for the layout to follow the new size; running for longer would move the
      // scene on between the shapes.
      game.Step(3);
      game.Picture(fmt::format("{}_{}", shape, name));
      EXPECT_EQ(ui::CutTexts(), std::vector<std::string>()) << shape << " " << name;
    }
    // The usual size comes back, so that callers can go on tapping as if no picture had been
    // taken.
    game.Resize(usual);
    game.Step(3);
  }

  // Has to begin on the home screen, and wayBack has to lead there again, because the next visit
  // looks for its button at home.
  void Visit(std::string_view button, const std::string& name, std::string_view wayBack) {
    game.Tap(button);
    Take(name);
    game.Tap(wayBack);
  }

  GameHarness game;
};

TEST_F(WindowSizePictures, Menu) {
  RegisterByEmail(game, "Robin");
  GiveCoins(game, 1240);
  Take("home", 6);
  Visit("Classic", "classic", "Back");
  Visit("Campaign", "campaign", "Back");
  Visit("Settings", "settings", "Back");
  Visit("Shop", "shop", "Home");
  Visit("Skins", "wardrobe", "Home");
  Visit("Friend list", "friends", "Close");
}

// A landscape window shows the home screen's play buttons beside the island, and the other menus as a portrait one
// of its short side does, with the rest of the page a drag away.
TEST_F(WindowSizePictures, LandscapePage) {
  SignInAsGuest(game);
  game.Resize({960, 540});
  game.Run(2);
  game.Picture("landscape_home_guest");
  // Landscape still, but nearer to a square: 800 / 600 is 1.33, where 960 / 540 is 1.78.
  game.Resize({800, 600});
  game.Run(0.5f);
  game.Picture("landscape_home_narrow");
  game.Resize({960, 540});
  game.Tap("Classic");
  game.Run(0.8f);
  // In a 960x540 window this is the point (96, 108), at the side of the page. Dragging from there
  // towards larger y brings the lower part of the page into view.
  const Vec2 beside = game.ScreenSize() * Vec2(0.1f, 0.2f);
  game.Drag(beside, beside + Vec2(0, 500));
  game.Run(0.5f);
  game.Picture("landscape_classic_below");
  game.Tap("Back");
  game.Tap("Shop");
  game.Run(0.8f);
  game.Picture("landscape_shop_chests");
  game.Press(Key::Back);
  game.Tap("Tutorial");
  game.Run(3);
  game.Picture("landscape_tour_popup");
}

TEST_F(WindowSizePictures, Play) {
  RegisterByEmail(game, "Robin");
  GiveCoins(game, 1240);
  ChooseRound(game, "Next best player");
  game.WaitForScene(kFirstCourse);
  Take("intro", 1.6f);
  WaitForBall(game);
  Take("aim");
  game.Tap("menu");
  Take("pause");
  game.Tap("Resume");
  PlayHole(game);
  // Taken soon after the ball drops, ahead of the score, which is there once CONTINUE can be
  // found.
  Take("cup", 0.6f);
  game.Locate("CONTINUE");
  Take("score");
}

// The meter half drawn, in a landscape window.
TEST_F(WindowSizePictures, Swing) {
  RegisterByEmail(game, "Robin");
  GiveCoins(game, 1240);
  ChooseRound(game, "Next best player");
  game.WaitForScene(kFirstCourse);
  WaitForBall(game);
  game.Resize({960, 540});
  game.Tap(kShootButtonName);
  const Vec2 from = game.ScreenSize() * Vec2(0.5f, 0.62f);
  game.TouchDown(from);
  // Half of a full drag, so the meter stands half drawn. The length is measured by PortraitHeight
  // and not by the window's own height.
  game.TouchMove(from - Vec2(0, 0.5f * SimulatedPhone::kFullDrag * PortraitHeight(game.ScreenSize())));
  game.Run(0.5f);
  game.Picture("landscape_swing");
  // The finger goes back to where it started before it lifts, so the drag ends with no length.
  game.TouchMove(from);
  game.TouchUp(from);
}

// What a landscape window shows after a round and a race.
TEST_F(WindowSizePictures, LandscapeResults) {
  const Vec2 usual = game.ScreenSize();
  RegisterByEmail(game, "Robin");
  StartCourse(game, kFirstCourse);
  for (int hole = 0; hole < 6; ++hole) {
    // Six holes need five taps between them. The last hole is followed by COLLECT, which is looked
    // for after the loop.
    if (hole > 0) game.Tap("CONTINUE");
    PlayHole(game);
  }
  game.Locate("COLLECT");
  game.Resize({960, 540});
  game.Run(3);
  game.Picture("landscape_score_final");
  game.Tap("COLLECT");
  game.Run(2);
  game.Picture("landscape_match_events");
  game.Resize(usual);
  game.Step(3);
  game.Picture("match_events");
  game.Resize(usual);
  game.Tap("COLLECT");  // The level reached.
  game.Tap("CONTINUE");
  // The race below is opened from the main menu, so the rewards have to be left completely first.
  game.WaitForScene("MainMenu");

  game.Resize({960, 540});
  OpenRace(game);
  game.Tap("RACE FOR FREE");
  WaitForTheStart(game);
  // No stroke is played here; the results come when the race is over without the player.
  WaitForResults(game);
  game.Run(2);
  game.Picture("landscape_race_results");
}

TEST_F(WindowSizePictures, LandscapeCampaignResult) {
  const Vec2 usual = game.ScreenSize();
  RegisterByEmail(game, "Robin");
  game.Resize({960, 540});
  game.Tap("Campaign");
  StartLevel(game, "Level_1");
  PlayHoleWell(game, "Level_1");
  WatchResult(game);
  game.Run(3);
  game.Picture("landscape_campaign_result");
  // 864 / 540 is 1.6, that is 16:10, while the picture before it is 16:9.
  game.Resize({864, 540});
  game.Step(3);
  game.Picture("landscape_campaign_result_16_10");
  game.Resize(usual);
  game.Step(3);
  game.Picture("campaign_result");
  game.Resize({960, 540});
  game.Tap("RETRY");
  WaitForBall(game);
  // The points have to be used up for the level to fail, which gives the second outcome after the
  // success above.
  WastePoints(game);
  game.WaitForText("Level failed");
  game.Run(3);
  game.Picture("landscape_campaign_failed");
}

TEST_F(WindowSizePictures, Race) {
  RegisterByEmail(game, "Robin");
  OpenRace(game);
  Take("race_entry", 1.5f);
  game.Tap("RACE FOR FREE");
  WaitForTheStart(game);
  Take("race", 4.8f);
}

TEST_F(WindowSizePictures, Lesson) {
  Pupil pupil(game);
  // The pupil reports many sights, but only the welcome is wanted here. Take resizes the window
  // four times, and the pupil goes on from the restored size.
  pupil.look = [&](const std::string& sight) {
    if (sight == "02_welcome") Take("lesson_welcome");
  };
  pupil.BeWelcomed();
  pupil.AimAtTheArrow();
  Take("lesson");
}

}  // namespace
}  // namespace pg
