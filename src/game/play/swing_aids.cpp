/*
 * Helps the player aim and swing with a dotted line, a gauge, hints and a key for the shoot
 * button. The line is traced with rays from the ball along the camera's heading, with at most one
 * bounce, and its dots light up as far as the present draw would roll the ball. Line and gauge
 * share `DrawOf`, which is 0 outside a swing, and `DrawColor`, so that they agree. All of it is
 * derived from the ball's state on each update; only the trace is kept between frames.
 */
#include "game/play/swing_aids.h"

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/icons.h"
#include "engine/ui/panel.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"

namespace pg {
namespace {

float DrawOf(const Player* ball) { return ball && ball->shooting ? Service<Input>().Phone().Draw() : 0; }

bool AwaitsStroke(const Player* ball) { return ball && ball->ready && !ball->inCup; }

}  // namespace

Color DrawColor(float draw) {
  constexpr Color kGentle = Rgb(0xfff04d), kFirm = Rgb(0xffa01e), kFull = Rgb(0xff3b4e);
  // The halves meet in the middle color at 0.5; a draw of 0.75 gives 0.5 in the second half,
  // midway between firm and full.
  return draw < 0.5f ? glm::mix(kGentle, kFirm, draw * 2) : glm::mix(kFirm, kFull, draw * 2 - 1);
}

void AimPivot::OnLateUpdate() {
  Owner().SetPosition(ball->Owner().Position()).SetEuler({0, ball->Get<ControlCam>()->cam->heading, 0});
}

void AimLine::OnLateUpdate() {
  Retrace();
  const float draw = DrawOf(ball);
  // Uses the same mapping as a finished gyroscope swing, so the lit part follows the real strength
  // settings.
  const float speed = ball->swing.RemapStrength(SimulatedPhone::SwingRate(draw), true) * ball->speedMultiplier;
  const float reach = draw > 0 ? rollDistance.Evaluate(speed) : 0;

  for (int i = 0; i < Owner().ChildCount(); ++i) {
    Object& dot = Owner().Child(i);
    // Dots beyond the end of the trace, or over a gap in the floor, are hidden.
    dot.SetActive(i < std::ssize(points) && points[i]);
    if (!dot.IsActiveSelf()) continue;
    const float along = spacing * static_cast<float>(i + 1);
    const bool lit = along <= reach;
    // Unlit dots fade out over the last eight: the fourth from the end gets 4 / 8 = 0.5, so its
    // alpha is 0.425.
    const float fade = InverseLerp(0, 8, static_cast<float>(Owner().ChildCount() - i));
    // Far dots are larger, or they would be too small to see.
    dot.SetPosition(*points[i]).SetLocalScale((1 + 0.3f * along) * (lit ? 1.45f : 1));
    dot.Get<MeshRenderer>()->material.color = lit ? DrawColor(draw) : Color(1, 1, 1, 0.85f * fade);
  }
}

// A trace takes two rays for each dot, so while the aim rests it only keeps up with obstacles that move.
void AimLine::Retrace() {
  constexpr double kStaleSeconds = 0.2;
  const OrbitRig& rig = *ball->Get<ControlCam>()->cam;
  // With no points left, the caller hides every dot.
  if (!AwaitsStroke(ball) || !rig.IsLive()) return points.clear();
  const Vec4 aim{ball->Owner().Position(), rig.heading};
  // Any change of position or heading traces again at once; an unchanged aim waits until the trace
  // is 0.2 seconds old.
  if (aim == traced && GameTime() - tracedAt < kStaleSeconds) return;
  traced = aim;
  tracedAt = GameTime();
  Trace(aim, FromEuler(0, rig.heading, 0) * kForward);
}

void AimLine::Trace(Vec3 at, Vec3 heading) {
  constexpr float kLargestStep = 0.08f;  // Up or down; more is an edge.
  Physics& physics = Service<Physics>();
  points.clear();
  bool bounced = false;
  int stepsWithoutFloor = 0;

  while (std::ssize(points) < Owner().ChildCount()) {
    float left = spacing;
    // Only surfaces steeper than about 53 degrees count as walls; gentler ones are left to the
    // floor ray as slopes.
    if (const auto wall = physics.Raycast(at, heading, 4 * spacing); wall && std::abs(wall->normal.y) < 0.6f) {
      const Vec3 normal = Normalized({wall->normal.x, 0, wall->normal.z});
      // The ball's center stops a radius from the wall, measured along its normal. Head on that
      // takes one radius off the distance, at 60 degrees from the normal two; the 0.1 caps it at
      // ten for grazing hits.
      const float free = std::max(wall->distance - ballRadius / std::max(-glm::dot(heading, normal), 0.1f), 0.f);
      if (free < spacing) {
        if (bounced) break;
        bounced = true;
        at += heading * free;
        // The rest of the step is spent after the bounce, which keeps the dots evenly spaced along
        // the path.
        left -= free;
        heading = glm::reflect(heading, normal);
      }
    }
    at += heading * left;
    // `at` is the height of the ball's center, so the ray starts two radii above the expected
    // floor and ends 0.08 below it.
    const auto floor = physics.Raycast(at + kUp * ballRadius, -kUp, 2 * ballRadius + kLargestStep);
    if (!floor) {
      // It goes on beyond a cup, but not beyond an edge.
      if (++stepsWithoutFloor > 2) break;
      // An empty entry keeps the index of later dots in step with their distance.
      points.emplace_back();
      continue;
    }
    stepsWithoutFloor = 0;
    at = floor->point + kUp * ballRadius;
    points.push_back(floor->point + kUp * 0.008f);
  }
}

void SwingDisplay::OnLateUpdate() {
  const GameManager* match = GameManager::singleton;
  const Player* ball = match ? match->ball.Get() : nullptr;
  const bool swinging = ball && ball->shooting;
  const bool simulated = Service<Input>().UsesSimulatedPhone();
  shootIcon->SetIcon(swinging ? "close" : "sports_golf");

  const float draw = DrawOf(ball);
  gauge->SetActive(swinging && simulated);
  gaugeFill->SetActive(draw > 0);
  gaugeFill->GetRect().size.y = gaugeLength * draw;
  gaugeFill->color = DrawColor(draw);
  gaugeText->text = std::to_string(std::lround(draw * 100)) + "%";

  if (!hint) return;
  // The aiming hint appears only before the first stroke and not while scouting.
  const bool firstStroke = AwaitsStroke(ball) && match->currentHitTotal == 0 && !match->scout;
  const bool steering = ball && ball->IsAboard();
  hint->Owner().Parent()->SetActive(swinging || firstStroke || steering);
  hint->text = !swinging ? aimHint : simulated ? mouseHint : phoneHint;
  // Comes last so that steering wins over both the aiming and the swinging hints.
  if (steering) hint->text = simulated ? keySteerHint : tiltSteerHint;
}

void MatchKeys::OnUpdate() {
  const Input& input = Service<Input>();
  if (std::ranges::any_of(FindAll<ui::Popup>(), &ui::Popup::BlocksTouches)) return;

  const Player* ball = GameManager::singleton ? GameManager::singleton->ball.Get() : nullptr;
  // During a swing the same button carries the "close" icon, so the key presses it only before
  // one.
  if (input.KeyPressed(Key::Space) && AwaitsStroke(ball) && !ball->shooting && shootButton->IsLive()) {
    shootButton->Press();
  }
}

}  // namespace pg
