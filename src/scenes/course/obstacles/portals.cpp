/*
 * Builds teleporters and camera zones from a site's settings. A teleporter puts its trigger on the
 * site's object and an exit at the target as a child, then links the two through one
 * obstacleTeleporter component. Its acted event plays the sound and sets off a burst at both ends,
 * and both ends are drawn in one colour picked by how many teleporters the hole already has.
 */
#include "game/play/obstacles/portals.h"

#include "game/play/obstacles/movers.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"

namespace pg::obstacles {
namespace {

// The two ends of a teleporter share a colour, and neighbours differ.
Color NextPortalColor(const Object& hole) {
  constexpr Color kColors[] = {Rgb(0xb44dff), Rgb(0xff8a1e), Rgb(0x19d97c), Rgb(0xff4f9a)};
  // With four colours the fifth teleporter takes the first again: 4 % 4 = 0. The count covers only
  // teleporters already added, so the order of building decides the colours.
  return kColors[hole.GetAllInChildren<obstacleTeleporter>().size() % std::size(kColors)];
}

void AddRim(Object& end, float radius, Color color) {
  AddDecal(end, MeshBuilder().Sides(20).Glow(0.7f).Torus(radius, 0.012f, color));
}

void AddWhirl(Object& entrance, float radius, Color color) {
  MeshBuilder model;
  model.Sides(20).Glow(1).Disc(radius, Rgb(0x1b1147), {.at = {0, kDecal, 0}}).Sides(5);
  for (int arm = 0; arm < 3; ++arm) {
    std::vector<Vec3> spiral;
    for (int step = 0; step <= 8; ++step) {
      // Each arm turns 30 degrees a step, 240 in all, while its distance grows from 0.08 to 0.92
      // of the radius, so it stays inside the dark disc.
      spiral.push_back(FromEuler(0, arm * 120.f + step * 30.f, 0) * kForward * (radius * (0.08f + step * 0.105f)));
    }
    model.Push({.at = {0, kDecal, 0}, .scale = {1, 0.2f, 1}})
        .Tube(spiral, 0.003f, 0.016f, glm::mix(color, kWhite, 0.3f))
        .Pop();
  }
  AddDecal(entrance, model).Add<ObstacleRotate>().speed = 200;
}

}  // namespace

void BuildTeleporter(const ObstacleSite& site) {
  AllowOnly(site, {"to", "radius", "stop", "camera"});
  const float radius = ReadPositive(site.settings["radius"], 0.11f);
  // Has to come before the obstacleTeleporter is added below, or this one could count itself.
  const Color color = NextPortalColor(site.hole);
  Object& exit = site.object.AddChild("Exit").SetPosition(ReadTarget(site));
  // The exit is a child, so its local position is its offset from the entrance. At the usual
  // radius of 0.11 it must lie more than 0.22 away, which keeps the two rims apart.
  site.settings["to"].Require(glm::length(exit.LocalPosition()) > 2 * radius, "lies in the teleporter itself");

  Circle(radius * 0.8f).AddTrigger(site.object, 0, 0.03f);
  auto& teleporter = site.object.Add<obstacleTeleporter>();
  teleporter.recieverObj = exit.AddChild("Receiver").SetLocalPosition({0, kBallRadius, 0});
  teleporter.killSpeed = site.settings["stop"].Bool(false);
  teleporter.SetCamRotation = static_cast<bool>(site.settings["camera"]);
  teleporter.camRotation = site.settings["camera"].Float(0);
  PlayOn(teleporter.acted, "Teleport");

  AddWhirl(site.object, radius, color);
  AddDecal(exit, MeshBuilder().Glow(1).Prism(StarOutline(4, radius * 0.7f, radius * 0.25f), kDecal, color));
  for (Object* end : {&site.object, &exit}) {
    AddRim(*end, radius, color);
    BurstOn(teleporter.acted, *end, {0, kBallRadius, 0}, Sparks({color, kWhite}));
    AddParticles(*end, {},
                 {.rate = 12,
                  .spread = 0,
                  .ring = radius,
                  .lifetime = {0.8f, 1.3f},
                  .speed = {0.15f, 0.3f},
                  .size = {0.02f, 0.035f},
                  .colors = {color, color, kWhite},
                  .shape = ParticleShape::kStar});
  }
}

void BuildCameraZone(const ObstacleSite& site) {
  AllowOnly(site, {"size", "radius"});
  Patch::Read(site.settings).AddTrigger(site.object, 0, 0.4f);
  site.object.Add<ObstacleSetCamera>().camRotation = site.object.Euler().y;
}

}  // namespace pg::obstacles
