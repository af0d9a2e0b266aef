/*
 * Holds tools for administrators and for recording trailers. Repeated taps open a popup whose code
 * check sets BigManager's admin flag, and that flag decides whether the hole selection panel
 * shows; numbers typed there go into BigManager or the current race. Separately, an animation
 * helper records the poses of its animators at the start and restores them on demand.
 */
#include "game/menus/developer_tools.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup.h"
#include "game/menus/log_viewer.h"
#include "game/play/race/game_manager_shot.h"
#include "game/profile/big_manager.h"
#include "game/shell/deployment_settings.h"

namespace pg {

void ScreenMainMenuAdminButton::OpenAdmin() {
  constexpr int kTapsNeeded = 10;
  constexpr char kReset[] = "ResetTaps";
  // Opens on exactly the tenth tap. Each tap restarts the one-second reset, so the count lasts
  // while the taps follow each other within a second.
  if (++nr == kTapsNeeded) Get<ui::PopupOpener>()->OpenPopup();
  CancelCall(kReset);
  CallAfter(kReset, 1, [this] { nr = 0; });
}

void PopupAdmin::CheckPasswort() {
  const std::string& code = Service<DeploymentSettings>().administratorCode;
  // With no code configured nothing passes, not even an empty field.
  if (code.empty() || usernameInputfield->text != code) return;
  BigManager::singleton->admin = true;
  if (!FindFirst<LogViewer>()) Instantiate(logViewer);
}

void ScreenAdminHoleSelection::OnEnable() { parent->SetActive(BigManager::singleton && BigManager::singleton->admin); }

void ScreenAdminHoleSelection::SetHole(int i) {
  constexpr int kNoHole = -1;
  const std::array inputs{Input1, Input2, Input3};
  if (i < 0 || i >= std::ssize(inputs)) return;
  const std::optional<int> hole = ParseInt(Trim(inputs[i]->text));
  if (!hole) return;
  BigManager& setup = *BigManager::singleton;
  setup.testModeCustomSelection = true;
  // Resizing fills only new slots, so holes set earlier stay. On an empty selection, entering 4 in
  // the second field gives -1, 4, -1.
  setup.currentBahnenSelection.resize(inputs.size(), kNoHole);
  setup.currentBahnenSelection[i] = *hole;
}

void ScreenAdminHoleSelection::SetStartPosition() {
  GameManagerShot* race = GameManagerShot::Current();
  const std::optional<int> slot = ParseInt(Trim(Input1->text));
  if (!race || !slot) return;
  race->setFixedStartingPositionTest = true;
  race->setFixedStartingPosition = *slot;
}

void MarketingResetAnimations::OnStart() {
  StartAnimation();
  for (const Ref<Animator>& animator : resetAnimators) {
    startRotations.push_back(animator->Owner().Rotation());
    // Provisional, as RecordPositions overwrites it at the end of the frame. Pushing it here keeps
    // the list aligned with `resetAnimators`.
    startPosition.push_back(animator->Owner().Position());
  }
  StartRoutine(RecordPositions());
}

// By the end of the frame the clips have moved their objects to where they begin.
Routine MarketingResetAnimations::RecordPositions() {
  co_await EndOfFrame();
  for (size_t i = 0; i < resetAnimators.size(); ++i) startPosition[i] = resetAnimators[i]->Owner().Position();
}

void MarketingResetAnimations::StartAnimation() {
  for (const Ref<Animator>& animator : resetAnimators) animator->SetTrigger("Play");
}

void MarketingResetAnimations::ResetAnim() {
  for (size_t i = 0; i < startPosition.size(); ++i) {
    Animator& animator = *resetAnimators[i];
    animator.SetActive(false);
    animator.SetEnabled(false);
    animator.Owner().SetRotation(startRotations[i]).SetPosition(startPosition[i]);
    animator.SetActive(true);
    animator.SetEnabled(true);
  }
}

Routine MarketingResetAnimations::ResetBody(Ref<Object> o) {
  constexpr Vec3 kStand{0, 0.221f, 0};
  co_await EndOfFrame();
  // OnUpdate raises this flag every time it runs, so clearing it here makes the next line wait for
  // a fresh update.
  wait = false;
  co_await WaitUntil([this] { return wait; });
  co_await Wait(0.1f);
  // The object may have been destroyed during the waits above.
  if (!o) co_return;
  // The joint keeps nothing between steps, so holding the body at its other end's origin needs no re-attaching.
  if (auto* joint = o->Get<ConfigurableJoint>()) joint->connectedAnchor = Vec3(0);
  o->SetLocalPosition(kStand);
  if (RigidBody* body = o->Get<RigidBody>()) {
    body->Stop();
    body->isKinematic = false;
  }
  LogInfo("Set Position!");
}

}  // namespace pg
