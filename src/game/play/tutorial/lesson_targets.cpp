/*
 * Detects achievements in the tutorial scene and reports them to TutorialManager1. The line of
 * sight follows the camera and looks for arrows, the club target times how long the club is held
 * inside it, and the ball target records the facts from which CheckShot later judges a shot.
 */
#include "game/play/tutorial/lesson_targets.h"

#include "base/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "game/play/control_cam.h"

namespace pg {
namespace {

// A locked camera has either found its target already or is paused.
ControlCam* FreeCamera() {
  ControlCam* camera = PlayerCamera();
  return camera && camera->active ? camera : nullptr;
}

}  // namespace

void TutorialLineOfSight::OnEnable() {
  startBlock = true;
  // An Unblock still pending from an earlier showing would end the new block too soon.
  CancelCall("Unblock");
  CallAfter("Unblock", 0.3f, [this] { startBlock = false; });
}

void TutorialLineOfSight::OnUpdate() {
  ControlCam* camera = FreeCamera();
  if (!camera) return;
  FollowAim(*camera);
  if (instaBlock && IsTargetNear()) {
    LogInfo("Collision Detected! {}", target->name);
    if (!Reach(*target->Get<TutorialArrow>())) return;
    // Just after being shown, lastValueCFL may be an old heading, and pulling back towards it
    // would swing the camera away.
    if (!startBlock) PullBack(*camera);
  }
  lastValueCFL = camera->camGameplay->heading;
}

void TutorialLineOfSight::OnTriggerStay(Collider& other) {
  const auto* arrow = other.Get<TutorialArrow>();
  const Touch* touch = Service<Input>().PrimaryTouch();
  // No touch at all counts as a lifted finger.
  if (arrow && !instaBlock && !(touch && touch->IsDown()) && FreeCamera()) Reach(*arrow);
}

void TutorialLineOfSight::FollowAim(const ControlCam& camera) {
  Owner().SetPosition(camera.Owner().Position()).SetEuler({0, camera.camGameplay->heading, 0});
}

bool TutorialLineOfSight::IsTargetNear() const {
  if (!target) return false;
  const Vec3 goal = target->Position();
  return glm::distance(Get<Collider>()->ClosestPoint(goal), goal) <= distanceToTarget;
}

bool TutorialLineOfSight::Reach(const TutorialArrow& arrow) {
  TutorialManager1& driver = *TutorialManager1::singleton;
  if (driver.currentLesson != arrow.lesson) {
    LogError("WrongTutorialLesson");
    return false;
  }
  LogInfo("Collision Detected!");
  // This can only set flags or start the popup's ending; the lesson routine resumes later, so the
  // lock below comes before the next lesson frees the camera.
  triggerPopup ? driver.FinishCurrentPopup() : driver.FinishLesson(arrow.lesson);
  if (blockCam) PlayerCamera()->active = false;
  return true;
}

// Takes back half of the last frame's turn, so that a quick drag does not overshoot.
void TutorialLineOfSight::PullBack(ControlCam& camera) const {
  // With a heading of 40 a frame ago and 50 now, added is 5 and the camera ends at 45.
  const float added = (camera.camGameplay->heading - lastValueCFL) / 2;
  camera.camGameplay->heading = lastValueCFL + added;
  LogInfo("Added: {}", added);
}

void TutorialClubTarget::OnUpdate() {
  holdImage->value = time / holdTime;
  if (active && finished) return;
  Get<MeshRenderer>()->material = active ? activeMaterial : passiveMaterial;
  // One frame outside starts the count afresh: with a holdTime of 1, 0.6 seconds inside, a slip
  // and another 0.6 do not suffice. holdTime must be above zero, as it is also the divisor for the
  // slider.
  time = active ? time + DeltaTime() : 0;
  if (time > holdTime) Done();
}

void TutorialClubTarget::Done() {
  holdImage->Owner().Child(0).SetActive(true);
  // Only the slider component is disabled, so its object can go on showing the mark.
  holdImage->SetEnabled(false);
  finished = true;
  TutorialManager1::singleton->FinishLesson(tutorialLesson::pointDown);
}

void TutorialClub::OnCreate() {
  CallAfter("FindTarget", 0.3f, [this] { target = FindFirst<TutorialClubTarget>(); });
}

void TutorialClub::Report(const Collider& other, bool inside) {
  if (target && &other.Owner() == &target->Owner()) target->active = inside;
}

void TutorialBallTarget::OnBallEnter(Player&) {
  TutorialManager1& driver = *TutorialManager1::singleton;
  // Too hard is assumed on entry and left set on exit; it matters only if the ball does not stay.
  driver.area1Active = driver.tooHard = true;
  driver.tooSoft = false;
  Get<MeshRenderer>()->material = activeMaterial;
}

void TutorialBallTarget::OnBallExit(Player&) {
  TutorialManager1::singleton->area1Active = false;
  Get<MeshRenderer>()->material = passiveMaterial;
}

}  // namespace pg
