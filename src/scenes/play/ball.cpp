/*
 * Puts together the player's ball, its cameras, aim, looks and club, and wraps them as templates
 * that build into a given root. BuildPlayer makes the bare ball first, because the later steps
 * need its components, and takes the recorder and the camera control as type parameters, so race,
 * normal and tutorial players share one path. The bare ball and the mounts for skin and hat stand
 * on their own, so that other kinds of ball can use them too. What follows the ball hangs beside
 * it under the root and not below it.
 */
#include "scenes/play/ball.h"

#include "engine/animation/clip.h"
#include "engine/audio/event_sounds.h"
#include "engine/core/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "game/play/ball_mounts.h"
#include "game/play/control_cam.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/swing_aids.h"
#include "game/play/view_components.h"
#include "scenes/course/obstacles/fire.h"
#include "scenes/kit/style.h"

namespace pg {
namespace {

// The club's own travel is meant for a larger one; at this scale a full draw stays in view.
constexpr float kClubScale = 0.6f;
constexpr int kAimDots = 30;

// The new object is a child of `holder`, so it does not inherit the rotation or scale of
// `followed`; the component alone ties it to that object.
Object& AddFollower(Object& holder, std::string name, Object& followed) {
  Object& object = holder.AddChild(std::move(name));
  auto& follower = object.Add<DistanceToObject>();
  follower.parent = followed;
  follower.zeroDistance = follower.directConnect = true;
  return object;
}

OrbitRig& AddRig(Object& root, std::string name, Object& target, float distance, float height, float pitch) {
  auto& rig = root.AddChild(std::move(name)).Add<OrbitRig>();
  rig.target = target;
  rig.distance = distance;
  rig.height = height;
  rig.pitch = pitch;
  return rig;
}

// The camera's target is the first follower under the root: a vehicle looks for it there to borrow it.
void AddCameras(Object& root, ControlCam& control) {
  Object& target = AddFollower(root, "Camera Target", control.Owner());
  control.CamSpeed = 0.2f;
  control.camGameplay = AddRig(root, "Gameplay Camera", target, 0.96f, 0.56f, 20);
  control.camScout = AddRig(root, "Scout Camera", target, 1.7f, 4.4f, 50);
  // Starts switched off, which leaves the view to the gameplay rig.
  control.camScout->SetActive(false);
}

ParticleSystem& AddStandingRings(Object& root, Object& ball) {
  Object& rings = root.AddChild("Standing Rings");
  auto& follower = rings.Add<CamToPlayer>();
  follower.player = ball;
  // Measured from the ball's centre, which rests 0.04 above the ground: 0.004 - 0.04 = -0.036 puts
  // the rings just over the turf.
  follower.height = 0.004f - kBallRadius;
  // At 0.9 a second a ring comes about every 1.1 seconds, which is also how long one lives, so
  // they follow each other without piling up. Each grows from the ball's width, 0.08, to 0.08 *
  // 3.4 = 0.272.
  return rings.Add<ParticleSystem>(ParticleSettings{.rate = 0.9f,
                                                    .burst = 1,
                                                    .lifetime = {1.1f},
                                                    .speed = {0},
                                                    .size = {0.08f},
                                                    .colors = {Color(1, 1, 1, 0.8f)},
                                                    .endScale = 3.4f,
                                                    .shape = ParticleShape::kRing,
                                                    .level = true});
}

void AddAim(Object& root, Player& ball) {
  Object& pivot = root.AddChild("Aim");
  pivot.Add<AimPivot>().ball = ball;
  // Placed so that the club's face touches the ball just as the swing fires.
  ball.clubSpawn = pivot.AddChild("Club Spawn").SetLocalPosition({0, 0, -0.066f}).SetLocalEuler({0, 180, 0});

  Object& dots = root.AddChild("Aim Line");
  auto& line = dots.Add<AimLine>();
  line.ball = ball;
  line.ballRadius = kBallRadius;
  line.spacing = 0.12f;
  // Straight lines join the keys, so 2.5 gives (2.07 + 3.26) / 2 = 2.665. The last key, 9, is the
  // top launch speed noted in AddGolfBall; a change to the launch speeds or to the ball's drag
  // calls for new keys.
  line.rollDistance = LinearCurve({{0, 0}, {2, 2.07f}, {3, 3.26f}, {6, 7.87f}, {9, 13.2f}});
  // One mesh serves all the dots.
  const MeshPtr dot = MeshBuilder().Sides(10).Dome(0.009f, style::color::kWhite, {.scale = {1, 0.6f, 1}}).Build();
  for (int i = 0; i < kAimDots; ++i) {
    dots.AddChild("Dot").Add<MeshRenderer>(dot, Material{Shading::kUnlit}, Shadow::kNone);
  }
}

void Dress(Object& root, Object& ball) {
  // Beside the ball, not under it: the skin turns as it looks best, not as the body does.
  PlayerSkin& skin = AddSkinMount(ball, AddFollower(root, "Looks", ball));
  skin.skinParent->Add<Outline>();
  auto& rolling = ball.Add<PlayerFakeRolling>();
  // Needs the body that AddGolfBall adds, so the ball must be made before it is dressed.
  rolling.myRigidbody = ball.Get<RigidBody>();
  rolling.ballRotate = skin.skinParent;
  rolling.rotationMultiplier = 16;

  PlayerHat& hat = AddHatMount(ball, root);
  hat.hatParent->Add<Outline>();
  hat.rotationJiggle = hat.Yjiggle = true;
  hat.wiggle->Add<HatWiggle>();
}

// Its face looks along -Z, and its shaft leans to the side, so that it does not hide the ball.
MeshPtr ClubModel() {
  constexpr Color kSteel = Rgb(0xdfe7f5);
  // The head reaches from y = -0.048 to 0.008. The first rod starts 0.02 below the heel, at
  // -0.008, and so is sunk into the head with no gap. The grip covers the top 26% of the shaft,
  // from a height of about 0.94 up to 1.25.
  const Vec3 heel{0.075f, 0.012f, 0}, neck{0.085f, 0.075f, 0}, top{0.43f, 1.25f, 0.05f};
  return MeshBuilder()
      .BevelBox({0.2f, 0.056f, 0.044f}, 0.01f, kSteel, {.at = {0, -0.02f, 0}})
      .BevelBox({0.15f, 0.032f, 0.05f}, 0.01f, style::color::kAlert, {.at = {0, -0.03f, 0.035f}})
      .Box({0.01f, 0.004f, 0.04f}, style::color::kInk, {.at = {0, 0.008f, 0}})
      .Sides(8)
      .Rod(heel - Vec3(0, 0.02f, 0), neck, 0.011f, style::color::kInk)
      .Rod(neck, top, 0.008f, kSteel)
      .Rod(glm::mix(neck, top, 0.74f), top, 0.017f, style::color::kPanel)
      .Build();
}

template <class Recorder, class Control>
void BuildPlayer(Object& root) {
  Object& ball = root.AddChild("Ball");
  Player& player = AddGolfBall(ball);
  ball.Add<EventSounds>().events = {{"Ball Contact"}, {"Putt"}, {"Ball Reset"}};
  ball.Add<Trail>();
  ball.Add<Recorder>();
  // Must come before Dress, which adds followers under the same root: the camera's target has to
  // stay the first of them.
  AddCameras(root, ball.Add<Control>());
  Dress(root, ball);
  player.standingParticles = AddStandingRings(root, ball);
  AddAim(root, player);
}

}  // namespace

Player& AddGolfBall(Object& ball) {
  ball.tag = kPlayerTag;
  ball.Add<SphereCollider>(kBallRadius);
  ball.Add<RigidBody>().angularDrag = 2;
  auto& player = ball.Add<Player>();
  player.speedMultiplier = 73;  // Launch speeds of 0.64 to 9.
  AddBallItems(ball);
  return player;
}

// The component sits on the ball while the model's parent goes under `holder`. The two may be the
// same object, or `holder` may be a follower when the skin should not turn with the body.
PlayerSkin& AddSkinMount(Object& ball, Object& holder) {
  auto& skin = ball.Add<PlayerSkin>();
  skin.skinParent = holder.AddChild("Skin");
  // Without this asset defaultBall stays unset.
  if (const auto plain = Service<Assets>().Find<const Template>("Skin_Default")) skin.defaultBall = *plain;
  return skin;
}

PlayerHat& AddHatMount(Object& ball, Object& holder) {
  Object& mount = AddFollower(holder, "Hat Mount", ball);
  auto& hat = mount.Add<PlayerHat>();
  // The jiggle points its Z axis up, and the hat's own axes undo that.
  const Quat upright = LookRotation(kUp, kForward);
  // The rotation swaps up and forward, which makes it a half turn and its own inverse. Forward
  // becomes up at the jiggle and forward again at the hat, so the hat stands as the mount does.
  hat.hatParent = mount.AddChild("Jiggle").SetLocalRotation(upright).AddChild("Hat").SetLocalRotation(upright);
  hat.wiggle = mount.AddChild("Wiggle").SetLocalPosition({0, 0.08f, 0});
  return hat;
}

// A race changes the recorder and nothing else.
Template PlayerTemplate(bool race) {
  return {"Player", race ? BuildPlayer<PlayerRecorderRoyale, ControlCam> : BuildPlayer<playerRecorder, ControlCam>};
}

Template TutorialPlayerTemplate() { return {"Player", BuildPlayer<playerRecorder, ControlCamTutorial>}; }

Template ClubTemplate() {
  // The model is built once, with the template, and shared by the clubs made from it.
  return {"Club", [model = ClubModel()](Object& root) {
            // The scale is on the root and the movement on its child, so the club's local travel
            // shrinks along with its size: 1 becomes 0.6.
            Object& head = root.SetLocalScale(kClubScale).AddChild("Head");
            head.Add<MeshRenderer>(model, Material{Shading::kGlossy}, Shadow::kMoving);
            head.Add<ClubMovement>();
          }};
}

Template SpawnCamTemplate() {
  return {"Spawn Camera", [](Object& root) { AddCameras(root, root.AddChild("Stand-in").Add<ControlCam>()); }};
}

}  // namespace pg
