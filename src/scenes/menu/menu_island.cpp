/*
 * Builds the scenery behind the main menu, then the sky, sun and camera that show it.
 * BuildMenuIsland hangs land, plants, distance and cup under the given root and hands back an
 * enlarged place for the ball; AddMenuCamera makes objects of its own and hands back the rig. One
 * random sequence runs through the land and then the distance, so the order of those steps is part
 * of the look.
 */
#include "scenes/menu/menu_island.h"

#include "engine/animation/tween.h"
#include "engine/camera/camera.h"
#include "engine/core/random.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/course/cup.h"
#include "scenes/course/scenery/island.h"
#include "scenes/course/scenery/landscape.h"
#include "scenes/course/scenery/props.h"
#include "scenes/course/scenery/surroundings.h"

namespace pg {
namespace {

// The ball stands at the origin, on ground at height 0.
constexpr float kBallScale = 8;
constexpr float kBallRadius = 0.04f * kBallScale;
constexpr Vec2 kIslandMiddle{0, 0.95f};
constexpr Vec2 kIslandRadii{2.15f, 2.4f};

// `at` holds x and z: Plant turns {-1.5, 1.9} into the position {-1.5, 0, 1.9}.
struct Planting {
  std::string_view prop;
  Vec2 at;
  float scale;
  int variant = 0;
};

constexpr Planting kPlantings[] = {
    {"pine", {-1.5f, 1.9f}, 1.05f},     {"pine", {0.85f, 2.8f}, 0.85f, 2},    {"blossom", {-1.8f, 1.0f}, 0.8f},
    {"mill", {-0.68f, 2.85f}, 0.6f},    {"oak", {1.6f, 2.1f}, 0.8f, 1},       {"bush", {1.3f, 1.55f}, 0.9f},
    {"berries", {1.7f, 0.6f}, 1.1f},    {"toadstool", {-1.0f, 0.25f}, 0.8f},  {"mushrooms", {-0.82f, 0.05f}, 1.1f, 1},
    {"rock", {-1.4f, -0.3f}, 0.7f},     {"flowers", {0.95f, -0.6f}, 0.9f, 1}, {"flowers", {-0.8f, -0.85f}, 0.9f, 2},
    {"flowers", {1.15f, -0.25f}, 0.9f}, {"flowers", {-0.75f, 1.5f}, 1, 4},    {"grass", {-1.0f, -0.65f}, 1},
    {"grass", {0.72f, -0.95f}, 1, 1},   {"grass", {0.35f, 2.4f}, 1.2f},       {"pebbles", {1.2f, -0.6f}, 1.2f},
};

// Lets a far object drift to and fro.
class Drift : public Component {
 public:
  Drift(Vec3 way, float seconds) : way(way), seconds(seconds) {}

 private:
  // The given place is one end of the path, not its middle: a cloud at x = 5 with a way of 1.4
  // runs between 5 and 6.4.
  void OnStart() override {
    TweenMoveLocal(Owner(), Owner().LocalPosition() + way, seconds).Eased(Ease::InOutSine).PingPong();
  }

