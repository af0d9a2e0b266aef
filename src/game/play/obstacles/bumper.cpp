/*
 * Sets the speed of a ball as it leaves the bumper, then swells the visual and plays sound and
 * particles.
 */
#include "game/play/obstacles/bumper.h"

#include "engine/animation/tween.h"
#include "engine/audio/event_sounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/play/match_rules.h"

namespace pg {

void ObstacleCollisionBouncer::OnCollisionExit(const Collision& collision) {
  if (collision.Other().tag != kPlayerTag) return;
  RigidBody& ball = *collision.collider.AttachedBody();
  // The multiplier comes after the clamp, so the result may exceed maxVel. With limits of 1 and 4
  // and a multiplier of 1.5, a ball at 6 leaves at 6 and one at 0.5 leaves at 1.5.
  ball.velocity = Normalized(ball.velocity) * std::clamp(ball.Speed(), minVel, maxVel) * speedMultiplier;
  VisualFeedbackBounce();
  if (bounceParticles) bounceParticles->Play();
}

void ObstacleCollisionBouncer::VisualFeedbackBounce() {
  const Vec3 swelling = Vec3(1, visualFeedbackY, 1) * visualFeedbackStrength;
  // Measured from the size at the start, so quick repeated hits do not add up.
  TweenScale(*visualFeedback, visualFeedbackSize + swelling, timeToScale).OnComplete(*this, [this] { ResetScale(); });
  if (auto* sounds = Get<EventSounds>()) sounds->Fire(1);
}

void ObstacleCollisionBouncer::ResetScale() {
  TweenScale(*visualFeedback, visualFeedbackSize, timeToScale * 1.5f).Eased(Ease::InQuint);
}

}  // namespace pg
