/*
 * Takes the ball through a stroke: aiming, flight, rest and, where needed, the way back.
 * StartShooting begins the swing and spawns a club, and Strike sets the ball moving. One second
 * later Activate lets ApplyStopRule watch the speed, damp a slow ball and start the rest timer,
 * after which BallStopped ends the stroke and checks where the ball lies. The timers run under
 * names, so that a later event can cancel them, and they count through WaitInPlay, which stands
 * still during a pause.
 */
#include "game/play/player.h"

#include "base/log.h"
#include "engine/audio/event_sounds.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "game/play/ball_mounts.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/layers.h"

namespace pg {
namespace {

constexpr int kContactSound = 1;
constexpr int kStrokeSound = 2;
constexpr int kResetSound = 3;

// Units per second.
constexpr float kDampAbove = 0.003f;
constexpr float kRestBelow = 0.016f;

constexpr float kEndlessStroke = 45;  // Seconds.

void ShowButtons(bool shown) {
  if (GameManager* match = GameManager::singleton) {
    match->ShowShootButton(shown);
    match->ShowScoutButton(shown);
  }
}

}  // namespace

RigidBody& Player::Body() const { return *Get<RigidBody>(); }

void Player::OnCreate() {
  trailPlayer = Get<Trail>();
  if (trailPlayer) trailPlayer->SetEnabled(false);
}

void Player::OnStart() {
  if (trailPlayer) trailPlayer->SetEnabled(true);
  ready = true;
  ShowButtons(true);

  const Input* input = FindService<Input>();
  swing.useGyro = input && input->HasGyroscope();
  LogInfo("{}", swing.useGyro ? "Gyro available" : "No Gyro Available");

  angularDragStarting = Body().angularDrag;
  if (const Object* parent = Owner().Parent()) hat = parent->GetInChildren<PlayerHat>();
  sound = Get<EventSounds>();
  saveEvents = Get<PlayerRecorderRoyale>() != nullptr;
  SetStartPosition();
}

void Player::OnUpdate() {
  if (paused) return;
  if (ready) HoldStill();
  if (active) {
    ApplyStopRule();
    // Stored after the stop rule, which compares it with the new height to notice a fall.
    positionBefore = Owner().Position();
  }
  if (shooting && swing.Follow(Service<Input>(), DeltaTime(), ignore)) Shoot();
}

void Player::OnDestroy() { DestroyClub(); }

void Player::SetPaused(bool value) {
  paused = value;
  // The phone has been moved meanwhile.
  if (!paused && shooting) swing.Begin(Service<Input>());
}

void Player::StartShooting() {
  // Aiming leaves `ready` set, so `shooting` is tested too; a second call would otherwise spawn a
  // second club.
  if (!ready || inCup || shooting) return;
  swing.Begin(Service<Input>());
  SpawnClub();
  GameManager::singleton->ShowScoutButton(false);
  if (standingParticles) standingParticles->Stop();
  shooting = true;
  if (auto* recorder = Get<playerRecorder>()) recorder->recordingPaused = recorder->notMoving = false;
  speed = 0;
}

void Player::StopShooting() {
  // Strike clears `ready`, so a shot that has been fired can no longer be called off here.
  if (!ready) return;
  shooting = false;
  if (standingParticles) standingParticles->Play();
  GameManager::singleton->ShowScoutButton(true);
  DestroyClub();
}

void Player::SpawnClub() {
  if (!clubSpawn) return;
  currentClub =
      Instantiate(GameManager::singleton->club, {.position = clubSpawn->Position(), .rotation = clubSpawn->Rotation()});
  ClubMovement& movement = *currentClub->Child(0).Get<ClubMovement>();
  movement.ball = this;
  movement.SetPosition();
}

void Player::DestroyClub() {
  if (currentClub) currentClub->Destroy();
  currentClub = nullptr;
}

void Player::Shoot() {
  const Input& input = Service<Input>();
  const Vec3 rate = input.RotationRate();
  LogInfo("rotationSpeed({:.2f}, {:.2f}, {:.2f})", rate.x, rate.y, rate.z);
  Strike(Camera::Main()->Owner().Forward(), swing.Finish(input));
}

void Player::Strike(Vec3 heading, float strength) {
  if (auto* control = Get<ControlCam>()) control->SaveRotation();
  hittingSpeed = strength;
  speed = strength * speedMultiplier;
  // The camera looks down at the ball, so its height part is dropped and the rest normalized
  // below: (0, -0.6, 0.8) becomes (0, 0, 1), and the pitch does not weaken the stroke.
  direction = {heading.x, 0, heading.z};
  // While `ready` is set, OnUpdate calls HoldStill, which would stop the ball in the next frame.
  ready = shooting = false;
  LogInfo("Hitting Strength: {}", strength);

  // Left over from the last stroke, a pending rest would keep this one from ever ending.
  ResetDamping();
  // HoldStill switches gravity off for a ball that lies on something.
  Body().useGravity = true;
  Body().AddVelocity(Normalized(direction) * speed);
  StartRoutine("SetActive", Activate());
  // Taken before the ball has moved, as the place that ResetBall returns it to.
  SetStartPosition();
  if (GameManager* match = GameManager::singleton) match->shoot.Raise();

  if (sound) sound->Fire(kStrokeSound);
  blockLedgeSound = true;
  CallAfter("ResetSoundBlock", 0.2f, [this] { ResetSoundBlock(); });
}

void Player::SetStartPosition() {
  lastPosition = Owner().Position();
  lastRotation = Owner().Rotation();
  if (hat) hat->SaveCurrentRotation();
}

void Player::HoldStill() {
  RigidBody& body = Body();
  body.angularDrag = angularDragStarting;
  slowingDown = false;
  body.Stop();
  // One step of gravity in each frame would make it creep down a slope.
  body.useGravity = !supported;
}

void Player::ApplyStopRule() {
  const float v = Body().Speed();
  // Rounding to two places hides jitter: 1.004 to 1.001 is no fall, 1.006 to 1.004 is one.
  const bool falling = RoundTo(positionBefore.y, 2) > RoundTo(Owner().Position().y, 2);
  // A ball that gains speed or falls loses its damping and its rest timer, and gets neither again
  // for 0.6 seconds.
  if (v > speedBefore || falling) {
    ResetDamping();
    StopRoutine("CantSlow");
    StartRoutine("CantSlow", CantSlow());
  } else if (v > slowDownThreshold) {
    ResetDamping();
  } else if (cantSlowDown) {
    return;
  } else if (v < slowDownThreshold && v > kDampAbove && !slowingDown) {
    slowingDown = true;
    // A hundred calls a second: an intensity of 0.05 raises the drag by about 5 per second.
    CallEvery("AddDrag", 0.01f, 0.01f, [this] { AddDrag(); });
    speedBefore = v;
  } else if (v < kRestBelow && !startingStop) {
    startingStop = true;
    StartRoutine("BallStopped", RestTimer());
    speedBefore = v;
  }
}

void Player::ResetDamping() {
  Body().angularDrag = angularDragStarting;
  CancelCall("AddDrag");
  StopRoutine("BallStopped");
  slowingDown = startingStop = false;
  speedBefore = Body().Speed();
}

void Player::AddDrag() {
  if (!paused) Body().angularDrag += slowDownIntensity;
}

void Player::BallStopped() {
  if (!active && ready && !currentClub) return;
  LogInfo("Stopped!");
  EndStroke();
  if (inCup) return;
  if (standingParticles) standingParticles->Play();
  CheckPosition();
}

void Player::EndStroke() {
  DestroyClub();
  if (shooting) GameManager::singleton->ShowTurnButtons(true);
  active = shooting = false;
  ready = true;
  // Ends the 45-second limit of this stroke, which could otherwise kill the ball during the next
  // one.
  StopRoutine("SetActive");
  ResetDamping();
  ShowButtons(!inCup);
}

void Player::CheckPosition() {
  const GameManager* match = GameManager::singleton;
  const auto hit = Service<Physics>().Raycast(Owner().Position(), -kUp, 0.2f);
  // Holes are named by number from 1: with currentCourse at 2, the parent of the ground must be
  // called "3". Nothing within 0.2 below the ball counts as off the hole.
  const Object* hole = hit ? hit->collider->Owner().Parent() : nullptr;
  // Outside a match it is the first hole that is played.
  if (!hole || hole->name != std::to_string(match ? match->currentCourse + 1 : 1)) ResetBall();
}

void Player::ResetBall() {
  StopRoutine("ResetTimer");
  Body().Stop();
  Owner().SetPosition(lastPosition).SetRotation(lastRotation);
  if (standingParticles) standingParticles->Play();
  if (trailPlayer) trailPlayer->Clear();
  if (sound) sound->Fire(kResetSound);
  if (auto* control = Get<ControlCam>()) control->ResetRotation();
  if (hat) hat->ResetCurrentRotation();
  // BallStopped may call ResetBall again through CheckPosition. By then EndStroke has set `ready`
  // and removed the club, so the second pass stops here.
  if (!ready || currentClub) BallStopped();
}

void Player::KillBall() {
  LogInfo("Killed!");
  // Comes before ResetBall, which then finds the ball ready and without a club and skips
  // BallStopped.
  EndStroke();
  ResetBall();
  if (saveEvents) Get<PlayerRecorderRoyale>()->SaveEvent(PlayerRecorderEvents::visible);
}

void Player::OnCollisionEnter(const Collision& collision) {
  OnCollisionStay(collision);
  const Object& other = collision.Other();
  // Ground without a parent, or on the out-of-bounds layer, sends the ball back after one second,
  // unless it touches proper ground before that.
  if (!other.Parent() || other.layer == kOutOfBoundsLayer) {
    StartRoutine("ResetTimer", ResetTimer());
  } else {
    StopRoutine("ResetTimer");
  }
}

void Player::OnCollisionStay(const Collision& collision) {
  // A normal above 0.7 means a slope of up to about 45 degrees. The flag gathers all contacts, so
  // a wall touched at the same time does not clear it.
  supported |= collision.normal.y > 0.7f;
  CheckSound(collision.relativeVelocity, Body().velocity);
}

void Player::CheckSound(Vec3 relativeVelocity, Vec3 velocity) {
  if (!sound || blockSound || blockLedgeSound) return;
  const Vec3 impact = glm::abs(relativeVelocity + velocity);
  if (impact.x > 0.55f || impact.y > 1.25f || impact.z > 0.55f) sound->Fire(kContactSound);
}

Routine Player::WaitInPlay(float seconds) {
  while (seconds > 0) {
    co_await NextFrame();
    if (!paused) seconds -= DeltaTime();
  }
}

Routine Player::Activate() {
  co_await WaitInPlay(1);
  active = true;

  // A ball can be caught for ever, between a slope and a bumper for one. A voyage takes as long as it takes.
  co_await WaitInPlay(kEndlessStroke);
  // Asked again after each wait: a ball that is aboard when the time runs out gets a full 45
  // seconds once it has left.
  while (IsAboard()) {
    co_await WaitUntil([this] { return !IsAboard(); });
    co_await WaitInPlay(kEndlessStroke);
  }
  if (!inCup) KillBall();
}

Routine Player::CantSlow() {
  cantSlowDown = true;
  co_await WaitInPlay(0.6f);
  cantSlowDown = false;
}

Routine Player::RestTimer() {
  co_await WaitInPlay(0.6f);
  BallStopped();
}

Routine Player::ResetTimer() {
  co_await WaitInPlay(1);
  ResetBall();
}

void ClubMovement::SetPosition() {
  // A tilt of -40 puts the head at 0.3 and one of 30 at -0.15; halfway, at -5, it is at 0.075.
  Owner().SetLocalPosition({0, 0, Lerp(0.3f, -0.15f, InverseLerp(-40, 30, ball->swing.Tilt()))});
}

void ClubMovement::OnLateUpdate() {
  if (ball && ball->shooting) SetPosition();
}

void PlayerFakeRolling::OnUpdate() {
  // The turn is per frame and not scaled by time, so a frame of no length must be skipped or the
  // mesh would spin while time stands still.
  if (!myRigidbody || !ballRotate || DeltaTime() == 0) return;
  const Vec3 turn = myRigidbody->velocity * rotationMultiplier;
  // Normalized each time, since rounding errors would otherwise build up in the rotation.
  ballRotate->SetRotation(glm::normalize(FromEuler(turn.z, 0, -turn.x) * ballRotate->Rotation()));
}

}  // namespace pg
