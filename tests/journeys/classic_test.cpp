/*
 * Plays on one course through the simulated phone and checks what the player sees against the
 * running GameManager and the ghost files on disk. The first test depends on its order: a good
 * round writes the record, a restart forces the ghost to come from the save, and a worse round
 * must then leave that record alone. The other two tests stop at the first ball, one to compare
 * the swing meter in two window shapes, one to fire with the phone's sensors.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/save_store.h"
#include "engine/input/input.h"
#include "engine/ui/geometry.h"
#include "engine/ui/panel.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/ghosts/player_name.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/swing_aids.h"
#include "game/profile/save_keys.h"
#include "support/classic_round.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

constexpr char kMap[] = "FriendlyForest";
constexpr int kHoles = 6;

bool Earned(const std::string& event) { return std::ranges::count(GameManager::singleton->matchEvents, event) > 0; }

TEST(JourneyClassic, ARecordBecomesTheGhostAndOutlastsAWorseRound) {
  GameHarness game;
  game.Game();
  ProfileSaveFile().Save(save_key::kTutorialCompleted, true);  // The tutorial has a journey of its own.
  game.Tap("Accept");
  game.Tap("Play as guest");
  OpenCourse(game);
  // The 0 gives the better round and the 4 further down the worse one. The callback gets each hole
  // in turn, here to show that a first round has no ghost.
  const std::vector<int> best =
      PlayRound(game, 0, [](int) { EXPECT_FALSE(GameManager::singleton->currentHighscoreBall); });
  ASSERT_EQ(std::ssize(best), kHoles);
  EXPECT_LT(std::ranges::max(best), 15) << "every hole was finished in the cup";
  EXPECT_TRUE(Earned("Map Highscore"));
  const SaveDocument record = GhostFile(ghost_path::Own(kMap)).Read();
  game.Tap("COLLECT");
  game.WaitForText("Map Highscore");
  CollectRewards(game);

  game.Restart();
  OpenCourse(game);
  game.WaitForText("Your Record");
  const std::vector<int> worse = PlayRound(game, 4, [&](int hole) {
    const auto& ghost = *GameManager::singleton->currentHighscoreBall->Get<highscoreBall>();
    game.WaitFor(
        "the ghost to hole out", [&] { return ghost.finished; }, 240);
    // A ghost marked finished without having moved would pass the wait above; its distance from
    // its parent's origin shows that it travelled.
    EXPECT_GT(glm::length(ghost.Owner().LocalPosition()), 1) << "hole " << hole;
    const Vec3 nameTag = FindAll<PlayerName>().front()->Owner().Position();
    EXPECT_LT(glm::distance(nameTag, ghost.Owner().Position()), 0.15f) << "whatever the height of tee " << hole;
  });
  EXPECT_EQ(GameManager::singleton->hitsEnemy, best);
  EXPECT_FALSE(Earned("Map Highscore") || Earned("Match Win") || Earned("Match Tie"));

  const SaveDocument after = GhostFile(ghost_path::Own(kMap)).Read();
  const SaveDocument lastMatch = GhostFile(ghost_path::LastMatchCopy(kMap, 0)).Read();
  EXPECT_EQ(after.Load<std::vector<int>>(ghost_key::Hits()), best);
  EXPECT_EQ(lastMatch.Load<std::vector<int>>(ghost_key::Hits()), worse);
  // Stroke counts could agree while the recorded paths were overwritten, so the tracks are
  // compared hole by hole too.
  for (int hole = 0; hole < kHoles; ++hole) {
    const std::string key = ghost_key::Track(typeOfRecord::MapRecord, hole);
    EXPECT_TRUE(FindTrack(after, key).value() == FindTrack(record, key).value());
    EXPECT_FALSE(FindTrack(lastMatch, key).value() == FindTrack(record, key).value());
  }
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

// A landscape window shows the match's text and its swing meter as large as a portrait one of its short side, and a
// drag the length of a part of the meter draws that part of a full swing.
TEST(JourneyClassic, ALandscapeWindowKeepsTheMetersAndTheTextsSizeOfAPortraitOne) {
  GameHarness game;
  SignInAsGuest(game);
  OpenCourse(game);
  WaitForBall(game);
  game.Tap(kShootButtonName);
  game.WaitFor("swing mode", [] { return GameManager::singleton->ball->shooting; });
  const SwingDisplay& display = *FindFirst<SwingDisplay>();
  const auto* strokes = GameManager::singleton->currentHitText.Get();
  // Takes a new snapshot for each call, since the layout changes with the window. An element that
  // is not drawn has height 0, so the meter is also checked to be above 0: two missing meters
  // would otherwise pass as equally large.
  const auto height = [](const ui::Element& element) {
    const ui::Snapshot snapshot;
    const ui::Item* item = snapshot.Find(element);
    return item ? item->ScreenArea().Size().y : 0.f;
  };
  std::map<std::string, std::pair<float, float>> sizes;
  for (const auto& [shape, window] : {std::pair{"portrait", Vec2{540, 960}}, {"landscape", Vec2{960, 540}}}) {
    SCOPED_TRACE(shape);
    game.Resize(window);
    const Vec2 from = game.ScreenSize() * Vec2(0.5f, 0.62f);
    game.TouchDown(from);
    // gaugeLength is in canvas units, and PortraitHeight(window) / ui::kCanvasHeight turns it into
    // the window's. Dragging 0.57 of it must fill between 0.55 and 0.59 of the gauge.
    game.TouchMove(from - Vec2(0, 0.57f * display.gaugeLength * PortraitHeight(window) / ui::kCanvasHeight));
    game.Step(3);
    EXPECT_NEAR(display.gaugeFill->GetRect().size.y / display.gaugeLength, 0.57f, 0.02f);
    sizes[shape] = {height(*display.gaugeFill), height(*strokes)};
    EXPECT_GT(sizes[shape].first, 0);
    // Going back to the start before lifting leaves the release without a drag, so the ball is
    // still there to aim for the second shape.
    game.TouchMove(from);
    game.TouchUp(from);
    game.Step(3);
  }
  EXPECT_NEAR(sizes["landscape"].first, sizes["portrait"].first, 1) << "the meter";
  EXPECT_NEAR(sizes["landscape"].second, sizes["portrait"].second, 1) << "the stroke count";
}

TEST(JourneyClassic, APhoneFiresWithItsGyroscopeOrElseWithItsAccelerometer) {
  GameHarness game;
  SignInAsGuest(game);
  Service<Input>().FeedRotationRate({0, 0, 0});
  OpenCourse(game);
  WaitForBall(game);
  SwingGyroscope(game, 4);
  EXPECT_NEAR(GameManager::singleton->ball->speed, 4, 0.01);

  game.Restart();
  game.Game();
  // Only acceleration is fed after the restart, so the game has to fall back on it.
  Service<Input>().FeedAcceleration({0, 0, -1});
  OpenCourse(game);
  WaitForBall(game);
  // A swing of 0.1 makes steps of 0.03125, nine tenths of which are 0.028125. The expected hitting
  // speed comes to 0.88 * 0.04536, about 0.0399.
  SwingAccelerometer(game, 0.1f);
  // The samples step by 25 * 0.1 / 80, and nine tenths of that lie 27.2% along the range of inputs.
  EXPECT_NEAR(GameManager::singleton->ball->hittingSpeed, 0.88 * (0.01 + 0.13 * 0.272), 1e-4);
  EXPECT_EQ(game.TimesLogged("No Gyro Available"), 1);
}

}  // namespace
}  // namespace pg