  Vec3 way;
  float seconds;
};

MeshPtr LandModel(const CourseTheme& theme, Random& random) {
  std::vector<Vec2> outline = CircleOutline(1, 28);
  for (Vec2& corner : outline) corner = kIslandMiddle + corner * kIslandRadii;
  const std::vector<Vec2> shore = Shoreline(outline, 0.55f, random);
  MeshBuilder land;
  constexpr float kFlattening = 0.6f;  // Leaves sky behind the buttons.
  // A point at kGroundLevel lands at 0.6 * kGroundLevel - 0.6 * kGroundLevel = 0, so the flattened
  // land still has its surface where the props stand. Pop ends this before the green, whose
  // heights are final.
  land.Push({.at = {0, -kGroundLevel * kFlattening, 0}, .scale = {1, kFlattening, 1}});
  AddIslandTop(land, shore, theme);
  AddIslandBase(land, shore, theme, random);
  land.Pop().Sides(28);

  // A green, mown in rings round the ball.
  const TwoTone& turf = theme.floors.front();
  // Each ring starts where the last one ended: ring 1 runs from 0.25 to 0.5. The lift of 0.004
  // keeps the turf from flickering against the ground.
  for (int ring = 0; ring < 4; ++ring) {
    const Place place{.at = {0.15f, 0.004f, 0.25f}, .scale = {1, 1, 1.2f}};
    land.Disc(0.25f * (ring + 1), ring % 2 ? turf.dark : turf.light, place, 0.25f * ring);
  }
  return land.Build();
}

void Plant(Object& root, const Planting& planting) {
  // The result is used unchecked, so each name in kPlantings must be one that FindProp knows.
  const PropKind& kind = *FindProp(planting.prop);
  MeshBuilder builder;
  kind.model(builder, planting.variant);
  Object& prop = root.AddChild(std::string(kind.name));
  prop.SetLocalPosition({planting.at.x, 0, planting.at.y})
      .SetLocalScale(planting.scale)
      .Add<MeshRenderer>(builder.Build());
  AddMovingParts(prop, kind);
}

void AddDistance(Object& root, const CourseTheme& theme, Random& random) {
  const auto add = [&](const char* name, MeshPtr mesh, Vec4 placeAndScale, Vec3 drift) {
    Object& object = root.AddChild(name).SetLocalPosition(placeAndScale).SetLocalScale(placeAndScale.w);
    object.Add<MeshRenderer>(std::move(mesh), Material{}, Shadow::kNone);
    // Durations between 9 and 16 seconds keep the objects from moving in step.
    object.Add<Drift>(drift, random.Float(9, 16));
  };
  for (const Vec4 cloud :
       {Vec4{-3.2f, 2.2f, 22, 1}, Vec4{5, 3, 26, 1.1f}, Vec4{-4.5f, -7, 9, 1.2f}, Vec4{3.4f, -9, 8, 1.3f},
        Vec4{-14, -1, 20, 1.6f}, Vec4{13, 1, 18, 1.4f}, Vec4{10, -7, 9, 1.5f}}) {
    add("Cloud", CloudModel(theme, random), cloud, {1.4f, 0, 0});
  }
  int variant = 0;
  for (const Vec4 island : {Vec4{1.3f, 0.3f, 32, 0.7f}, Vec4{-8.5f, -2.5f, 11, 1}, Vec4{9, -3, 13, 1.1f}}) {
    add("Far Island", FarIslandModel(theme, variant++, random), island, {0, 0.35f, 0});
  }
}

}  // namespace

Object& BuildMenuIsland(Object& root) {
  const CourseTheme& theme = ThemeOf(Setting::kWoods);
  // The fixed seed gives the same island each time; an added or dropped draw changes what is made
  // after it.
  Random random(7);
  root.AddChild("Island").Add<MeshRenderer>(LandModel(theme, random));
  for (const Planting& planting : kPlantings) Plant(root, planting);
  AddDistance(root, theme, random);

  // Lies 0.004 above the green, which itself lies 0.004 above the ground, so neither layer hides
  // the next.
  Object& cup = root.AddChild("Cup").SetLocalPosition({0.56f, 0.008f, -0.5f}).SetLocalScale(0.85f);
  cup.Add<MeshRenderer>(MeshBuilder().Sides(16).Disc(0.072f, Rgb(0x16264d)).Build());
  AddFlagpole(cup, theme);

  Object& ballPlace = root.AddChild("Ball Place");
  // Raised by the scaled radius, 0.04 * 8 = 0.32, so that a ball of true size put in here touches
  // the ground.
  return ballPlace.SetLocalPosition({0, kBallRadius, 0}).SetLocalEuler({0, 205, 0}).SetLocalScale(kBallScale);
}

Object& AddMenuCamera() {
  // Fog starts beyond the island, whose far shore is roughly 3.35 + 5.1 = 8.5 from the camera, so
  // that only the distance fades.
  NewObject("Sky").Add<Environment>(Atmosphere{.skyTop = Rgb(0x2f8df0),
                                               .skyHorizon = Rgb(0x55acf7),
                                               .skyBottom = Rgb(0xc4e8ff),
                                               .fogStart = 16,
                                               .fogEnd = 90,
                                               .shadowRange = 7});
  NewObject("Sun").SetEuler({48, 42, 0}).Add<Light>();
  Object& rig = NewObject("Camera Rig");
  rig.AddChild("Camera").SetLocalPosition({0, 1.62f, -5.1f}).SetLocalEuler({18.5f, 0, 0}).Add<Camera>().fieldOfView =
      50;
  return rig;
}

}  // namespace pg
