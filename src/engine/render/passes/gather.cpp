/*
 * Turns the live components of a world, or those of one object tree, into a DrawList of solids,
 * sprites and lighting. Both ways share AddSolid and AddParticles. Only GatherScene reads lights
 * and the environment, swaps in distant meshes and adds outlines and trails; GatherTree uses the
 * studio light instead.
 */
#include "engine/render/passes/gather.h"

#include "engine/core/world.h"
#include "engine/render/effects.h"
#include "engine/render/lighting.h"
#include "engine/render/passes/sprite_shapes.h"
#include "engine/render/trail.h"

namespace pg::render {
namespace {

// An outline width of 2.7 thus becomes 0.0025 of the viewport's width.
constexpr float kOutlineUnit = 1.0f / 1080;
constexpr float kMobileSaturation = 1.06f;

template <class T>
std::vector<T*> InScene(World& world) {
  std::vector<T*> found = world.Live<T>();
  std::erase_if(found, [](const T* component) { return component->Owner().layer == kInterfaceLayer; });
  return found;
}

Solid::Casts CastsOf(const MeshRenderer& renderer, const Mat4& pose) {
  const Material& material = renderer.material;
  const bool solid = material.shading == Shading::kLit || material.shading == Shading::kGlossy;
  // See-through surfaces block the sun at whatever alpha, while lit and glossy ones must be
  // opaque: kLit at alpha 0.9 casts nothing. Of those that cast, the still ones go into the map
  // and the moving ones get a volume.
  const bool blocksSun = material.shading == Shading::kSeeThrough || (solid && material.color.a >= 1);
  if (renderer.shadow == Shadow::kNone || !blocksSun) return Solid::Casts::kNothing;
  return renderer.shadow == Shadow::kMoving || renderer.HasMoved(pose) ? Solid::Casts::kVolume : Solid::Casts::kIntoMap;
}

bool LooksDistant(const MeshRenderer& renderer, const Mat4& pose, const Eye& eye) {
  // The switch distance grows with the object, judged by its x axis alone: a distantFrom of 40 at
  // scale 2 switches at 80.
  const float scale = glm::length(Vec3(pose[0]));
  return renderer.distant && glm::distance(Vec3(pose[3]), eye.Position()) >= renderer.distantFrom * scale;
}

// Null when there is nothing to draw. Without an eye, as in a picture of a model, the full mesh is drawn.
Solid* AddSolid(const MeshRenderer& renderer, DrawList& list, const Eye* eye = nullptr) {
  if (!renderer.IsLive() || !renderer.mesh) return nullptr;
  const Mat4 pose = renderer.Owner().DrawMatrix();
  // A pose with an axis scaled to zero encloses no volume, and its determinant has no sign from
  // which FaceFrontOf could tell the winding.
  if (glm::determinant(glm::mat3(pose)) == 0) return nullptr;
  const MeshPtr& mesh = eye && LooksDistant(renderer, pose, *eye) ? renderer.distant : renderer.mesh;
  list.Add({mesh, pose, renderer.material}, CastsOf(renderer, pose));
  // Otherwise the silhouette stays the mesh chosen above, which may be the distant one.
  if (renderer.silhouette) list.solids.back().silhouette = renderer.silhouette;
  return &list.solids.back();
}

void AddParticles(const ParticleSystem& system, const Eye& eye, DrawList& list) {
  if (!system.Particles().empty()) list.sprites.push_back(ParticleSprites(system, eye));
}

std::unordered_map<const MeshRenderer*, Solid::Line> OutlinesOf(World& world) {
  std::unordered_map<const MeshRenderer*, Solid::Line> lines;
  for (const Outline* outline : world.Live<Outline>()) {
    // When several outlines target the same renderer, the last one visited wins.
    for (const MeshRenderer* target : outline->targets) lines[target] = {outline->color, outline->width * kOutlineUnit};
  }
  return lines;
}

Lighting LightingOf(World& world) {
  Lighting lighting;
  if (const auto found = world.Live<Environment>(); !found.empty()) lighting.atmosphere = found.front()->atmosphere;
  bool hasSun = false;
  for (const Light* light : world.Live<Light>()) {
    if (light->kind == Light::Kind::kPoint) {
      // Point lights all become lamps. Of the other lights only the first sets the sun, as the
      // exchange returns true from then on; with none, the defaults of Lighting stand.
      lighting.lamps.push_back({light->Owner().DrawPosition(), Vec3(light->color) * light->intensity, light->range});
    } else if (!std::exchange(hasSun, true)) {
      lighting.sunDirection = light->Owner().Forward();
      lighting.sunColor = light->color;
      lighting.sunIntensity = light->intensity;
    }
  }
  return lighting;
}

}  // namespace

DrawList GatherScene(World& world, const Eye& eye, int qualityLevel, const CameraEffects* effects) {
  DrawList list{.lighting = LightingOf(world), .hasSky = true};
  if (effects && effects->mobilePostProcessing) list.lighting.saturation = kMobileSaturation;
  // Null `effects` permits occlusion and outlines, while quality level 0 turns both off. Occlusion
  // also needs a live volume that asks for it.
  if (qualityLevel != 0 && (!effects || effects->postProcessing)) {
    list.ambientOcclusion = std::ranges::any_of(world.Live<EffectsVolume>(), &EffectsVolume::ambientOcclusion);
  }

  const bool outlined = qualityLevel != 0 && (!effects || effects->outlines);
  const auto lines = OutlinesOf(world);
  for (const MeshRenderer* renderer : InScene<MeshRenderer>(world)) {
    Solid* solid = AddSolid(*renderer, list, &eye);
    // The outline must be set before the next AddSolid, whose push_back may move the solids and
    // leave this pointer dangling.
    if (const auto line = lines.find(renderer); solid && outlined && line != lines.end()) solid->outline = line->second;
  }
  for (const Trail* trail : InScene<Trail>(world)) {
    if (trail->Points().size() > 1) list.sprites.push_back(TrailSprites(*trail, eye));
  }
  for (const ParticleSystem* system : InScene<ParticleSystem>(world)) AddParticles(*system, eye, list);
  return list;
}

DrawList GatherTree(const Object& root, const Eye& eye) {
  DrawList list{.lighting = StudioLighting(eye)};
  // Layers are not filtered here, unlike in GatherScene.
  for (const MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) AddSolid(*renderer, list);
  for (const ParticleSystem* system : root.GetAllInChildren<ParticleSystem>()) AddParticles(*system, eye, list);
  return list;
}

}  // namespace pg::render
