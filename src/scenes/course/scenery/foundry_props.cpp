/*
 * Builds the meshes of an ironworks setting and lists them in a table that FoundryProps hands out.
 * A model function adds shapes around the origin to the builder it is given, and `variant` picks a
 * color or an arrangement where it is used. The builder carries Sides and Glow over from one call
 * to the next, so a function that reuses another, as Works does with Stack, must set the glow back
 * first. The table adds what the landscape code needs to place and animate a model: radius, smoke,
 * light and wheel.
 */
#include "scenes/course/scenery/props.h"

namespace pg {
namespace {

using namespace props;

constexpr Color kBrick = Rgb(0xb9584a);
constexpr Color kIron = Rgb(0x55566f);
constexpr Color kSteel = Rgb(0x98a2bd);
constexpr Color kCopper = Rgb(0xe08a4a);
constexpr Color kPatina = Rgb(0x45b5a5);
constexpr Color kBasalt = Rgb(0x4c3f5e);
constexpr Color kLava = Rgb(0xff7420);
constexpr Color kHot = Rgb(0xffcf45);

void Stack(MeshBuilder& b, int) {
  b.Box({0.5f, 0.3f, 0.5f}, kIron, {.at = {0, 0.15f, 0}}).Sides(8);
  b.Lathe({{0.22f, 0.3f}, {0.18f, 1.2f}, {0.172f, 1.38f}, {0.165f, 1.55f}, {0.158f, 1.72f}, {0.15f, 1.9f}},
          Paint::Rings(kBrick, kCream));
  b.Cylinder(0.185f, 0.08f, kIron, {.at = {0, 1.9f, 0}});
  // The disc at 1.985 clears the cap, which reaches 1.9 + 0.08 = 1.98 at most. The box is 0.51
  // deep in a base of 0.5, so its glowing ends show at front and back.
  b.Glow(1).Disc(0.13f, kLava, {.at = {0, 1.985f, 0}}).Box({0.18f, 0.12f, 0.51f}, kLava, {.at = {0, 0.13f, 0}});
}

void Tank(MeshBuilder& b, int variant) {
  // The legs lean from 0.36 at the ground to 0.27 at height 0.7. The shell is about 0.32 in radius
  // there, which hides their ends.
  for (int i = 0; i < 4; ++i)
    b.Sides(4).Rod(Round(45 + 90.0f * i, 0.36f), Round(45 + 90.0f * i, 0.27f, 0.7f), 0.03f, kIron);
  const Color shell = Pick(variant, {kCopper, kPatina});
  // A ring is the strip between two neighbouring profile points, counted from 0. Ring 2 lies
  // between heights 0.8 and 0.9.
  b.Sides(10).Lathe({{0, 0.5f}, {0.26f, 0.58f}, {0.38f, 0.8f}, {0.385f, 0.9f}, {0.28f, 1.14f}, {0, 1.25f}},
                    [&](const Face& face) { return face.ring == 2 ? kIron : shell; });
  b.Sides(4).Glow(1).Sphere(0.05f, kRed, {.at = {0, 1.29f, 0}});
}

void Silo(MeshBuilder& b, int variant) {
  const Color shell = Pick(variant, {kSteel, kPatina});
  // The wall is straight; the points at 0.4, 0.46, 0.9 and 0.96 are there to cut out narrow rings
  // that can take the second color.
  b.Sides(9).Lathe({{0.3f, 0}, {0.3f, 0.4f}, {0.3f, 0.46f}, {0.3f, 0.9f}, {0.3f, 0.96f}, {0.3f, 1.2f}},
                   Paint::Rings(shell, kIron));
  b.Cone(0.34f, 0.25f, kCopper, {.at = {0, 1.2f, 0}});
  b.Sides(5).Tube({{0.25f, 1.05f, 0}, {0.38f, 1.03f, 0}, {0.42f, 0.9f, 0}, {0.42f, 0, 0}}, 0.04f, 0.04f, kCopper);
  b.Glow(1).Box({0.09f, 0.26f, 0.6f}, kHot, {.at = {0, 0.68f, 0}});
}

void Columns(MeshBuilder& b, int variant, float radius, float height) {
  for (int i = 0; i < 4; ++i) {
    // Column 0 stands full height in the middle. The others take the height factors 0.3, 0.46 and
    // 0.62, and `variant` moves these round: variant 0 gives columns 1 to 3 the factors 0.46, 0.62
    // and 0.3.
    b.Sides(6).Lathe(
        {{radius, 0}, {radius * 0.9f, height}, {0, height}}, Paint::Capped(Rgb(0x86729a), kBasalt),
        {.at = Round(120.0f * i, i ? radius * 1.5f : 0), .scale = {1, i ? 0.3f + 0.16f * ((i + variant) % 3) : 1, 1}});
  }
}

void Basalt(MeshBuilder& b, int variant) { Columns(b, variant, 0.1f, 0.36f); }

void Spire(MeshBuilder& b, int variant) {
  Columns(b, variant, 0.17f, 1.05f);
  for (int i = 0; i < 3; ++i) {
    // The shards stand at 60, 180 and 300 degrees, in the gaps between the outer columns. Turning
    // each by its own angle makes its tilt of 22 degrees point away from the middle.
    b.Sides(4).Glow(0.9f).Lathe({{0.04f, 0}, {0.06f, 0.26f}, {0, 0.4f}}, Paint::Sides(kLava, Rgb(0xff9d35)),
                                {.at = Round(60 + 120.0f * i, 0.22f), .turn = {22, 60 + 120.0f * i, 0}});
  }
}

void Pipes(MeshBuilder& b, int variant) {
  b.Sides(6).Tube(
      {{-0.2f, 0, 0}, {-0.2f, 0.22f, 0}, {-0.13f, 0.3f, 0}, {0.13f, 0.3f, 0}, {0.2f, 0.22f, 0}, {0.2f, 0, 0}}, 0.05f,
      0.05f, Pick(variant, {kCopper, kPatina}));
  b.Rod({-0.03f, 0.3f, 0}, {0.03f, 0.3f, 0}, 0.068f, kIron).Cylinder(0.065f, 0.02f, kRed, {.at = {0, 0.38f, 0}});
}

void Drums(MeshBuilder& b, int) {
  Cask(b, Rgb(0x4f7fd0), kIron, {.at = {-0.1f, 0, 0}});
  Cask(b, kSteel, kIron, {.at = {0.11f, 0, 0.05f}, .scale = Vec3{0.85f}});
}

void Lamp(MeshBuilder& b, int) {
  b.Sides(4).Lathe({{0.05f, 0}, {0.018f, 0.1f}, {0.014f, 0.6f}}, kInk).Cone(0.09f, 0.07f, kInk, {.at = {0, 0.72f, 0}});
  b.Glow(1).Taper(0.04f, 0.065f, 0.12f, kWindowLight, {.at = {0, 0.6f, 0}});
  // A faint disc stands in for lamplight on the ground, raised a little so that the two surfaces
  // don't coincide.
  b.Sides(10).Glow(0.35f).Disc(0.2f, Rgb(0x9a7379), {.at = {0, 0.012f, 0}});
}

void LavaPool(MeshBuilder& b, int) {
  b.Sides(8).Lathe({{0.34f, 0}, {0.29f, 0.05f}, {0.25f, 0.02f}}, Paint::Mottled(kBasalt));
  // The lava starts at radius 0.26, under the rim's inner slope, which ends at 0.25. That overlap
  // leaves no gap between them.
  b.Glow(1).Lathe({{0.26f, 0.025f}, {0.15f, 0.025f}, {0, 0.03f}}, Paint::Rings(kLava, Rgb(0xffa834)));
}

void Gear(MeshBuilder& b, float radius, Color color, const Place& place) {
  std::vector<Vec2> outline = CircleOutline(radius, 32);
  // Of every four points two stay out and two move in, so 32 points make 8 teeth. Another point
  // count should remain a multiple of 4, or the teeth won't close evenly.
  for (size_t i = 0; i < outline.size(); ++i) outline[i] *= i % 4 < 2 ? 1 : 0.78f;
  b.Extrude(outline, radius * 0.25f, color, place)
      .Extrude(CircleOutline(radius * 0.3f, 6), radius * 0.35f, kIron, place);
}

void Cog(MeshBuilder& b, int variant) {
  Gear(b, 0.24f, Pick(variant, {kCopper, kSteel}), {.at = {0, 0.1f, 0}, .turn = {18, 0, 0}});
}

void Embers(MeshBuilder& b, int variant) {
  b.Glow(1).Rock(0.045f, Paint::Mottled(Pick(variant, {kLava, Rgb(0xffa834)}), 0.2f), {.at = {0, 0.015f, 0}}, variant);
}

void Coal(MeshBuilder& b, int variant) { b.Rock(0.07f, Paint::Mottled(kInk, 0.2f), {.at = {0, 0.02f, 0}}, variant); }
// The profile runs up the outside, across the top and down the inside, which leaves the hole open.
void Nut(MeshBuilder& b, int) { b.Sides(6).Lathe({{0.06f, 0}, {0.06f, 0.04f}, {0.03f, 0.04f}, {0.03f, 0}}, kSteel); }

void Ingots(MeshBuilder& b, int) {
  for (Vec3 at : {Vec3{-0.033f, 0.02f, 0}, {0.033f, 0.02f, 0}, {0, 0.06f, 0}})
    b.Glow(0.3f).Box({0.055f, 0.04f, 0.13f}, kGold, {.at = at});
}

void Furnace(MeshBuilder& b, int) {
  // Half of a side's 45 degrees, so that a flat side rather than a corner faces the front and
  // takes the mouth.
  b.Sides(8).Lathe(
      {{0.75f, 0}, {0.78f, 0.6f}, {0.78f, 0.7f}, {0.4f, 1.4f}, {0.4f, 1.5f}, {0.28f, 2.1f}, {0.34f, 2.2f}, {0, 2.2f}},
      Paint::Rings(kBrick, kIron), {.turn = {0, 22.5f, 0}});
  const std::vector<Vec2> mouth{{-0.22f, 0},   {-0.22f, 0.34f}, {-0.1f, 0.48f},
                                {0.1f, 0.48f}, {0.22f, 0.34f},  {0.22f, 0}};
  b.Extrude(mouth, 0.2f, kIron, {.at = {0, 0, -0.66f}, .scale = {1.3f, 1.2f, 1}});
  // Each smaller layer sits 0.01 further forward than the one round it; at equal depth their faces
  // would coincide.
  b.Glow(1)
      .Extrude(mouth, 0.2f, kLava, {.at = {0, 0, -0.67f}})
      .Extrude(mouth, 0.2f, kHot, {.at = {0, 0, -0.68f}, .scale = {0.6f, 0.6f, 1}});
}

void Works(MeshBuilder& b, int variant) {
  b.Extrude({{-0.75f, 0},
             {-0.75f, 0.85f},
             {-0.25f, 0.6f},
             {-0.25f, 0.85f},
             {0.25f, 0.6f},
             {0.25f, 0.85f},
             {0.75f, 0.6f},
             {0.75f, 0}},
            0.8f, Paint::Capped(kIron, kBrick));
  // At 0.82 deep the boxes pass through the 0.8 building and show as windows on both sides.
  for (int i = 0; i < 6; ++i) b.Glow(1).Box({0.13f, 0.24f, 0.82f}, kWindowLight, {.at = {-0.6f + 0.24f * i, 0.36f, 0}});
  for (float x : {-0.4f, 0.45f}) {
    // Stack leaves the glow at 1, so without Glow(0) the second chimney's brick would shine as
    // well.
    Stack(b.Glow(0).Push({.at = {x, 0, 0.45f}, .scale = Vec3{x < 0 ? 0.65f : 0.8f}}), variant);
    b.Pop();
  }
}

void Crucible(MeshBuilder& b, int) {
  for (float side : {-1.0f, 1.0f})
    b.Extrude({{-0.25f, 0}, {0, 1.1f}, {0.25f, 0}}, 0.07f, kSteel, {.at = {0.45f * side, 0, 0}, .turn = {0, 90, 0}});
  // Axle, pot and melt share this tilted frame. It ends at Pop, so the stream below is given in
  // upright coordinates.
  b.Sides(9).Push({.at = {0, 0.95f, 0}, .turn = {-35, 0, 0}}).Rod({-0.5f, 0, 0}, {0.5f, 0, 0}, 0.04f, kCopper);
  b.Lathe({{0, -0.35f}, {0.26f, -0.32f}, {0.37f, 0.2f}, {0.3f, 0.2f}}, kIron)
      .Glow(1)
      .Disc(0.31f, kHot, {.at = {0, 0.19f, 0}})
      .Pop();
  // The pot's front lip, at height 0.2 and z -0.37 in its own frame, ends up near height 0.9 and z
  // -0.42. The stream crosses it there and falls to the pool at z -0.56.
  b.Sides(5).Tube({{0, 0.97f, -0.33f}, {0, 0.88f, -0.48f}, {0, 0.55f, -0.55f}, {0, 0, -0.56f}}, 0.07f, 0.045f,
                  Paint::Sides(kHot, kLava));
  LavaPool(b.Glow(0).Push({.at = {0, 0, -0.56f}}), 0);
  b.Pop();
}

void Crane(MeshBuilder& b, int) {
  b.Box({0.5f, 0.15f, 0.5f}, kIron, {.at = {0, 0.075f, 0}}).Sides(4);
  for (int i = 0; i < 4; ++i) {
    b.Rod(Round(45 + 90.0f * i, 0.15f), Round(45 + 90.0f * i, 0.15f, 1.8f), 0.022f, kGold);
    // Each brace climbs 0.4 to the next post. The last level runs from 1.4 to 1.8, just where the
    // posts end.
    for (int level = 0; level < 4; ++level)
      b.Rod(Round(45 + 90.0f * i, 0.15f, 0.2f + 0.4f * level), Round(135 + 90.0f * i, 0.15f, 0.6f + 0.4f * level),
            0.013f, kGold);
  }
  b.Box({2, 0.1f, 0.14f}, kGold, {.at = {0.45f, 1.85f, 0}})
      .Box({0.3f, 0.26f, 0.24f}, kIron, {.at = {-0.45f, 1.76f, 0}});
  b.Rod({1.3f, 1.8f, 0}, {1.3f, 1.4f, 0}, 0.01f, kInk)
      .Glow(0.8f)
      .Box({0.5f, 0.08f, 0.1f}, kLava, {.at = {1.3f, 1.37f, 0}});
}

void Gantry(MeshBuilder& b, int) {
  Gate(b, kIron, kGold);
  for (int i = -1; i <= 1; ++i) b.Sides(6).Glow(1).Sphere(0.045f, kWindowLight, {.at = {0.33f * i, 0.96f, 0}});
}

void GearStand(MeshBuilder& b, int) {
  b.Extrude({{-0.45f, 0}, {-0.08f, 1}, {0.08f, 1}, {0.45f, 0}}, 0.2f, kIron, {.at = {0, 0, 0.2f}});
}
// Modelled round the origin because it turns about that point; the table's `hub` lifts it to 0.9,
// in front of the stand.
void GreatGear(MeshBuilder& b) { Gear(b, 0.75f, kCopper, {}); }

// Designated fields must keep the order in which PropKind declares them. Smoke and light positions
// follow the models by hand: the right chimney of "works" is Stack at scale 0.8, so its smoke
// starts at 2 * 0.8 = 1.6. Change both together.
constexpr PropKind kProps[] = {
    {"tank", Tank, 0.42f},
    {"silo", Silo, 0.45f},
    {"spire", Spire, 0.42f},
    {"basalt", Basalt, 0.25f},
    {"pipes", Pipes, 0.26f},
    {"drums", Drums, 0.22f},
    {.name = "lamp", .model = Lamp, .radius = 0.2f, .light = PropLight{{0, 0.62f, 0}, Rgb(0xffc35c), 1.2f}},
    {"lavaPool", LavaPool, 0.35f},
    {"cog", Cog, 0.25f},
    {"embers", Embers, 0.06f},
    {"coal", Coal, 0.08f},
    {"nut", Nut, 0.07f},
    {"ingots", Ingots, 0.09f},
    {.name = "crucible", .model = Crucible, .radius = 0.8f, .light = PropLight{{0, 1.2f, -0.1f}, kHot, 1.3f}},
    {"crane", Crane, 0.45f},
    {"gantry", Gantry, 0.7f},
    {.name = "stack", .model = Stack, .radius = 0.36f, .smoke = Vec3{0, 2, 0}},
    {.name = "furnace",
     .model = Furnace,
     .radius = 0.9f,
     .smoke = Vec3{0, 2.2f, 0},
     .light = PropLight{{0, 0.3f, -0.95f}, kLava, 1.8f}},
    {.name = "works", .model = Works, .radius = 0.95f, .smoke = Vec3{0.45f, 1.6f, 0.45f}},
    {.name = "greatGear", .model = GearStand, .radius = 0.75f, .wheel = GreatGear, .hub = {0, 0.9f, 0}},
};

}  // namespace

std::span<const PropKind> FoundryProps() { return kProps; }

}  // namespace pg
