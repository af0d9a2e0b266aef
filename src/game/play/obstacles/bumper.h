#pragma once

#include "engine/core/component.h"

namespace pg {

class ParticleSystem;

// A solid bumper. It changes the speed of the rebound, not its direction.
class ObstacleCollisionBouncer : public Component {
 public:
  float speedMultiplier = 1;
  float minVel = 0;
  float maxVel = 4;
  Ref<Object> visualFeedback;
  float visualFeedbackStrength = 0;  // Added to its scale.
  float timeToScale = 0.5f;
  bool visualFeedbackY = false;
  Ref<ParticleSystem> bounceParticles;

  void VisualFeedbackBounce();
  void ResetScale();

 private:
  void OnStart() override { visualFeedbackSize = visualFeedback->LocalScale(); }
  void OnCollisionExit(const Collision& collision) override;

  Vec3 visualFeedbackSize{1};
};

}  // namespace pg
