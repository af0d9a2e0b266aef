/*
 * Turns the camera around the ball by sideways drags, and by short tweens when other code asks for
 * a heading. A drag notes its first point and the heading at that moment, and later frames work
 * from those two, so errors do not add up. Starting on the ball narrows the view and slows the
 * turning until the finger lifts. While the ball is being shot, drags are ignored.
 */
#include "game/play/control_cam.h"

#include "engine/animation/tween.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"

namespace pg {
namespace {

constexpr float kPreciseSlowdown = 7;
constexpr float kPreciseFieldOfView = 50;
constexpr float kNormalFieldOfView = 56;

bool TouchesBall(Vec2 point) {
  const Camera* camera = Camera::Main();
  if (!camera) return false;
  const Ray ray = camera->ScreenRay(point, Service<Input>().ScreenSize());
  // All hits along the ray count, triggers too, so something in front of the ball does not keep it
  // from being touched.
  return std::ranges::any_of(Service<Physics>().RaycastAll(ray.origin, ray.direction, 1.5f, {.triggers = true}),
                             [](const RayHit& hit) { return hit.collider->Owner().tag == kPlayerTag; });
}

}  // namespace

void ControlCam::OnStart() {
  savedValue = camGameplay->heading = Owner().Parent()->Euler().y;
  active = true;
}

void ControlCam::OnUpdate() {
  // Dropping the origin makes the next touch start a new drag, instead of jumping by the distance
  // moved meanwhile.
  if (!active || InSwingMode()) return clickOrigin.reset();
  if (const Touch* touch = Service<Input>().PrimaryTouch(); touch && touch->IsDown() && !touch->claimed) {
    Drag(touch->position);
  } else {
    clickOrigin.reset();
    if (precise) EndPrecise();
  }
}

void ControlCam::Drag(Vec2 point) {
  if (!clickOrigin) {
    if (TouchesBall(point)) SetPrecise();
    clickOrigin = point;
    pathPos = cam->heading;
  }
  if (onlyPrecise && !precise) return;
  const float speed = precise && !ignorePrecise ? CamSpeed / kPreciseSlowdown : CamSpeed;
  // A drag to the right lowers the heading. At a `CamSpeed` of 1, 70 pixels turn it by 70 degrees,
  // or by 10 in precise mode.
  cam->heading = pathPos + speed * (clickOrigin->x - point.x);
}

bool ControlCam::InSwingMode() const {
  const Player* ball = Get<Player>();
  return ball && ball->shooting;
}

void ControlCam::SetPrecise() {
  if (ignorePrecise) return;
  precise = true;
  ZoomTo(kPreciseFieldOfView);
}

void ControlCam::EndPrecise() {
  precise = false;
  ZoomTo(kNormalFieldOfView);
}

void ControlCam::ResetRotation() {
  // A turn still running would overwrite the restored heading in the next frame.
  CancelTweens(Owner());
  cam->heading = savedValue;
}

// Goes the short way round: from 350 to 10 the target is 370, not 340 degrees back.
void ControlCam::SetCam(float angle) { TurnTo(cam->heading + DeltaAngle(cam->heading, angle)); }

void ControlCam::TurnTo(float heading) {
  // The tween keeps the rig that it began with, so a switch by `Scout` halfway does not make it
  // turn the other camera.
  TweenValue(Owner(), cam->heading, heading, 0.3f, [rig = cam](float value) {
    rig->heading = value;
  }).Eased(Ease::OutQuint);
}

void ControlCam::ZoomTo(float fieldOfView) {
  TweenValue(cam->Owner(), cam->fieldOfView, fieldOfView, 0.2f, [rig = cam](float value) {
    rig->fieldOfView = value;
  }).Eased(Ease::OutQuint);
}

void ControlCam::Scout(bool starting) {
  if (InSwingMode()) return;
  // Scouting begins where the player was looking. On the way back the gameplay heading is not
  // touched, so the aim is as it was.
  if (starting) camScout->heading = camGameplay->heading;
  cam = starting ? camScout : camGameplay;
  camGameplay->SetActive(!starting);
  camScout->SetActive(starting);
}

}  // namespace pg
