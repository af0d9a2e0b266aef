/*
 * Mounts skins and hats on balls and turns them as the balls move. At the start each mount picks
 * its model from the match, the profile or a default, and waits for it where it must be loaded.
 * From then on the late updates read the velocity of the followed body, and do so after the
 * frame's ordinary updates. A hat also leans towards a point on a spring, whose lag behind the
 * mount makes it jiggle. The hovering and wheel skins set their world rotation themselves and stay
 * idle when there is no body to follow.
 */
#include "game/play/ball_mounts.h"

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "game/play/view_components.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

// The model's own, or else that of its first child or first grandchild.
MeshRenderer* RendererOf(const Object& model) {
  const Object* holder = &model;
  for (int depth = 0; depth < 2 && !holder->Get<MeshRenderer>() && holder->ChildCount() > 0; ++depth) {
    holder = &holder->Child(0);
  }
  return holder->Get<MeshRenderer>();
}

Object& Mount(Object& mount, const Template& model) {
  Object& placed = Instantiate(model, mount);
  // The model takes the layer of its mount in all its parts, whatever layers it was built with.
  placed.SetLayerRecursively(mount.layer);
  if (auto* outline = mount.Get<Outline>()) {
    // Slot 0 belongs to the mounted model, so it must exist before it is set. Further targets are
    // left alone.
    if (outline->targets.empty()) outline->targets.emplace_back();
    outline->targets[0] = RendererOf(placed);
  }
  return placed;
}

// A saved hat that the catalogue has lost is no hat, or the mount would wait for it for ever.
bool IsCatalogueHat(const std::string& key) {
  const std::vector<std::string> hats = Service<Assets>().Addresses<const Template>(kHatLabel);
  return std::ranges::find(hats, key) != hats.end();
}

// The body of the ball that the mount above `worn` follows; ghosts and display balls have none.
RigidBody* FollowedBody(const Object& worn) {
  const auto* follower = worn.GetInParents<DistanceToObject>();
  return follower && follower->parent ? follower->parent->Get<RigidBody>() : nullptr;
}

}  // namespace

void PlayerSkin::OnStart() {
  skinParent->DestroyChildren();
  const BigManager* profile = BigManager::singleton;
  if (!externPlayer) return Place(profile && profile->currentSkin ? *profile->currentSkin : defaultBall);
  const GameManager* match = GameManager::singleton;
  StartRoutine(LoadEnemySkin(match ? match->EnemySkin(externPlayerStartingPos) : profile->currentEnemySkin));
}

Routine PlayerSkin::LoadEnemySkin(std::string key) {
  if (key.empty()) key = "Skin_Default";
  const auto skin = co_await LoadAsset<const Template>(key);
  // A skin that cannot be loaded falls back to the default ball, so the opponent is not left
  // without one.
  Place(skin ? *skin : defaultBall);
}

void PlayerSkin::Place(const Template& skin) {
  if (skin) currentBall = Mount(*skinParent, skin);
}

void PlayerHat::OnStart() {
  hatParent->SetLocalScale(hatSize);
  // Set before the hat is started, as `LoadEnemyHat` copies the outline from `ball`.
  if (const auto* follower = Get<DistanceToObject>()) ball = follower->parent;
  currentPlayerRigid = FollowedBody(Owner());
  externPlayer ? StartEnemyHat() : StartOwnHat();
  LookAtWiggle();
}

void PlayerHat::StartEnemyHat() {
  const GameManager* match = GameManager::singleton;
  // In a match the hat belongs to the start slot; a display ball, or a scene without a match,
  // takes the profile's current enemy.
  const std::string key =
      match && !showOff ? match->EnemyHat(externPlayerStartingPos) : BigManager::singleton->currentEnemyHat;
  if (key.empty() && !showOff) return Remove();
  StartRoutine(LoadEnemyHat(key));
}

Routine PlayerHat::LoadEnemyHat(std::string key) {
  const auto hat = co_await LoadAsset<const Template>(key);
  if (!hat) co_return;
  currentHat = Mount(*hatParent, *hat);
  if (const Outline* original = ball ? ball->Get<Outline>() : nullptr) {
    Outline& copy = currentHat->Add<Outline>();
    copy.color = original->color;
    copy.width = original->width;
    copy.targets = {RendererOf(*currentHat)};
  }
}

void PlayerHat::StartOwnHat() {
  if (!IsCatalogueHat(ProfileSaveFile().Load<std::string>(save_key::kHat))) {
    if (!showOff) return Remove();
    // Keeps the display mount but leaves it bare, as `LoadHat` then stops before it places
    // anything.
    empty = true;
  }
  if (BigManager::singleton->currentHat) {
    LoadHat();
  } else {
    // The saved hat exists but its model is not there yet, so this looks again every 0.2 seconds
    // until `LoadHat` finds it and cancels the call.
    CallEvery("LoadHat", 0.2f, 0.2f, [this] { LoadHat(); });
  }
}

