/*
 * Rolls a ball into obstacles described by short JSON fragments and checks its velocity, its
 * landing place, the sounds played and what is left standing. The fixture splices the fragments
 * into a one-hole course, shows that course as a scene, sets a player on the tee and strikes it
 * along Z. The tests then run the game for a fixed time or until a condition holds. One scene can
 * serve several balls in turn, which shows whether an obstacle recovers from the ball before. The
 * last test builds the course directly, to catch the errors it raises.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/control_cam.h"
#include "game/play/obstacles/burnable.h"
#include "game/play/obstacles/movers.h"
#include "game/play/obstacles/player_items.h"
#include "game/play/obstacles/ship.h"
#include "game/play/player.h"
#include "scenes/course/course_scene.h"
#include "scenes/play/ball.h"
#include "support/game_harness.h"

namespace pg {
namespace {

// A plaza is placed by its centre, so this one spans X from -4 to 4 and Z from -1 to 11, which
// takes in both the tee at [0, 0] and the cup at [3, 10].
constexpr char kField[] = R"("plazas": [{"at": [0, 5], "size": [8, 12]}])";
// A pier, and land again four units further on.
constexpr char kStrait[] =
    R"("plazas": [{"at": [0, 0.25], "size": [1, 1.5], "rails": false}, {"at": [0, 8], "size": [8, 6]}],
                              "islands": [{"at": [0, 0], "radius": 0.7}, {"at": [0, 9], "radius": 2}])";

// Doubled braces are literal ones to fmt; the two single pairs receive the floor and the obstacles
// unchanged. The floor must therefore be bare keys without outer braces, and the obstacles
// complete objects separated by commas. The cup lies at X = 3, off the straight line that a struck
// ball follows.
Course CourseWith(const std::string& obstacles, const char* floor = kField) {
  const std::string text = fmt::format(
      R"({{"title": "T", "setting": "woods", "holes": [{{"name": "H", "par": 3, "tee": {{"at": [0, 0]}}, "cup": [3, 10],
          {}, "obstacles": [{}]}}]}})",
      floor, obstacles);
  // The name given here comes back at the start of error messages, which the last test relies on.
  return ReadCourse(DataNode::Parse(text, "test.json"), "Test");
}

// A ball on the tee, at the origin, with the obstacles ahead of it along Z.
struct Obstacles : testing::Test {
  // Can be called several times in one test, as the loops over cases do: the course and scene are
  // replaced first, and then the ball.
  void Build(const std::string& obstacles, const char* floor = kField) {
    course = CourseWith(obstacles, floor);
    game.ShowScene([&] { BuildCourse(course); });
    NewBall();
  }

  // Leaves the scene and its obstacles as they are. The parent is destroyed because the Player
  // sits on a child of the template's root, and steps run before the tee is looked up so that the
  // old ball is gone when the new one appears.
  void NewBall() {
    if (ball) ball->Owner().Parent()->Destroy();
    game.Step(2);
    ball = Instantiate(PlayerTemplate(), {.position = FindObject("Tee")->Position()}).GetInChildren<Player>();
    game.Step(2);
  }

  // Divides the ball's multiplier out beforehand, so a test can give the speed the ball should
  // really have.
  void Strike(float speed) { ball->Strike(kForward, speed / ball->speedMultiplier); }
  void WaitFor(const std::function<bool()>& condition) { game.WaitFor("the obstacle", condition); }
  void WaitUntilPast(float z) {
    WaitFor([&] { return At().z > z; });
  }
  void WaitUntilReady() {
    WaitFor([&] { return ball->ready; });
  }
  // Relative to the hole's origin, so that results compare directly with the "at" and "to"
  // coordinates in the JSON.
  Vec3 At() const { return ball->Owner().Position() - course.holes[0].origin; }
  RigidBody& Body() const { return ball->Body(); }
  int Heard(const char* group) const { return Service<Audio>().TimesPlayed(group); }

  GameHarness game;
  Course course;
  Ref<Player> ball;
};

TEST_F(Obstacles, EachChangesTheVelocityAsItsSettingsSay) {
  struct Case {
    const char* obstacle;
    const char* sound;
    Vec3 velocity;  // At the sound, of a ball that came at about 2.
    float within;
  };
  // Heading 90 turns the Z axis to X, hence {6, 0, 0}; with steer off the ball keeps its own
  // direction. The bounce pad's direction has length 2 but the ball rises at 3, so only the
  // direction counts, and its forward 2 is kept.
  for (const auto& [obstacle, sound, velocity, within] : {
           Case{R"("type": "boostPad", "speed": 6, "heading": 90)", "Booster", {6, 0, 0}, 0.01f},
           Case{R"("type": "boostPad", "speed": 6, "heading": 90, "steer": false)", "Booster", {0, 0, 6}, 0.01f},
           Case{R"("type": "booster", "entrySpeed": 4)", "Booster", {0, 0, 4}, 0.01f},
           Case{R"("type": "bouncePad", "speed": 3, "heading": 90, "direction": [0, 2, 0])",
                "Bounce Pad",
                {0, 3, 2},
                0.2f},
           Case{R"("type": "bumper", "kick": 2)", "Bumper", {0, 0, -3}, 0.3f},
           Case{R"("type": "teleporter", "to": [2, 4])", "Teleport", {0, 0, 2}, 0.2f},
           Case{R"("type": "teleporter", "to": [2, 4], "stop": true)", "Teleport", {0, 0, 0}, 0.01f},
       }) {
    Build(fmt::format(R"({{"at": [0, 0.7], {}}})", obstacle));
    // Taken before the strike, so that the wait ends only on a sound made by this case.
    const int before = Heard(sound);
    Strike(3);
    // The capture copies the structured binding into an ordinary variable, since not every
    // compiler lets a lambda capture the binding itself.
    WaitFor([&, sound = sound] { return Heard(sound) > before; });
    EXPECT_LT(glm::distance(Body().velocity, velocity), within) << obstacle;
  }
}

TEST_F(Obstacles, ABoosterPushesOnlyWhileTheBallIsOnItAndAZoneTurnsTheCamera) {
  Build(R"({"type": "booster", "at": [0, 1]}, {"type": "cameraZone", "at": [0, 2], "radius": 0.3, "heading": 70})");
  Strike(2);
  WaitUntilPast(1.5f);
  const float boosted = Body().Speed();
  // The ball started at 2, so a speed above 2.5 can only come from the booster.
  EXPECT_GT(boosted, 2.5f);
  game.Run(0.8f);
  EXPECT_LT(Body().Speed(), boosted);
  EXPECT_NEAR(ball->Get<ControlCam>()->cam->heading, 70, 0.01f);
}

TEST_F(Obstacles, LaunchersLandTheBallOnTheirTarget) {
  for (const char* type : {"cannon", "catapult"}) {
    Build(fmt::format(R"({{"type": "{}", "at": [0, 1], "to": [-2, 5]}})", type));
    Strike(7);
    // The ball must first be seen in the air. Without this wait the next one would hold at once,
    // as the ball is also low before the launch.
    WaitFor([&] { return At().y > 0.8f; });
    WaitFor([&] { return At().y < 0.12f; });
    // A height of 0.04 is that of the ball's centre when it lies on the ground.
    EXPECT_LT(glm::distance(At(), Vec3(-2, 0.04f, 5)), 0.15f) << type;
  }
}

// The sand covers Z from 0.5 to 1.5 and the waters start at 0.9 and 0.92. At 0.7 the ball is in
// the sand alone, which adds 3 to its drag of 0.01.
TEST_F(Obstacles, OverlappingWaterAndSandGiveTheBallItsOwnDragBack) {
  Build(R"({"type": "sand", "at": [0, 1], "radius": 0.5}, {"type": "water", "at": [0, 1.2], "radius": 0.3},
           {"type": "water", "at": [0, 1.22], "radius": 0.3})");
  Body().drag = 0.01f;
  Strike(5);
  WaitUntilPast(0.7f);
  EXPECT_FLOAT_EQ(Body().drag, 3.01f);
  WaitUntilReady();
  game.Run(0.5f);
  EXPECT_EQ(Heard("Ball Hit Water"), 2);
  // Compared exactly: the drag has to be restored to its former value, as adding 3 and taking it
  // off again in floats could leave a rounding error.
  EXPECT_EQ(Body().drag, 0.01f);
  EXPECT_NEAR(At().z, 0, 1e-4);
}

TEST_F(Obstacles, AKilledBallVanishesAndComesBackWhereItWasStruck) {
  Build(R"({"type": "kill", "at": [0, 1], "radius": 0.3})");
  const MeshRenderer& skin = *ball->Owner().Parent()->FindDescendant("Skin")->GetInChildren<MeshRenderer>();
  Strike(3);
  WaitFor([&] { return Heard("Ball Dead") > 0; });
  // Together with the next run this brackets the return: still hidden 1.6 seconds after the sound,
  // back by 1.8.
  game.Run(1.6f);
  EXPECT_FALSE(skin.IsEnabled() || ball->ready);
  game.Run(0.2f);
  EXPECT_TRUE(skin.IsEnabled() && ball->ready);
  EXPECT_NEAR(At().z, 0, 1e-4);
}

// The first turn takes the ball away half a second after the obstacle has caught it. The second
// passes only if the obstacle has let go of that ball and reacts to a new one.
TEST_F(Obstacles, OneWhoseBallIsDestroyedTakesTheNextBall) {
  for (const auto& [obstacle, sound] : {std::pair{R"("type": "cannon", "to": [0, 5])", "Cannon Load"},
                                        {R"("type": "catapult", "to": [0, 5])", "Catapult"},
                                        {R"("type": "water", "radius": 0.3)", "Ball Hit Water"},
                                        {R"("type": "kill", "radius": 0.3)", "Ball Dead"},
                                        {R"("type": "ship")", "Ship"}}) {
    Build(fmt::format(R"({{"at": [0, 0.9], {}}})", obstacle), kStrait);
    for (int turn = 0; turn < 2; ++turn) {
      const int before = Heard(sound);
      Strike(3);
      // Has a limit of its own, so an obstacle that stays stuck fails with its settings printed.
      EXPECT_TRUE(game.RunUntil([&, sound = sound] { return Heard(sound) > before; }, 1)) << obstacle;
      game.Run(0.5f);
      NewBall();
      // Gives the obstacle time to finish what it began with the destroyed ball before the next
      // strike.
      game.Run(2.5f);
    }
  }
}

// The times add up to 3 and the offset is 2, so forward moves are due at 2, 5 and 8. Cutting one
// short must not bring the later ones forward.
TEST_F(Obstacles, AMoverKeepsItsClockAndIsNotMovingForwardOnItsWayBack) {
  Build(R"({"type": "mover", "at": [1, 1], "times": [1, 0, 1, 1], "offset": 2, "distance": 0.5})");
  ObstacleMove& mover = *FindFirst<ObstacleMove>();
  mover.timeForwardWaiting = -0.5f;  // Cuts the forward move short.
  for (double due : {2, 5, 8}) {
    WaitFor([&] { return mover.movingForward; });
    EXPECT_NEAR(GameTime() - Service<Time>().sceneStart, due, 0.02);
    // With half a second cut from the one-second move, 0.55 seconds is just past its end.
    game.Run(0.55f);
    EXPECT_FALSE(mover.movingForward);
  }
}

// Heading 180 sends the mover towards the tee. Its forward move takes the first second of a
// four-second cycle, so after two seconds the ball meets it when it is not advancing.
TEST_F(Obstacles, APusherShovesOnlyOnItsWayForward) {
  Build(R"({"type": "mover", "at": [0, 1], "heading": 180, "times": [1, 0, 1, 2], "distance": 0.5, "pusher": 1})");
  game.Run(2);
  Strike(3);
  WaitUntilReady();
  EXPECT_EQ(Heard("Pusher"), 0);

  NewBall();
  WaitFor([] { return FindFirst<ObstacleMove>()->movingForward; });
  Strike(3);
  WaitFor([&] { return Heard("Pusher") == 1; });
}

TEST_F(Obstacles, AStomperKillsWhatIsUnderItButNotWhatRollsAgainstIt) {
  Build(R"({"type": "stomper", "at": [0, 0.75], "times": [0.5, 2.5, 0.5, 2.5], "offset": 3})");
  Strike(2);
  WaitUntilReady();
  EXPECT_EQ(Heard("Ball Dead"), 0);

  NewBall();
  // Waits until the stomper has risen, so that the slow ball can roll beneath it before it comes
  // down.
  WaitFor([] { return FindFirst<ObstacleStomp>()->Owner().LocalPosition().y > 0.2f; });
  Strike(1);
  WaitFor([&] { return Heard("Ball Dead") == 1; });
}

TEST_F(Obstacles, TheShipIsSteeredUntilItCrashesThrowsTheBallAshoreAndIsReplaced) {
  Build(R"({"type": "ship", "at": [0, 0.95], "size": [5, 4]})", kStrait);
  // A Ref, because the test later asks whether this very ship has gone.
  const Ref<ObstacleDriving> ship = FindFirst<ObstacleDriving>();
  const Vec3 mooring = ship->Owner().Position();
  Strike(3);
  WaitFor([&] { return ship->IsDriving(); });
  game.Run(1);
  // Without steering the ship keeps straight on; the key press afterwards is what moves it to the
  // side.
  EXPECT_NEAR(At().x, 0, 1e-3);
  game.Press(Key::Right, 0.3f);
  WaitFor([&] { return !ship->IsDriving(); });
  EXPECT_GT(At().x, 0.5f);
  EXPECT_GT(ball->Get<ControlCam>()->cam->heading, 10);

  WaitUntilReady();
  // The far plaza begins at Z = 5, so beyond that the ball is ashore.
  EXPECT_GT(At().z, 5);
  EXPECT_FALSE(ship);
  EXPECT_LT(glm::distance(FindFirst<ObstacleDriving>()->Owner().Position(), mooring), 1e-4f);
  EXPECT_EQ(Heard("Ship Crash"), 1);
}

TEST_F(Obstacles, ABurningBallSetsOffAChainThatAColdOneDoesNot) {
  const std::string chain =
      R"({"type": "barrel", "at": [0, 1.5]}, {"type": "barrel", "at": [0.4, 1.5], "fireproof": true},
                               {"type": "crate", "at": [0.8, 1.5]}, {"type": "crate", "at": [1.1, 1.5]})";
  const auto standing = [] { return FindAll<ObstacleFlamesDestruct>().size(); };
  // The ball catches fire at 0.4 and is put out at 0.9, before it reaches the first barrel at 1.5.
  Build(chain + R"(, {"type": "flames", "at": [0, 0.4]}, {"type": "douser", "at": [0, 0.9]})");
  Strike(3);
  game.Run(4);
  EXPECT_EQ(standing(), 4u);

  Build(chain + R"(, {"type": "flames", "at": [0, 0.9]})");
  Strike(2.4f);
  WaitFor([&] { return Heard("Fire") > 0; });
  // The seconds add up: four stand after 2.1, three after 2.25, two after 2.4 and one after 2.6.
  // The last second shows that the remaining one, as the fireproof barrel should, stays.
  for (const auto& [seconds, left] : {std::pair{2.1f, 4u}, {0.15f, 3u}, {0.15f, 2u}, {0.2f, 1u}, {1.f, 1u}}) {
    game.Run(seconds);
    EXPECT_EQ(standing(), left);
  }
  const Light& sun = *FindWithTag("MainLight")->Get<Light>();
  EXPECT_EQ(sun.intensity, 0.5f);
  game.Run(25);
  EXPECT_EQ(ball->Get<PlayerItems>()->currentItem, playerItem::none);
  EXPECT_FLOAT_EQ(sun.intensity, 1);
}

TEST_F(Obstacles, AMistakeInTheSettingsNamesTheFileTheHoleAndTheField) {
  game.Game();
  for (const auto& [obstacle, field] : {std::pair{R"("type": "teleporter")", "to"},
                                        {R"("type": "cannon", "to": [0, 9, 3])", "pitch"},
                                        {R"("type": "water")", "size"},
                                        {R"("type": "mover", "times": [1, 1])", "times"},
                                        {R"("type": "bumper", "radius": -1)", "radius"},
                                        {R"("type": "rotator", "sped": 3)", "sped"}}) {
    // Reading and building both happen inside the try, since a mistake may surface in either.
    try {
      BuildHoles(CourseWith(fmt::format(R"({{"at": [0, 1], {}}})", obstacle)));
      ADD_FAILURE() << obstacle;
    } catch (const DataError& error) {
      const std::string message = error.what();
      // The field named need not be one that was written: the cannon gives a target but the
      // message speaks of its pitch.
      EXPECT_TRUE(message.starts_with("test.json: holes[0].obstacles[0]") && message.find(field) != message.npos)
          << message;
    }
  }
}

}  // namespace
}  // namespace pg
