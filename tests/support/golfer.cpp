/*
 * Plays golf through a harness by feeding the touches and sensor readings that a player would
 * cause. A stroke keeps a fixed order: the ball is ready, the camera turns, swing mode begins, the
 * club swings, the ball launches and comes to rest. The waits look the ball up anew through the
 * GameManager singleton at each check, and most take a missing ball as an end, since it can go
 * while frames pass.
 */
#include "support/golfer.h"

#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/scenes.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/profile/big_manager.h"
#include "scenes/shell/shell.h"

namespace pg {
namespace {

Player* Ball() { return GameManager::singleton ? GameManager::singleton->ball.Get() : nullptr; }

// Clear of the ball and of every button.
Vec2 OpenSpot(const GameHarness& game) { return game.ScreenSize() * Vec2(0.5f, 0.62f); }

Player& EnterSwingMode(GameHarness& game) {
  game.Game();
  if (!Ball() || !Ball()->shooting) game.Tap(kShootButtonName);
  game.WaitFor("swing mode", [] { return Ball() && Ball()->shooting; });
  return *Ball();
}

float RateFor(const Player& ball, float launchSpeed) { return ball.swing.RateFor(launchSpeed / ball.speedMultiplier); }

void WaitForLaunch(GameHarness& game) {
  game.WaitFor("the club to meet the ball", [] { return !Ball() || !Ball()->shooting; });
}

}  // namespace

void StartCourse(GameHarness& game, const std::string& map, gameMode mode, typeOfRecord record) {
  game.Game();
  // Without a BigManager, a bare scene with the screen manager and the persistent objects is shown
  // first; otherwise the existing one is reused.
  if (!BigManager::singleton) {
    game.ShowScene([] {
      AddScreenManager();
      AddPersistentObjects();
    });
  }
  BigManager& setup = *BigManager::singleton;
  setup.currentMap = map;
  setup.currentGameMode = mode;
  setup.currentLevelrecordType = record;
  Service<Scenes>().Load(map);
  game.Step();
}

Player& WaitForBall(GameHarness& game, float seconds) {
  const auto playable = [] {
    return Ball() && Ball()->ready && !Ball()->inCup && !Camera::Main()->Get<CameraBrain>()->IsBlending();
  };
  game.WaitFor("the ball to be ready", playable, seconds);
  return *Ball();
}

void WaitForRest(GameHarness& game) {
  game.WaitFor(
      "the stroke to end", [] { return !Ball() || Ball()->ready || Ball()->inCup; }, 90);
  game.Step(2);  // For the stroke cap.
}

void AimAt(GameHarness& game, float heading) {
  game.Game();
  const Ref<ControlCam> control = Ball()->Get<ControlCam>();
  const float reach = game.ScreenSize().x * 0.3f;
  for (int drag = 0; drag < 20 && control; ++drag) {
    // Measured anew before each drag, so the next one makes up for what the last left over. At 540
    // pixels wide a drag is cut to 162: with a CamSpeed of 0.25, a turn of 90 asks for 360 pixels
    // and therefore takes several drags.
    const float turn = DeltaAngle(control->cam->heading, heading);
    if (std::abs(turn) < 0.002f) return;
    const Vec2 to = OpenSpot(game) - Vec2(std::clamp(turn / control->CamSpeed, -reach, reach), 0);
    game.TouchDown(OpenSpot(game));
    game.TouchMove(to);
    game.TouchUp(to);
    game.Step();
  }
  if (control) game.Fail("dragging does not turn the camera");
}

void SwingMouse(GameHarness& game, float launchSpeed) {
  const float draw = SimulatedPhone::DrawFor(RateFor(EnterSwingMode(game), launchSpeed));
  game.Drag(OpenSpot(game),
            OpenSpot(game) - Vec2(0, draw * SimulatedPhone::kFullDrag * PortraitHeight(game.ScreenSize())), 0.1f);
  WaitForLaunch(game);
}

void SwingGyroscope(GameHarness& game, float launchSpeed) {
  const float rate = RateFor(EnterSwingMode(game), launchSpeed);
  Service<Input>().FeedRotationRate({-1, 0, 0});
  game.Step(4);
  Service<Input>().FeedRotationRate({rate, 0, 0});
  WaitForLaunch(game);
  // A rate fed once holds through the frames of the wait, so it is put back to zero before the
  // next stroke.
  Service<Input>().FeedRotationRate({0, 0, 0});
}

void SwingAccelerometer(GameHarness& game, float gPerFrame) {
  const Player& ball = EnterSwingMode(game);
  for (int frame = 0; frame < 120 && ball.shooting; ++frame) {
    // Tilts further each frame until the reading is -1: at 0.05 per frame, that is frame 20.
    Service<Input>().FeedAcceleration({0, std::max(-gPerFrame * static_cast<float>(frame), -1.f), -1});
    game.Step();
  }
  WaitForLaunch(game);
  Service<Input>().FeedAcceleration({0, 0, -1});
}

void Play(GameHarness& game, Stroke stroke) {
  WaitForBall(game);
  AimAt(game, stroke.heading);
  SwingMouse(game, stroke.speed);
  WaitForRest(game);
}

void PlayHole(GameHarness& game, int wasted) {
  // A Ref and not a plain reference, since the ball may be gone after a stroke; `open` tests it
  // before reading from it.
  const Ref<Player> ball = WaitForBall(game);
  const auto open = [&] { return ball && !ball->inCup && GameManager::singleton->currentHit < kStrokeCap; };
  // The count of its own ends the loop even if `currentHit` never reaches the cap.
  for (int played = 0; played < 2 * kStrokeCap && open(); ++played) {
    Stroke stroke = PlanStroke();
    // To and fro, so that it gets nowhere.
    if (played < wasted) stroke = {stroke.heading + (played % 2 == 0 ? 0 : 180), 0.7f};
    Play(game, stroke);
  }
}

}  // namespace pg
