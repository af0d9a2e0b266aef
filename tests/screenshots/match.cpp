/*
 * Plays real rounds and pictures the moments in them that depend on the camera, the ghost,
 * see-through walls or a hovering ball. The golfer helpers wait for the ball, aim, swing and
 * finish holes, while the tests stop in between to take pictures. The first test plays the same
 * course twice, because the ghost of the second round is a recording of the first. Two tests write
 * a tiny course as text and register it as a scene, which gives them exactly the terrain they
 * need.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/physics/rigid_body.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "scenes/play/match_scene.h"
#include "support/golfer.h"

namespace pg {
namespace {

TEST(Match, ARoundAndTheNextAgainstItsGhost) {
  GameHarness game;
  game.Game();
  ProfileSaveFile().Save<std::string>(save_key::kHat, "Hat_TopHat");
  StartCourse(game, "FriendlyForest");
  BigManager::singleton->username = "Robin";
  BigManager::singleton->currentHat = Service<Assets>().Find<const Template>("Hat_TopHat");
  game.Run(0.3f);
  game.Picture("match_intro_sweep");  // Lit from the same side of the view as at its end.
  game.Run(1.3f);
  game.Picture("match_intro");

  WaitForBall(game);
  game.Run(0.5f);
  game.Picture("match_aim");
  game.Tap("Scout Button");
  game.Run(0.6f);
  game.Picture("match_scout");
  // The same button leaves the scouting view again, before the menu is opened.
  game.Tap("Scout Button");
  game.Tap("menu");
  game.Run(0.5f);
  game.Picture("match_pause");
  game.Tap("Resume");

  AimAt(game, 14);
  game.Tap("Button Shoot");
  // Draws the shot by hand instead of with a helper: the finger goes down, moves by 100 and is
  // held there for the picture. Only lifting it makes the stroke, so the next picture has the ball
  // on its way.
  game.TouchDown({270, 600});
  game.TouchMove({270, 500});
  game.Run(0.3f);
  game.Picture("match_draw");
  game.TouchUp({270, 500});
  game.Run(0.5f);
  game.Picture("match_rolling");

  // The ball has to lie still before PlayHole can take over and finish the hole.
  WaitForRest(game);
  PlayHole(game);
  game.Run(0.6f);
  game.Picture("match_cup");
  game.Run(2.1f);
  game.Picture("match_hole_record");
  game.Tap("CONTINUE");
  game.Run(0.45f);
  game.Picture("match_hole_view");
  for (int hole = 1; hole < 6; ++hole) {
    // The first hole was finished above and its CONTINUE already tapped for the picture of the
    // next one, so the second hole starts without a tap.
    if (hole > 1) game.Tap("CONTINUE");
    PlayHole(game);
  }
  // Makes sure that the round has come to its end, and so has left a highscore to race against,
  // before the course is started again.
  game.Locate("COLLECT");

  StartCourse(game, "FriendlyForest");
  WaitForBall(game);
  const Object& ghost = *GameManager::singleton->currentHighscoreBall;
  // Both balls start from the tee; at a distance of 0.8 the ghost can be told apart from the
  // player's ball, which has not been hit yet.
  game.WaitFor("the ghost to set off", [&] { return glm::length(ghost.LocalPosition()) > 0.8f; });
  game.Picture("match_ghost");
  for (int hole = 0; hole < 6; ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    PlayHole(game);
  }
  game.Run(5);
  game.Picture("match_result");
}

// Looking across a terrace at the ball on the lane below it: the piece of its wall in the way is seen through.
TEST(Match, TheWallInTheWayIsSeenThrough) {
  constexpr char kTerrace[] = R"({"title": "Terrace", "setting": "woods", "holes": [
    {"name": "Terrace", "par": 2, "tee": {"at": [0, 0]}, "cup": [0, 2.5],
     "lanes": [{"path": [[0, -2], [0, 3]]}], "plazas": [{"at": [1.05, 0.22, 0.5], "size": [1.2, 5]}]}]})";
  GameHarness game;
  game.Game();
  // Registered like a course of the game, so that StartCourse can find it by name. The function
  // refers to the local text above and so must not be called after this test has ended.
  Service<Scenes>().Register("Terrace",
                             [&] { BuildClassicScene(ReadCourse(DataNode::Parse(kTerrace, "Terrace"), "Terrace")); });
  StartCourse(game, "Terrace");
  WaitForBall(game);
  // A quarter turn away from the lane's direction, which brings the raised plaza at its side
  // between the camera and the ball.
  AimAt(game, -90);
  game.Run(0.3f);
  game.Picture("match_see_through");
}

TEST(Match, TheFlightToTheNextHole) {
  GameHarness game;
  game.Game();
  StartCourse(game, "FriendlyForest");
  PlayHole(game);
  game.Tap("CONTINUE");
  // Climbing out of the trees round the cup, high over the next hole, and coming down behind its tee.
  for (const auto& [name, seconds] : {std::pair{"climb", 0.3f}, {"over", 0.6f}, {"landing", 0.45f}}) {
    // The times are gaps and not moments: they add up to about 0.3, 0.9 and 1.35 seconds after the
    // tap.
    game.Run(seconds);
    game.Picture(std::string("match_flight_") + name);
  }
}

// From the side, as it goes up a ramp, and at the top.
TEST(Match, TheHoveringSkinOnARamp) {
  constexpr char kRamp[] = R"({"title": "Ramp", "setting": "woods", "holes": [
    {"name": "Climb", "par": 2, "tee": {"at": [0, 0]}, "cup": [0, 0.6, 6],
     "lanes": [{"path": [[0, -1], [0, 1.5], [0, 0.6, 3.5], [0, 7]]}]}]})";
  GameHarness game;
  game.Game();
  Service<Scenes>().Register("Ramp", [&] { BuildClassicScene(ReadCourse(DataNode::Parse(kRamp, "Ramp"), "Ramp")); });
  StartCourse(game, "Ramp");
  BigManager::singleton->currentSkin = Service<Assets>().Find<const Template>("Skin_Ghost");
  const Player& ball = WaitForBall(game);
  SwingMouse(game, 5.5f);
  // The ramp rises by 0.6, so at 0.2 the ball is about a third of the way up.
  game.WaitFor("the climb", [&] { return ball.Owner().Position().y > 0.2f; });
  // Stops the game's own control of the camera, which would otherwise overwrite the position set
  // in the loop.
  Camera::Main()->Get<CameraBrain>()->SetEnabled(false);
  for (const char* name : {"climbing", "over_the_top"}) {
    const Vec3 at = ball.Owner().Position();
    Camera::Main()->Owner().SetPosition(at + Vec3(-0.6f, 0.32f, 0.05f)).LookAt(at);
    game.Picture(std::string("match_hover_skin_") + name);
    // Follows the ball until it has all but stopped rising, so that the second pass finds it at
    // the top.
    game.WaitFor("the top", [&] { return ball.Body().velocity.y < 0.05f; });
  }
}

}  // namespace
}  // namespace pg
