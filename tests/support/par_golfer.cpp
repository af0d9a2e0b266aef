/*
 * Plays given strokes through simulated touches, timed to the frame so that moving obstacles stand
 * where the stroke expects them. A hole begins with its stored run if the ball lies on the tee;
 * after that, or from elsewhere, a plan is searched from the present lie and played, again and
 * again until the ball is in the cup, the strokes are used up or the ball is gone. A countdown can
 * remove the ball during any step, so it is held by a reference that is tested again after frames
 * have passed.
 */
#include "support/par_golfer.h"

#include "autoplay/scout.h"
#include "autoplay/stroke_book.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/obstacles/burnable.h"
#include "game/play/obstacles/player_items.h"
#include "game/play/player.h"
#include "game/play/race/game_manager_shot.h"
#include "scenes/course/obstacles/rhythm.h"
#include "support/golfer.h"

namespace pg {
namespace {

using autoplay::kFramesPerSecond;

Object& PresentHole() { return GameManager::singleton->bahnen->Child(GameManager::singleton->currentCourse); }

int SceneFrame() {
  const Time& time = Service<Time>();
  // A race restarts the obstacles.
  if (const auto* race = GameManagerShot::Current()) return std::lround(race->timer.Seconds() * kFramesPerSecond);
  return static_cast<int>(std::lround((time.now - time.sceneStart) * kFramesPerSecond));
}

// Tried on copies: how many frames after letting go the club meets the ball.
int FramesToImpact(const Player& ball, Vec2 point) {
  Input input = Service<Input>();
  Swing swing = ball.swing;
  // The finger must already be down, as the primary touch is used without a test.
  input.FeedTouchUp(input.PrimaryTouch()->id, point);
  for (int frames = 1; frames < 10 * kFramesPerSecond; ++frames) {
    input.BeginFrame(GameHarness::kFrame);
    if (swing.Follow(input, GameHarness::kFrame, false)) return frames;
  }
  throw HarnessError("the swing never reaches the ball");
}

// Lets go at the moment that makes the club meet the ball at the stroke's point of the rhythm. The
// ball's own multiplier is divided out first: with a multiplier of 2, a stroke of speed 6 needs a
// swing worth 3.
void SwingOnTheBeat(GameHarness& game, Ref<Player> ball, const autoplay::Stroke& stroke) {
  const float draw = SimulatedPhone::DrawFor(ball->swing.RateFor(stroke.speed / ball->speedMultiplier));
  const Vec2 from = game.ScreenSize() * Vec2(0.5f, 0.62f);
  const Vec2 to = from - Vec2(0, draw * SimulatedPhone::kFullDrag * PortraitHeight(game.ScreenSize()));
  game.TouchDown(from);
  game.TouchMove(to);
  game.Step(2);
  // Even without a ball the finger has to be lifted, or it would still be down for the next step.
  if (!ball) return game.TouchUp(to);

  const int rhythm = Rhythm::TenthsOf(PresentHole()) * kFramesPerSecond / 10;
  const int early = stroke.frame - SceneFrame() - FramesToImpact(*ball, to);
  // The stroke's frame has often passed already, so the wait is taken modulo the rhythm, and the
  // added rhythm keeps it from being negative. With stroke frame 50, scene frame 100, 12 frames to
  // impact and a rhythm of 40, `early` is -62 and the wait 18: impact comes at frame 130, two
  // rhythms after 50.
  game.Step((early % rhythm + rhythm) % rhythm);
  game.TouchUp(to);
}

autoplay::Lie PresentLie(const Course& course, const Player& ball) {
  autoplay::Lie lie{ball.Owner().Position(), ball.Get<PlayerItems>()->currentTimeLeft};
  const auto standing = PresentHole().GetAllInChildren<ObstacleFlamesDestruct>();
  for (const ObstacleEntry& entry : course.holes[GameManager::singleton->currentCourse].obstacles) {
    // Other obstacles get no entry, so `burnt` follows the order of crates and barrels in the
    // course, not the index of the obstacle.
    if (entry.type != "crate" && entry.type != "barrel") continue;
    lie.burnt.push_back(std::ranges::none_of(standing, [&](const ObstacleFlamesDestruct* one) {
      // A standing obstacle is matched by its place: exact across the ground, with some play in
      // height.
      const Vec3 offset = one->Owner().LocalPosition() - entry.spot.at;
      return offset.x == 0 && offset.z == 0 && offset.y > -0.05f && offset.y < 0.2f;
    }));
  }
  return lie;
}

autoplay::Strokes PlanFromHere(GameHarness& game, const Course& course, const Player& ball) {
  const autoplay::Lie lie = PresentLie(course, ball);
  autoplay::Scout scout(course, GameManager::singleton->currentCourse);
  Random random;
  // A higher effort is spent only if the one before it found no plan.
  for (int effort : {1, 3, 8}) {
    if (auto plan = PlanHole(scout, lie, kStrokeCap - 1, effort, random)) return *plan;
  }
  game.Fail("there is no way from here into the cup");
}

}  // namespace

void PlayExactly(GameHarness& game, const autoplay::Stroke& stroke) {
  const Ref<Player> ball = WaitForBall(game);
  const auto alight = [](const ObstacleFlamesDestruct* one) { return one->IsDoomed(); };
  // An obstacle that is still burning is about to vanish, so the stroke waits until what stands is
  // settled.
  game.WaitFor("the fires to go out", [&] { return std::ranges::none_of(FindAll<ObstacleFlamesDestruct>(), alight); });
  // A countdown may take the ball away at any moment.
  if (ball) AimAt(game, stroke.heading);
  if (ball && !ball->shooting) game.Tap(kShootButtonName);
  // Each wait also ends when the ball is gone, as its condition could not come true any more.
  game.WaitFor("swing mode", [&] { return !ball || ball->shooting; });
  if (ball) SwingOnTheBeat(game, ball, stroke);
  game.WaitFor("the club to meet the ball", [&] { return !ball || !ball->shooting; });

  int aboard = 0;
  for (int frame = 0; ball && !ball->ready && !ball->inCup; ++frame) {
    if (frame > autoplay::Range::kLongestStroke) game.Fail("the stroke does not end");
    stroke.helm.Steer(Service<Input>(), ball->IsAboard(), aboard);
    game.Step();
  }
}

void PlayHoleWell(GameHarness& game, const std::string& name) {
  const Ref<Player> ball = WaitForBall(game);
  // Asked again before every stroke, since the one before may have holed the ball or a countdown
  // may have ended the hole.
  const auto open = [&] { return ball && !ball->inCup && GameManager::singleton->currentHit < kStrokeCap; };
  const auto play = [&](const autoplay::Strokes& strokes) {
    for (const autoplay::Stroke& stroke : strokes) {
      if (open()) PlayExactly(game, stroke);
    }
  };

  const auto book = autoplay::StrokeBook::Load(name);
  const autoplay::Run* stored = book.Find(autoplay::kParPlayer, {GameManager::singleton->currentCourse});
  // The stored strokes fit one starting point only, so the ball must lie within 0.001 of the tee.
  if (stored && glm::distance(ball->Owner().Position(), PresentHole().Child(0).Position()) < 1e-3f)
    play(stored->strokes);
  while (open()) play(PlanFromHere(game, LoadCourse(name), WaitForBall(game)));
}

}  // namespace pg
