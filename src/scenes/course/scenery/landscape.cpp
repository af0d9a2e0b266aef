/*
 * Builds everything round a hole's floor: land, props and weather. One random generator, seeded
 * from the hole's name, runs through the shores, the islands and the scattering of props in that
 * order. An added, removed or reordered draw therefore changes whatever comes after it. Props that
 * need nothing of their own are merged into a single mesh, and the others become objects that
 * AddMovingParts completes.
 */
#include "scenes/course/scenery/landscape.h"

#include <map>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "game/play/layers.h"
#include "scenes/course/lamp_light.h"
#include "scenes/course/scenery/island.h"
#include "scenes/course/scenery/props.h"
#include "scenes/course/scenery/scatter.h"

namespace pg {
namespace {

constexpr float kIslandMargin = 1.9f;
constexpr float kShoreCornerSpacing = 0.65f;
// A prop that is this high and this near the floor can come between the camera and the ball.
constexpr float kHidingHeight = 0.5f;
constexpr float kHidingDistance = 1.2f;

class Turning : public Component {
  static constexpr float kDegreesPerSecond = 25;

  void OnUpdate() override {
    Owner().SetLocalRotation(
        glm::normalize(Owner().LocalRotation() * AngleAxis(kDegreesPerSecond * DeltaTime(), kForward)));
  }
};

// Overflow simply wraps, as the type is unsigned. Reading letters as unsigned char gives the same
// seed whether or not plain char is signed. "ab" gives 97 * 131 + 98 = 12805.
uint64_t SeedOf(std::string_view name) {
  uint64_t seed = 0;
  for (unsigned char letter : name) seed = seed * 131 + letter;
  return seed;
}

std::vector<std::vector<Vec2>> Shores(const Hole& hole, const FloorPlan& floor, Random& random) {
  std::vector<std::vector<Vec2>> shores;
  for (const Area& island : hole.islands) shores.push_back(Shoreline(island.outline, kShoreCornerSpacing, random));
  // Islands given by the hole are used as they are. The hull below is for holes without them.
  if (!shores.empty()) return shores;

  std::vector<Vec2> points;
  for (const FloorBorder& border : floor.borders) {
    for (Vec3 point : border.points) points.push_back(Flat(point));
  }
  for (const Prop& prop : hole.scenery) {
    // Enough land under it, without the whole margin behind it.
    const Vec2 at = Flat(prop.spot.at), inwards = floor.extent.Center() - at;
    // Moves the point 0.6 towards the center, or onto it if it is nearer than that. A prop 3 away
    // moves by a factor of 0.2. The lower bound of 0.01 avoids dividing by zero for a prop at the
    // center.
    points.push_back(at + inwards * std::min(1.0f, 0.6f / std::max(glm::length(inwards), 0.01f)));
  }
  return {Shoreline(Inflated(ConvexHull(points), kIslandMargin), kShoreCornerSpacing, random)};
}

void AddIslands(Object& landscape, const std::vector<std::vector<Vec2>>& shores, const CourseTheme& theme,
                Random& random) {
  MeshBuilder land;
  // All tops must be in before the first Build, as the collider is to hold just the ground. The
  // bases then join the same builder for the mesh that is drawn.
  for (const std::vector<Vec2>& shore : shores) AddIslandTop(land, shore, theme);
  // The collider has an object without a renderer, so that the camera never fades the ground.
  landscape.AddChild("Ground").Add<MeshCollider>(*land.Build());
  for (const std::vector<Vec2>& shore : shores) AddIslandBase(land, shore, theme, random);
  landscape.AddChild("Island").Add<MeshRenderer>(land.Build());
}

void AddProps(Object& landscape, const std::vector<Prop>& props, const FloorPlan& floor) {
  std::map<std::pair<const PropKind*, int>, MeshPtr> models;
  MeshBuilder merged;
  for (const Prop& prop : props) {
    // A reference into the map, so building the model also stores it. Props of the same kind and
    // variant share one mesh.
    MeshPtr& model = models[{prop.kind, prop.variant}];
    if (!model) {
      MeshBuilder builder;
      prop.kind->model(builder, prop.variant);
      model = builder.Build();
    }
    const Place place{prop.spot.at, {0, prop.spot.heading, 0}, Vec3{prop.scale}};
    // The distance counts from the prop's edge. One of radius 0.9 at scale 1 qualifies up to 0.9 +
    // 1.2 = 2.1 from the floor, if it is higher than 0.5.
    const bool mayHideBall = model->boundsMax.y * prop.scale > kHidingHeight &&
                             floor.DistanceTo(Flat(place.at)) - prop.kind->radius * prop.scale < kHidingDistance;
    // A merged prop can't turn, smoke, shine or be told apart from its neighbours, so one that
    // needs any of this keeps its own object.
    if (!mayHideBall && !prop.kind->wheel && !prop.kind->smoke && !prop.kind->light) {
      merged.Add(*model, place);
      continue;
    }
    Object& object = landscape.AddChild(std::string(prop.kind->name));
    object.SetLocalPosition(place.at).SetLocalEuler(place.turn).SetLocalScale(place.scale).Add<MeshRenderer>(model);
    if (mayHideBall) object.Add<MeshCollider>(*model);
    AddMovingParts(object, *prop.kind);
  }
  landscape.AddChild("Props").Add<MeshRenderer>(merged.Build());
}

void AddWeather(Object& landscape, const FloorPlan& floor, const CourseTheme& theme) {
  if (!theme.weather) return;
  // A copy, because the box depends on this hole's floor while the theme is shared.
  ParticleSettings settings = *theme.weather;
  settings.box = Raised(floor.extent.Grown(1).Size(), 2);
  landscape.AddChild("Weather").SetLocalPosition(Raised(floor.extent.Center(), 1.1f)).Add<ParticleSystem>(settings);
}

}  // namespace

void AddMovingParts(Object& prop, const PropKind& kind) {
  if (kind.wheel) {
    MeshBuilder builder;
    kind.wheel(builder);
    Object& wheel = prop.AddChild("Wheel").SetLocalPosition(kind.hub);
    wheel.Add<MeshRenderer>(builder.Build(), Material{}, Shadow::kNone);
    wheel.Add<Turning>();
  }
  if (kind.smoke) {
    // The pull is sideways, so the puffs drift along X instead of falling.
    prop.AddChild("Smoke")
        .SetLocalPosition(*kind.smoke)
        .Add<ParticleSystem>(ParticleSettings{.rate = 2,
                                              .spread = 12,
                                              .lifetime = {2.5f, 3.5f},
                                              .speed = {0.25f, 0.35f},
                                              .size = {0.12f, 0.18f},
                                              .gravity = {0.06f, 0, 0},
                                              .colors = {Rgb(0xf2e9ee, 0.7f)},
                                              .endScale = 3,
                                              .shape = ParticleShape::kDisc});
  }
  if (kind.light) {
    // The range is scaled by hand from X alone, which relies on props being scaled evenly: 1.2 at
    // scale 1.5 becomes 1.8.
    const float scale = prop.Scale().x;
    AddFlickeringLight(prop, kind.light->at, kind.light->color, kind.light->range * scale);
  }
}

void BuildLandscape(Object& holeObject, const Hole& hole, const FloorPlan& floor, const CourseTheme& theme) {
  Random random(SeedOf(hole.name));
  Object& landscape = holeObject.AddChild("Landscape");
  landscape.layer = kOutOfBoundsLayer;
  const std::vector<std::vector<Vec2>> shores = Shores(hole, floor, random);
  AddIslands(landscape, shores, theme, random);
  AddProps(landscape, ScatterProps(hole, floor, shores, theme, random), floor);
  AddWeather(landscape, floor, theme);
}

}  // namespace pg
