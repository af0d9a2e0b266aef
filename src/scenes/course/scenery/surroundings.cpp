/*
 * Builds what lies round the holes of a course: the light, a sea if the theme has one, and clouds
 * and far islands strewn over a jittered grid. A few random meshes are made first and then shared
 * by many objects, which differ in height, heading and scale. Models and placements draw from one
 * generator seeded from the course, so an extra draw anywhere shifts everything after it.
 */
#include "scenes/course/scenery/surroundings.h"

#include "engine/core/random.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/obstacles/player_items.h"
#include "scenes/course/course_scene.h"
#include "scenes/course/plane_geometry.h"
#include "scenes/course/scenery/island.h"
#include "scenes/course/scenery/props.h"

namespace pg {
namespace {

constexpr int kShapes = 4;         // Different clouds, and different far islands.
constexpr Vec2 kHoleMiddle{0, 4};  // Roughly, from its origin.
constexpr float kSeaRadius = 160;

// Strews things over a grid, so that there is something to see in every direction, but keeps them off the holes.
template <class PlaceOne>
void StrewAround(const Course& course, float spacing, float clearance, Random& random, PlaceOne place) {
  Extent extent;
  for (const Hole& hole : course.holes) extent.Include(Flat(hole.origin) + kHoleMiddle);
  extent = extent.Grown(34);
  for (float x = extent.min.x; x <= extent.max.x; x += spacing) {
    for (float z = extent.min.y; z <= extent.max.y; z += spacing) {
      // The jitter is at most 0.35 of the spacing each way, so neighbours in a row stay at least
      // 0.3 of it apart: 3.9 for a spacing of 13.
      const Vec2 at = Vec2{x, z} + Vec2{random.Float(-0.35f, 0.35f), random.Float(-0.35f, 0.35f)} * spacing;
      const auto near = [&](const Hole& hole) {
        return glm::distance(at, Flat(hole.origin) + kHoleMiddle) < clearance;
      };
      // The test uses the jittered spot, as a grid point outside the clearance may have moved into
      // it.
      if (std::none_of(course.holes.begin(), course.holes.end(), near)) place(at);
    }
  }
}

}  // namespace

MeshPtr CloudModel(const CourseTheme& theme, Random& random) {
  MeshBuilder builder;
  builder.Sides(9).Glow(0.72f);
  for (float x : {0.0f, -0.95f, 1.0f, -1.65f, 1.7f}) {
    // Puffs shrink away from the middle: at 1.7 the factor is 0.49, before the random part.
    const float radius = random.Float(0.85f, 1.15f) * (1 - 0.3f * std::abs(x));
    builder.Lathe({{0, -0.3f}, {0.8f, -0.25f}, {1, 0.15f}, {0.85f, 0.6f}, {0.45f, 0.92f}, {0, 1}}, theme.cloud,
                  {.at = {x, 0, random.Float(-0.3f, 0.3f)}, .turn = {0, 50 * x, 0}, .scale = Vec3{radius}});
  }
  return builder.Build();
}

MeshPtr FarIslandModel(const CourseTheme& theme, int variant, Random& random) {
  MeshBuilder builder;
  const std::vector<Vec2> shore = Shoreline(CircleOutline(1.7f, 24), 1, random);
  // Top and base take the same shore, so that their edges meet.
  AddIslandTop(builder, shore, theme);
  AddIslandBase(builder, shore, theme, random);
  const auto plant = [&](std::string_view name, Vec3 at, float scale) {
    FindProp(name)->model(builder.Push({.at = at, .scale = Vec3{scale}}), variant);
    // A model may leave its glow switched on, so it is cleared before the next one is planted.
    builder.Pop().Glow(0);
  };
  plant(theme.horizon, {0, kGroundLevel, 0}, 1.3f);
  for (int i = 0; i < 3; ++i)
    plant(random.Pick(theme.tall), props::Round(100.0f * i, 1.2f, kGroundLevel), theme.farTreeScale);
  return builder.Build();
}

void AddSea(Object& parent) {
  MeshBuilder builder;
  // The rings lie at 160, 80 and 40 from the middle, so the faces get smaller near the course.
  builder.Sides(16).Lathe({{kSeaRadius, 0}, {kSeaRadius / 2, 0}, {kSeaRadius / 4, 0}, {0, 0}}, Rgb(0x22b4e0));
  parent.AddChild("Sea")
      .SetLocalPosition({0, kSeaLevel, 0})
      .Add<MeshRenderer>(builder.Build(), Material{.shading = Shading::kWater}, Shadow::kNone);
}

void BuildSurroundings(Object& root, const Course& course) {
  const CourseTheme& theme = ThemeOf(course.setting);
  root.Add<Environment>(theme.atmosphere);
  Object& sun = root.AddChild("Sun").SetLocalEuler(theme.sunAngles);
  sun.tag = "MainLight";
  sun.Add<Light>().color = theme.sunColor;
  sun.Add<LightChangeIntensity>();
  if (theme.sea) AddSea(root);

  // The length of the name plus the par is the seed: 9 characters and a par of 24 give 33.
  Random random(course.name.size() + static_cast<uint64_t>(course.Par()));
  std::vector<MeshPtr> clouds, islands;
  for (int i = 0; i < kShapes; ++i) {
    clouds.push_back(CloudModel(theme, random));
    islands.push_back(FarIslandModel(theme, i, random));
  }
  const auto add = [&](const char* name, const MeshPtr& mesh, Vec3 at, float heading, float scale) {
    Object& object = root.AddChild(name).SetLocalPosition(at).SetLocalEuler({0, heading, 0}).SetLocalScale(scale);
    object.Add<MeshRenderer>(mesh, Material{}, Shadow::kNone);
  };
  StrewAround(course, 13, 13, random, [&](Vec2 at) {
    // Without a sea, some clouds float below the course. With one, the test stops early and draws
    // no number.
    const bool below = !theme.sea && random.Int(0, 5) < 2;
    const float height = below ? random.Float(-9, -3) : random.Float(3, 7.5f);
    const float heading = random.Float(-40, 40);
    add("Cloud", random.Pick(clouds), Raised(at, height), heading, random.Float(0.9f, 1.7f));
  });
  StrewAround(course, 19, 16, random, [&](Vec2 at) {
    const float scale = random.Float(1.1f, 2.1f), heading = random.Float(-60, 60);
    // Scaling moves an island's own waterline, and this height puts it back: at scale 2 the island
    // rises by 0.26, and 0.26 - 2 * 0.26 is the sea level of -0.26 again.
    const float height = theme.sea ? kSeaLevel * (1 - scale) : random.Float(-3, 3);
    add("Far Island", random.Pick(islands), Raised(at, height), heading, scale);
  });
}

}  // namespace pg
