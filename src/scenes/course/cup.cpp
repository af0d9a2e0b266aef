/*
 * Puts a cup together under a hole's object: a lined well, a flag on a pole, confetti that starts
 * out inactive and a small trigger at the bottom. All of it hangs from one object whose origin is
 * the centre of the rim, so depths are negative heights. The confetti is built before the trigger,
 * which takes hold of it. The rim, pole and flag can also be added by themselves to another
 * object.
 */
#include "scenes/course/cup.h"

#include "engine/animation/tween.h"
#include "engine/audio/event_sounds.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/trigger_finished.h"
#include "scenes/course/floor_plan.h"

namespace pg {
namespace {

constexpr float kCupDepth = 0.11f;
constexpr float kPoleHeight = 0.62f;
// The trigger reaches only a ball whose centre is well below the rim, so one that lips out does not count.
constexpr float kTriggerHeight = 0.04f;

// Swings a flag to and fro.
class Flutter : public Component {
  void OnStart() override { TweenRotateY(Owner(), 35, 1.1f).Eased(Ease::InOutSine).PingPong(); }
};

// Fades its mesh as the camera comes near: a flag stands at eye height, and would fill the view.
class FadeNearCamera : public Component {
  static constexpr float kGoneAt = 0.35f;
  static constexpr float kSolidAt = 0.85f;

  // Alpha is 0 up to 0.35 from the camera and 1 from 0.85 on; at 0.6, halfway, it is 0.5. The
  // distance is taken to the owner's origin, which for the pole is its top.
  void OnLateUpdate() override {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(camera->Owner().Position(), Owner().Position());
    Get<MeshRenderer>()->material.color.a = glm::smoothstep(kGoneAt, kSolidAt, distance);
  }
};

MeshPtr Lining() {
  const auto paint = [](const Face& face) { return face.ring == 0 ? Rgb(0xdfe6f2) : Rgb(0x16264d); };
  return MeshBuilder()
      .Sides(kCupCorners)
      .Lathe({{kCupRadius, 0}, {kCupRadius, -0.014f}, {kCupRadius, -kCupDepth}, {0, -kCupDepth}}, paint)
      .Build();
}

MeshPtr Rim() {
  MeshBuilder builder;
  builder.Sides(kCupCorners).Glow(0.5f).Disc(kCupRadius + 0.014f, Rgb(0xffffff), {.at = {0, 0.002f, 0}}, kCupRadius);
  return builder.Build();
}

// Its origin is its top.
MeshPtr Pole() {
  // The length is 0.62 + 0.11 = 0.73, so a pole whose top is 0.62 above the rim stands on the
  // floor of the cup.
  constexpr float kLength = kPoleHeight + kCupDepth;
  MeshBuilder builder;
  builder.Sides(6).Glow(0.5f).Cylinder(0.007f, kLength, Rgb(0xffffff), {.at = {0, -kLength, 0}});
  return builder.Sphere(0.017f, Rgb(0xffc93a)).Build();
}

MeshPtr Pennant(Color color) {
  // One side of the cloth lies on the origin, so turning the flag swings it round the pole. The
  // quad and the triangle share both fold corners and leave no gap.
  const Vec3 top{0}, foot{0, -0.17f, 0}, upperFold{0.12f, -0.035f, 0.025f}, lowerFold{0.12f, -0.135f, 0.025f};
  return MeshBuilder()
      .Glow(0.55f)
      .Sheet({top, upperFold, lowerFold, foot}, color)
      .Sheet({upperFold, {0.27f, -0.09f, -0.01f}, lowerFold}, color)
      .Build();
}

ParticleSettings Confetti() {
  return {.looping = false,
          .duration = 0.3f,
          .rate = 120,
          .burst = 50,
          .spread = 24,
          .lifetime = {1.3f, 2},
          .speed = {1.2f, 2.8f},
          .size = {0.018f, 0.032f},
          .spin = {180, 600},
          .gravity = {0, -1.6f, 0},
          .drag = 2,
          .colors = {Rgb(0xee4553), Rgb(0xffc93a), Rgb(0x2b7fe8), Rgb(0x8447e6), Rgb(0xffffff), Rgb(0xffa01e)},
          .endTint = {1, 1, 1, 0.7f},
          .shape = ParticleShape::kSquare};
}

}  // namespace

void AddFlagpole(Object& cup, const CourseTheme& theme) {
  cup.AddChild("Rim").Add<MeshRenderer>(Rim());
  Object& pole = cup.AddChild("Pole").SetLocalPosition({0, kPoleHeight, 0});
  pole.Add<MeshRenderer>(Pole(), Material{}, Shadow::kMoving);
  pole.Add<FadeNearCamera>();
  Object& flag = pole.AddChild("Flag").SetLocalPosition({0, -0.02f, 0});
  flag.Add<MeshRenderer>(Pennant(theme.flag), Material{}, Shadow::kMoving);
  flag.Add<Flutter>();
  flag.Add<FadeNearCamera>();
}

void BuildCup(Object& holeObject, Vec3 at, const CourseTheme& theme) {
  Object& cup = holeObject.AddChild("Cup").SetLocalPosition(at);
  // One mesh serves for drawing and for collision, so the ball meets the walls that are seen.
  const MeshPtr lining = Lining();
  cup.Add<MeshRenderer>(lining);
  cup.Add<MeshCollider>(*lining).surface = kDeadSurface;
  AddFlagpole(cup, theme);

  Object& confetti = cup.AddChild("Confetti");
  confetti.SetActive(false);
  confetti.Add<ParticleSystem>(Confetti());

  // The centre is at 0.02 - 0.11 = -0.09, so the box stands on the cup's floor and ends at -0.07.
  Object& trigger = cup.AddChild("Cup Trigger").SetLocalPosition({0, kTriggerHeight / 2 - kCupDepth, 0});
  trigger.Add<BoxCollider>(Vec3{kCupRadius, kTriggerHeight, kCupRadius}).isTrigger = true;
  trigger.Add<EventSounds>().events = {{"Cup"}};
  trigger.Add<TriggerFinished>().confetti = confetti;
}

}  // namespace pg
