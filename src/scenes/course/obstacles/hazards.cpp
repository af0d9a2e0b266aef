/*
 * Builds the flat hazards that a ball falls or rolls into: water, sand and a deadly zone. Each
 * checks its settings, lets AddPool read the patch and lay a trigger reaching below the floor, and
 * then adds the component that acts on the ball. The look comes last and is made of two stacked
 * layers of paint, the upper one inset so that the lower shows as a rim. Water and the deadly zone
 * can leave out the look and keep the effect.
 */
#include "game/play/obstacles/hazards.h"

#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"

namespace pg::obstacles {
namespace {

constexpr float kDepth = 0.12f;

// The top of the trigger is barely above the surface, so a ball on the brink is still safe.
Patch AddPool(const ObstacleSite& site) {
  const Patch patch = Patch::Read(site.settings);
  // With kDecal at 0.003 the top lies at 0.0015, and the bottom at -0.12.
  patch.AddTrigger(site.object, -kDepth, kDecal / 2);
  return patch;
}

// For a round patch the box must fit inside the circle. At 0.65 of the diameter its corners lie
// 0.46 diameters from the middle, short of the rim at 0.5.
Vec3 BoxOver(const Patch& patch) { return Vec3(patch.size.x, 0, patch.size.y) * (patch.round ? 0.65f : 0.9f); }

// The rate follows the area of the bounding rectangle, also for round patches, within limits: a
// patch of 0.2 by 0.2 at 16 gives 0.64 and is raised to 1, while huge patches stop at 20.
float RateOver(const Patch& patch, float perSquareUnit) {
  return std::clamp(patch.size.x * patch.size.y * perSquareUnit, 1.f, 20.f);
}

}  // namespace

void BuildWater(const ObstacleSite& site) {
  AllowOnly(site, {"size", "radius", "invisible"});
  const Patch patch = AddPool(site);
  site.object.Add<ObstacleWaterSink>().splash = Splash();
  // Trigger and splash are already in place, so an invisible pool still works.
  if (site.settings["invisible"].Bool(false)) return;

  const Color water = site.setting == Setting::kSnow ? Rgb(0x1f5fc4) : Rgb(0x23aef0);
  AddDecal(site.object, MeshBuilder().Prism(patch.Outline(), kDecal, Rgb(0xe6fbff)));
  // The water is twice as high as the pale layer and 0.015 smaller all round, which leaves a line
  // of foam along the edge.
  AddDecal(site.object, MeshBuilder().Prism(patch.Outline(0.015f), 2 * kDecal, water), {.shading = Shading::kWater});
  AddParticles(site.object, {0, 3 * kDecal, 0},
               {.rate = RateOver(patch, 3),
                .box = BoxOver(patch) * 0.8f,
                .lifetime = {1.6f},
                .speed = {0},
                .size = {0.03f},
                .colors = {WithAlpha(kWhite, 0.8f)},
                .endScale = 5,
                .shape = ParticleShape::kRing,
                .level = true});
}

void BuildSand(const ObstacleSite& site) {
  AllowOnly(site, {"size", "radius", "drag"});
  const Patch patch = AddPool(site);
  auto& sand = site.object.Add<obstacleAddingDrag>();
  sand.dragAmount = ReadPositive(site.settings["drag"], 3);

  const bool snow = site.setting == Setting::kSnow;
  const Color top = snow ? Rgb(0xfafdff) : Rgb(0xfbe3a4), shade = snow ? Rgb(0xd5e5fa) : Rgb(0xe3bf74);
  MeshBuilder model;
  model.Prism(patch.Outline(), kDecal, shade).Prism(patch.Outline(0.02f), 2 * kDecal, top).Sides(7);
  for (Vec3 at : patch.Scatter(0.1f, 0.06f)) {
    // The ripples start on top of the upper layer, at twice kDecal; any lower and the sand would
    // cover their feet.
    model.Cone(0.028f, 0.008f, glm::mix(top, shade, 0.55f), {.at = at + kUp * (2 * kDecal), .scale = {1.4f, 1, 0.7f}});
  }
  AddDecal(site.object, model);
  PlayOn(sand.acted, "Sand");
}

void BuildKillZone(const ObstacleSite& site) {
  AllowOnly(site, {"size", "radius", "invisible"});
  const Patch patch = AddPool(site);
  site.object.Add<obstacleKillPlayer>().destructionParticles = BallBurst();
  if (site.settings["invisible"].Bool(false)) return;

  MeshBuilder model;
  model.Glow(1).Prism(patch.Outline(), kDecal, Rgb(0xd42a1e)).Prism(patch.Outline(0.025f), 2 * kDecal, Rgb(0xff6a1a));
  int count = 0;
  for (Vec3 at : patch.Scatter(0.14f, 0.09f)) {
    // Each third spot is a dark, five-sided crust that barely glows; the rest are bright blobs.
    // Glow and sides must be set anew for each spot, as the builder keeps them.
    const bool crust = ++count % 3 == 0;
    // Turns by 47 degrees a spot and radii that cycle through four sizes, from 0.03 to 0.051, keep
    // the spots from looking alike without any random numbers.
    const Place place{.at = at + kUp * (2.5f * kDecal), .turn = {0, count * 47.f, 0}, .scale = {1.3f, 1, 0.8f}};
    model.Glow(crust ? 0.2f : 1)
        .Sides(crust ? 5 : 8)
        .Cone(0.03f + count % 4 * 0.007f, 0.008f, crust ? Rgb(0x6e2630) : Rgb(0xffb52e), place);
  }
  AddDecal(site.object, model);
  AddParticles(site.object, {},
               {.rate = RateOver(patch, 16),
                .box = BoxOver(patch),
                .lifetime = {0.6f, 1.3f},
                .speed = {0.1f, 0.3f},
                .size = {0.012f, 0.03f},
                .colors = {kYellow, kOrange},
                .endScale = 0.3f,
                .shape = ParticleShape::kDisc});
}

}  // namespace pg::obstacles
