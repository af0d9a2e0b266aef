/*
 * Carries a ball on a ship from the seat's trigger to a crash. The seat stores the ball in the
 * ship and calls StartDriving, which frees the hull and takes hold of the rider. While UnderWay
 * holds, each frame sets the velocity and pins the ball to the seat, and each physics step steers;
 * a paused ball halts the ship as well. A collision throws the ball off, and Sinking puts a fresh
 * ship at the start before the wreck is destroyed.
 */
#include "game/play/obstacles/ship.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/core/save_store.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "game/play/view_components.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

constexpr float kHardOver = 13;

// The sideways tilt of the phone, relative to how flat it is held.
float Steering(Vec3 acceleration) {
  const float flatness = acceleration.z == 0 ? 0.001f : std::abs(acceleration.z);
  // With x = 0.3 and z = -0.9 the result is 20 * 0.3 / 0.9 = 6.67. A phone held upright has z near
  // 0, and the clamp then keeps the huge quotient at 13.
  return std::clamp(20 * acceleration.x / flatness, -kHardOver, kHardOver);
}

void ShowShootButton(bool shown) {
  if (GameManager* match = GameManager::singleton) match->ShowShootButton(shown);
}

}  // namespace

void ObstacleDriving::OnStart() {
  startingPosition = Owner().Position();
  startingRotation = Owner().Rotation();
  Freeze();
  if (auto* store = FindService<SaveStore>()) soundEffects = store->Profile().Load(save_key::kSoundEffects, true);
}

void ObstacleDriving::StartDriving() {
  // The hull may slide level and turn about the vertical axis, but not rise or heel over.
  Hull().freezePosition = {false, true, false};
  Hull().freezeRotation = {true, false, true};
  rider.Take(*player->Get<Player>());
  PlayerInSeat();
  driving = true;
  if (DistanceToObject* follower = HeightFollower()) previousLookat = std::exchange(follower->parent, driverSeat);
  cam->SetActive(true);
  ShowShootButton(false);
  sailed.Raise();
}

void ObstacleDriving::PlayerInSeat() {
  rider.Keep();
  player->SetSteppedPose(driverSeat->Position(), driverSeat->Rotation());
}

void ObstacleDriving::OnUpdate() {
  if (driving && !player) Park();
  if (UnderWay()) {
    // Set anew in each frame, so the course follows the present heading and pushes do not add up.
    Hull().velocity = -Owner().Right();
  } else {
    Hull().Stop();
  }
}

void ObstacleDriving::OnPhysicsStep() {
  // Full tilt adds 13 * 0.5 = 6.5 to the turning speed per second, whatever the length of the
  // step.
  if (UnderWay()) Hull().AddAngularVelocity({0, Steering(Service<Input>().Acceleration()) * kPhysicsStep * 0.5f, 0});
}

void ObstacleDriving::OnLateUpdate() {
  if (!UnderWay()) return;
  PlayerInSeat();
  Service<Audio>().PlayFollowing("Ship", Owner());
}

void ObstacleDriving::OnCollisionEnter(const Collision& collision) {
  const Object& other = collision.Other();
  if (driving && !sinking && player && &other != player.Get() && other.tag != "Ground") Crash();
}

void ObstacleDriving::Crash() {
  driving = false;
  if (soundEffects) {
    Service<Audio>().StopAllOf(Owner());
    Service<Audio>().PlayFollowing("Ship Crash", Owner());
  }
  // Player::IsAboard reads this flag, so clearing it also lets the time limit of the stroke run
  // again.
  rider.Ball()->blockSound = false;
  if (DistanceToObject* follower = HeightFollower()) follower->parent = previousLookat;
  // The ball flies on in its stroke, and shows the shoot button again once it rests.
  rider.Release(driverSeat->Forward() * speed * kLaunchFactor);

  const float heading = Owner().Euler().y;
  LogInfo("{}", heading);
  // Turns the camera by as much as the ship has turned: from a start at 90 to a crash at 120 it
  // adds 30.
  if (auto* control = player->Get<ControlCam>()) control->cam->heading += heading - ToEuler(startingRotation).y;
  cam->SetActive(false);
  Sink();
}

Routine ObstacleDriving::Sinking() {
  sinking = true;
  Freeze();
  Instantiate(Owner().Source(),
              {.parent = Owner().Parent(), .position = startingPosition, .rotation = startingRotation});
  driverSeat->Destroy();
  destructionParticle->Play();
  // Detached, so that the particles outlive the wreck.
  destructionParticle->Owner().SetParent(nullptr);
  wrecked.Raise();
  co_await Wait(sinkingTime);
  Owner().SetParent(nullptr);
  Owner().Destroy();
}

// For a ride whose ball was taken away.
void ObstacleDriving::Park() {
  driving = false;
  Freeze();
  Owner().SetPosition(startingPosition).SetRotation(startingRotation);
  cam->SetActive(false);
}

void ObstacleDriving::Freeze() { Hull().freezePosition = Hull().freezeRotation = glm::bvec3(true); }

bool ObstacleDriving::UnderWay() const { return driving && rider.Ball() && !rider.Ball()->IsPaused(); }

RigidBody& ObstacleDriving::Hull() const { return *Get<RigidBody>(); }

DistanceToObject* ObstacleDriving::HeightFollower() const {
  return player->Parent() ? player->Parent()->GetInChildren<DistanceToObject>() : nullptr;
}

void ObstacleDrivingSeat::OnStart() {
  ship = Owner().GetInParents<ObstacleDriving>();
  ship->driverSeat = Owner();
}

void ObstacleDrivingSeat::OnTriggerEnter(Collider& other) {
  // One ball at a time: a ship that still refers to its ball takes no other.
  if (other.isTrigger || ship->player) return;
  LogInfo("Vehicle Seat entered...");
  Player* ball = BallOf(other);
  if (!ball) return;
  LogInfo("...by Player");
  ship->player = ball->Owner();
  ship->StartDriving();
  ball->blockSound = true;
}

}  // namespace pg
