#pragma once

#include "engine/core/component.h"
#include "game/play/swing.h"

namespace pg {

class EventSounds;
class ParticleSystem;
class PlayerHat;
class RigidBody;
class Trail;

// The ball that the player hits: ready, aiming (`shooting`), in flight (`active` after its first second), ready again.
// Its parent is the player object, which stays at the tee.
class Player : public Component {
 public:
  // Set by the template.
  float speedMultiplier = 1;
  float slowDownThreshold = 0.8f;
  float slowDownIntensity = 0.05f;
  Ref<Object> clubSpawn;
  Ref<ParticleSystem> standingParticles;

  bool ready = false;
  bool shooting = false;
  bool active = false;
  bool inCup = false;         // The cup is about to close the hole, so there is no further stroke.
  bool ignore = false;        // The club follows the swing, but no shot is fired.
  bool cantSlowDown = false;  // Neither damped nor stopped.
  bool blockSound = false;
  Swing swing;
  Ref<Object> currentClub;

  // The last stroke.
  float hittingSpeed = 0;
  float speed = 0;
  Vec3 direction{0};
  Vec3 lastPosition{0};
  Quat lastRotation = kNoRotation;

  void StartShooting();
  void StopShooting();
  // Plays a stroke of that strength (see `Swing`) along the ground.
  void Strike(Vec3 heading, float strength);
  // Puts the ball back to where the last stroke was played.
  void ResetBall();
  // The same, ending the stroke at once.
  void KillBall();

  // While paused, the swing, the stop rule and their timers wait.
  void SetPaused(bool value);
  bool IsPaused() const { return paused; }
  bool IsAboard() const { return blockSound; }  // Only a ship silences the ball.
  RigidBody& Body() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionStay(const Collision& collision) override;
  void OnCollisionExit(const Collision&) override { supported = false; }
  void OnDestroy() override;

  void Shoot();
  void SpawnClub();
  void DestroyClub();
  void SetStartPosition();

  void HoldStill();
  void ApplyStopRule();
  void ResetDamping();
  void AddDrag();
  void BallStopped();
  void EndStroke();
  void CheckPosition();
  void CheckSound(Vec3 relativeVelocity, Vec3 velocity);
  void ResetSoundBlock() { blockLedgeSound = false; }

  Routine WaitInPlay(float seconds);
  Routine Activate();
  Routine CantSlow();
  Routine RestTimer();
  Routine ResetTimer();

  Ref<PlayerHat> hat;
  Ref<Trail> trailPlayer;
  Ref<EventSounds> sound;
  bool saveEvents = false;
  bool paused = false;
  bool supported = false;  // It lies on something.
  bool slowingDown = false;
  bool startingStop = false;
  bool blockLedgeSound = false;
  float angularDragStarting = 0;
  float speedBefore = 0;
  Vec3 positionBefore{0};
};

// The club's head, which follows the swing. The club faces backwards: +Z is away from the ball.
class ClubMovement : public Component {
 public:
  Ref<Player> ball;

  void SetPosition();

 private:
  void OnLateUpdate() override;
};

// Spins the ball's mesh by its speed.
class PlayerFakeRolling : public Component {
 public:
  float rotationMultiplier = 1;  // Degrees per frame at one unit per second.
  Ref<RigidBody> myRigidbody;
  Ref<Object> ballRotate;

 private:
  void OnUpdate() override;
};

}  // namespace pg