void PlayerHat::LoadHat() {
  if (empty) return CancelCall("LoadHat");
  LogInfo("Load Hat");
  const TemplatePtr hat = BigManager::singleton->currentHat;
  if (!hat) return;
  CancelCall("LoadHat");
  hatParent->DestroyChildren();
  currentHat = Mount(*hatParent, *hat);
}

void PlayerHat::OnLateUpdate() {
  // At a near standstill the velocity gives no steady direction, so the mount keeps its last
  // rotation.
  if (currentPlayerRigid && currentPlayerRigid->Speed() > 0.1f) {
    Owner().SetRotation(glm::slerp(Owner().Rotation(), LookRotation(currentPlayerRigid->velocity), 0.15f));
  }
  if (rotationJiggle) LookAtWiggle();
  if (Yjiggle) Bob();
}

void PlayerHat::LookAtWiggle() {
  if (wiggle) Owner().Child(0).SetRotation(LookRotation(wiggle->Position() - Owner().Position(), Owner().Forward()));
}

void PlayerHat::Bob() {
  // Zero stands for not yet measured; the first call takes the resting height of `wiggle` from it.
  if (hatStartingY == 0) hatStartingY = wiggle->LocalPosition().y;
  const float yPos = (wiggle->Position().y - Owner().Position().y - hatStartingY) * 0.95f;
  if (yPos <= -0.013f) return;
  Object& holder = Owner().Child(0);
  const Vec3 at = holder.LocalPosition();
  // A rise is followed in full and a drop by 0.6 of it. With a resting height of 0.1, a point 0.12
  // above the mount gives 0.019, and one at 0.09 gives -0.0095, which becomes -0.0057.
  holder.SetLocalPosition({at.x, yPos > 0 ? yPos : yPos * 0.6f, at.z});
}

void HatWiggle::OnStart() {
  rest = Owner().LocalPosition();
  position = Owner().Position();
}

void HatWiggle::OnLateUpdate() {
  const Vec3 goal = Owner().Parent()->ToWorld(rest);
  const float dt = std::min(DeltaTime(), 0.03f);  // Longer steps would make the spring unstable.
  // The new velocity is used for the position below, which keeps the spring steadier than the old
  // one would. At 0.01 from its goal and at rest, with the default stiffness and a step of 0.02,
  // it gains 0.08 and moves 0.0016.
  velocity += ((goal - position) * stiffness - velocity * damping) * dt;
  const Vec3 offset = position + velocity * dt - goal;
  // The point is pulled back to within `reach` of the goal, so a fast ball cannot leave it far
  // behind: 0.05 away becomes 0.02.
  position = goal + Normalized(offset) * std::min(glm::length(offset), reach);
  Owner().SetPosition(position);
}

// The mount under these two skins rolls with the ball, so each keeps its own world rotation in `facing`.
void PlayerSkinHover::OnStart() {
  currentPlayerRigid = FollowedBody(Owner());
  facing = Owner().Rotation();
}

void PlayerSkinHover::OnLateUpdate() {
  if (!currentPlayerRigid) return;
  if (currentPlayerRigid->Speed() > 0.001f) {
    facing = glm::slerp(facing, LookRotation(currentPlayerRigid->velocity), slerp);
    const Vec3 angles = ToEuler(facing);
    // Euler angles read back in 0..360, where a climb is 270 and more; the limit holds the nose only on a descent.
    const float noseDown = DeltaAngle(0, angles.x);
    // The limit follows the vertical speed. With the default 16 and a fall of 4 it is 12, so a
    // nose 30 degrees down is set to 16.
    if (noseDown > maxRotation + currentPlayerRigid->velocity.y) facing = FromEuler(maxRotation, angles.y, angles.z);
  }
  Owner().SetRotation(facing);
}

void PlayerSkinWheel::OnStart() {
  currentPlayerRigid = FollowedBody(Owner());
  facing = Owner().Rotation();
  g = Owner().AddChild("Spin");
  const auto* rolling = currentPlayerRigid ? currentPlayerRigid->Get<PlayerFakeRolling>() : nullptr;
  // The set speed is scaled by the ball's own rolling: a multiplier of 2.3 keeps 2.8, and 4.6
  // doubles it to 5.6. Without a rolling component a fixed 42 replaces it.
  speed = rolling ? speed * rolling->rotationMultiplier / 2.3f : 42;
}

void PlayerSkinWheel::OnLateUpdate() {
  if (!currentPlayerRigid) return;
  if (const float ballSpeed = currentPlayerRigid->Speed(); ballSpeed > 0.001f) {
    // Scaled by the frame time, so the spin does not depend on the frame rate. At 60 frames a
    // second the last two factors make 0.5, so a speed of 2.8 and a ball speed of 2 give 2.8.
    const float v = speed * ballSpeed * DeltaTime() * 30;
    g->SetLocalRotation(glm::normalize(g->LocalRotation() * AngleAxis(v, kRight)));
    facing = glm::slerp(facing, LookRotation(currentPlayerRigid->velocity), slerp);
  }
  // The spin is applied inside `facing`, so the wheel turns about its own axle wherever it heads.
  Owner().SetRotation(facing * g->LocalRotation());
}

}  // namespace pg
