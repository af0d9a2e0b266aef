#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/animation/clip_player.h"

namespace pg {

// Which clip plays when. A triggered clip plays to its end; otherwise the clip of the first bool that is set plays,
// and with none set, `idle`.
struct AnimatorController {
  struct Trigger {
    std::string name;
    ClipPtr clip;
    bool hold = false;  // Stays on its last pose until the next trigger.
    bool cut = false;   // Jumps to its first pose instead of blending.
  };
  struct Bool {
    std::string name;
    ClipPtr clip;
  };

  ClipPtr idle;
  std::vector<Trigger> triggers;
  std::vector<Bool> bools;
  float blendSeconds = 0.15f;
};

using AnimatorControllerPtr = std::shared_ptr<const AnimatorController>;

// Each enabling starts afresh from the bools. A trigger waits for the next animation step of an active object.
class Animator : public ClipPlayer {
 public:
  Animator() = default;
  explicit Animator(AnimatorControllerPtr controller) : controller(std::move(controller)) {}
  explicit Animator(AnimatorController table) : Animator(std::make_shared<AnimatorController>(std::move(table))) {}

  void SetController(AnimatorControllerPtr next);
  const AnimatorControllerPtr& Controller() const { return controller; }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { std::erase(pendingTriggers, name); }
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return setBools.contains(name); }

 private:
  void OnEnable() override;
  void Advance(float dt) override;

  void TakeTriggers();
  ClipPtr RestingClip() const;
  void Rest(float blendSeconds);

  AnimatorControllerPtr controller;
  std::vector<std::string> pendingTriggers;
  std::set<std::string> setBools;
  const AnimatorController::Trigger* triggered = nullptr;
  ClipPtr resting;
};

}  // namespace pg
