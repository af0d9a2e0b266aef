/*
 * Builds a round post that knocks the ball away, with a look that depends on the setting. Each
 * look draws into the same MeshBuilder at unit size, and BuildBumper scales it to the radius read
 * from the settings. The finished model then serves as the visual feedback of the bouncer.
 */
#include "game/play/obstacles/bumper.h"

#include "engine/audio/event_sounds.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"

namespace pg::obstacles {
namespace {

// All are modelled with a radius of 1 at the height of the ball.
void Mushroom(MeshBuilder& model) {
  model.Lathe({{1, 0}, {1, 0.45f}, {0.8f, 1.05f}}, kWhite)
      .Lathe({{0, 1}, {1.3f, 1}, {1.32f, 1.2f}, {1.05f, 1.65f}, {0.55f, 1.95f}, {0, 2.02f}}, kRed);
  for (int spot = 0; spot < 6; ++spot) {
    // Lays a flattened dome on the cap's slope. At height 1.43 the cap is about 1.18 wide from its
    // axis, so 1.16 sinks the spot slightly, and 58 degrees matches the slope. Pop keeps the turns
    // from adding up.
    model.Push({.turn = {0, spot * 60.f + 15, 0}})
        .Dome(0.24f, kWhite, {.at = {0, 1.43f, 1.16f}, .turn = {58, 0, 0}, .scale = {1, 0.3f, 1}})
        .Pop();
  }
  model.Dome(0.3f, kWhite, {.at = {0, 1.98f, 0}, .scale = {1, 0.3f, 1}});
}

void Buoy(MeshBuilder& model) {
  model.Torus(0.72f, 0.32f, [](const Face& face) { return face.side / 2 % 2 ? kRed : kWhite; }, {.at = {0, 0.36f, 0}})
      .Lathe({{0.66f, 0.3f}, {0.56f, 0.9f}, {0.46f, 1.3f}, {0.36f, 1.7f}, {0, 1.7f}}, Paint::Rings(kRed, kWhite))
      .Cone(0.36f, 0.3f, kRed, {.at = {0, 2.15f, 0}})
      .Glow(1)
      .Sphere(0.28f, kYellow, {.at = {0, 1.95f, 0}});
}

void Snowman(MeshBuilder& model) {
  model.Sphere(1.02f, kWhite, {.at = {0, 0.6f, 0}})
      .Sphere(0.66f, kWhite, {.at = {0, 1.95f, 0}})
      .Torus(0.56f, 0.17f, Paint::Sides(kRed, Rgb(0xc92f45)), {.at = {0, 1.48f, 0}})
      .Cone(0.13f, 0.55f, kOrange, {.at = {0, 1.95f, -0.6f}, .turn = {-90, 0, 0}})
      .Cylinder(0.6f, 0.08f, kIron, {.at = {0, 2.45f, 0}})
      .Cylinder(0.38f, 0.5f, kIron, {.at = {0, 2.5f, 0}})
      .Sides(6);
  // Each coal's centre lies just under the surface of its ball, so about half of it shows.
  for (Vec3 coal : {Vec3(-0.24f, 2.16f, -0.56f), {0.24f, 2.16f, -0.56f}, {0, 1.05f, -0.9f}, {0, 0.65f, -1}}) {
    model.Sphere(0.09f, kIron, {.at = coal});
  }
}

void Coil(MeshBuilder& model) {
  model.Cylinder(1, 0.2f, kIron).Cylinder(0.7f, 1.4f, kIron).Dome(0.85f, kSteel, {.at = {0, 1.4f, 0}}).Glow(0.9f);
  for (float height : {0.42f, 0.8f, 1.18f}) model.Torus(0.85f, 0.15f, Rgb(0xff5ca8), {.at = {0, height, 0}});
}

}  // namespace

void BuildBumper(const ObstacleSite& site) {
  AllowOnly(site, {"radius", "kick"});
  const float radius = ReadPositive(site.settings["radius"], 0.09f);
  // Indexed by the value of Setting, so the order must match that enum and a new setting needs a
  // look here.
  constexpr void (*kLooks[])(MeshBuilder&) = {Mushroom, Buoy, Snowman, Coil};
  MeshBuilder model;
  // The height stops growing at a radius of 0.12: a radius of 0.2 gives a wider bumper, not a
  // taller one.
  kLooks[static_cast<int>(site.setting)](model.Push({.scale = {radius, std::min(radius, 0.12f), radius}}));

  AddPost(site.object, radius, 0.17f);
  site.object.Add<EventSounds>().events = {{"Bumper"}};
  auto& bumper = site.object.Add<ObstacleCollisionBouncer>();
  bumper.speedMultiplier = ReadBetween(site.settings["kick"], 1.3f, 0.5f, 3);
  bumper.minVel = 0.8f;
  bumper.visualFeedback = AddModel(site.object, model);
  bumper.visualFeedbackStrength = 0.3f;
  bumper.timeToScale = 0.08f;
  bumper.bounceParticles = AddParticles(site.object, {0, 0.14f, 0}, Sparks({kYellow, kWhite}));
}

}  // namespace pg::obstacles
