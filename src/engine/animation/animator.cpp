/*
 * Chooses the clip that the underlying ClipPlayer plays. SetTrigger and SetBool only take notes;
 * Advance acts on them, first starting triggered clips, then going back to rest if that is due,
 * and last moving the clip on. `triggered` is set from the start of a triggered clip until Rest
 * clears it.
 */
#include "engine/animation/animator.h"

namespace pg {

void Animator::SetController(AnimatorControllerPtr next) {
  if (next == controller) return;
  controller = std::move(next);
  // Rest also clears `triggered`, which points into the old controller's table.
  if (IsLive()) Rest(controller ? controller->blendSeconds : 0);
}

void Animator::SetTrigger(const std::string& name) {
  // Moves a name already waiting to the end: with a and b pending, setting a again leaves b, a,
  // and a wins.
  ResetTrigger(name);
  pendingTriggers.push_back(name);
}

void Animator::SetBool(const std::string& name, bool value) {
  if (value) {
    setBools.insert(name);
  } else {
    setBools.erase(name);
  }
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  Rest(0);
}

void Animator::Advance(float dt) {
  if (!controller) return;
  TakeTriggers();
  // A triggered clip shields itself from the bools until it ends, or with `hold` until another
  // trigger. Otherwise a bool that changes the resting clip starts the blend here.
  const bool restIsDue = triggered ? !triggered->hold && !IsPlaying() : resting != RestingClip();
  if (restIsDue) Rest(controller->blendSeconds);
  ClipPlayer::Advance(dt);
}

// Of several triggers in one frame the last wins. One that the controller does not know is dropped.
void Animator::TakeTriggers() {
  for (const std::string& name : std::exchange(pendingTriggers, {})) {
    const auto found = std::ranges::find(controller->triggers, name, &AnimatorController::Trigger::name);
    if (found == controller->triggers.end()) continue;
    triggered = &*found;
    Play(found->clip, found->cut ? 0 : controller->blendSeconds);
  }
}

ClipPtr Animator::RestingClip() const {
  if (!controller) return nullptr;
  const auto set = std::ranges::find_if(controller->bools, [this](const auto& entry) { return GetBool(entry.name); });
  return set != controller->bools.end() ? set->clip : controller->idle;
}

void Animator::Rest(float blendSeconds) {
  triggered = nullptr;
  resting = RestingClip();
  Play(resting, blendSeconds);
}

}  // namespace pg
