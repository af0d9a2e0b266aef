/*
 * Builds the props of the snowy setting, each by a function that adds simple shapes to a mesh
 * builder round the prop's own origin, with the ground at height 0. The table at the end ties a
 * name to its model and to the radius that scattering uses to space props. Builder settings such
 * as the number of sides and the glow carry over from one call to the next, so the order of calls
 * within a model matters.
 */
#include "scenes/course/scenery/props.h"

namespace pg {
namespace {

using namespace props;

constexpr Color kSnow = Rgb(0xf6faff);
constexpr Color kIce = Rgb(0x8fe0fa);
constexpr Color kSlate = Rgb(0x7d8db5);
constexpr Color kCarrot = Rgb(0xff8a24);

void Fir(MeshBuilder& b, int variant) {
  Conifer(b, Pick(variant, {Rgb(0x1f8a70), Rgb(0x23797a), Rgb(0x2c9a68)}), kSnow);
}

// A fir at 0.36 of its size. The pop must follow, or whatever is built next would be shrunk too.
void Sapling(MeshBuilder& b, int variant) {
  Fir(b.Push({.scale = Vec3{0.36f}}), variant);
  b.Pop();
}

void SnowyRock(MeshBuilder& b, int variant) { Boulders(b, Paint::Capped(kSnow, kSlate, 0.6f), variant); }

void Drift(MeshBuilder& b, int variant) { b.Rock(0.3f, kSnow, {.scale = {1.1f, 0.5f, 0.85f}}, variant, 0.1f); }

void Snowballs(MeshBuilder& b, int variant) { b.Rock(0.055f, kSnow, {.at = {0, 0.035f, 0}}, variant, 0.03f); }

// The profile starts at -0.03, below the ground, so that a tilted crystal shows no gap at its
// foot. The glow is put back to 0 for the shapes that follow.
void Crystal(MeshBuilder& b, int variant, const Place& place) {
  const Color color = Pick(variant, {kIce, Rgb(0xb9a8ff), Rgb(0x6fcdf7)});
  b.Sides(5)
      .Glow(0.3f)
      .Lathe({{0.05f, -0.03f}, {0.075f, 0.36f}, {0, 0.5f}}, Paint::Mottled(color, 0.12f), place)
      .Glow(0);
}

void Shard(MeshBuilder& b, int variant) { Crystal(b, variant, {.turn = {14, 0, 0}, .scale = Vec3{0.42f}}); }

// One upright crystal with three leaning ones round it, scaled 0.55, 0.65 and 0.75. They share the
// variant and so the colour.
void Crystals(MeshBuilder& b, int variant) {
  Crystal(b, variant, {});
  for (int i = 0; i < 3; ++i) {
    Crystal(b, variant, {.at = Round(120.0f * i, 0.07f), .turn = {28, 120.0f * i, 0}, .scale = Vec3{0.55f + 0.1f * i}});
  }
}

void Holly(MeshBuilder& b, int variant) {
  b.Rock(0.07f, Paint::Capped(kSnow, Rgb(0x1f8a70), 0.85f), {.at = {0, 0.04f, 0}}, variant);
  for (int i = 0; i < 2; ++i) b.Sides(4).Sphere(0.02f, kRed, {.at = Round(140.0f * i, 0.06f, 0.07f)});
}

void Gift(MeshBuilder& b, int variant) {
  b.Push({.at = {0, 0.05f, 0}}).Box(Vec3{0.1f}, Pick(variant, {kRed, Rgb(0x8447e6), Rgb(0x35b23c)}));
  // The ribbons stand out from the box by 0.0025 on its sides. The second is a little taller,
  // 0.107 against 0.105, so their tops do not lie in one plane where they cross.
  b.Box({0.105f, 0.105f, 0.022f}, kGold).Box({0.022f, 0.107f, 0.105f}, kGold).Pop();
}

void CandyCane(MeshBuilder& b, int) {
  std::vector<Vec3> path;
  for (int i = 0; i < 6; ++i) path.push_back({0, 0.1f * i, 0});
  // The hook is an arc of radius 0.09 round (0.09, 0.5), in steps of 0.7 radians up to 3.5, a
  // little over half a turn. It starts at 1 because step 0 would repeat the last point of the
  // stick, (0, 0.5).
  for (int i = 1; i <= 5; ++i)
    path.push_back({0.09f - 0.09f * std::cos(0.7f * i), 0.5f + 0.09f * std::sin(0.7f * i), 0});
  b.Sides(5).Tube(path, 0.028f, 0.028f, Paint::Rings(kRed, kSnow));
}

void Snowman(MeshBuilder& b, int) {
  b.Sides(10)
      .Sphere(0.25f, kSnow, {.at = {0, 0.19f, 0}})
      .Sphere(0.185f, kSnow, {.at = {0, 0.52f, 0}})
      .Sphere(0.135f, kSnow, {.at = {0, 0.78f, 0}});
  b.Sides(8)
      .Torus(0.115f, 0.035f, kRed, {.at = {0, 0.67f, 0}})
      .Box({0.06f, 0.18f, 0.02f}, kRed, {.at = {0.08f, 0.58f, -0.17f}});
  // The hat in one profile: out under the brim, up its edge, in to the crown, up and back to the
  // middle.
  b.Lathe({{0, 0.87f}, {0.16f, 0.87f}, {0.16f, 0.89f}, {0.095f, 0.89f}, {0.105f, 1.05f}, {0, 1.05f}}, kInk);
  // The last call sets four sides for the small spheres of the loop below.
  b.Sides(5).Cone(0.028f, 0.15f, kCarrot, {.at = {0, 0.78f, -0.12f}, .turn = {-90, 0, 0}}).Sides(4);
  for (float side : {-1.0f, 1.0f}) {
    // The same sign places the eyes left and right but the buttons one above the other, at 0.56
    // and 0.48.
    b.Sphere(0.02f, kInk, {.at = {0.05f * side, 0.825f, -0.112f}})
        .Sphere(0.022f, kInk, {.at = {0, 0.52f + 0.04f * side, -0.178f}});
    b.Rod({0.15f * side, 0.55f, 0}, {0.42f * side, 0.72f, 0}, 0.014f, kBark);
  }
}

void Penguin(MeshBuilder& b, int) {
  b.Sides(8).Lathe({{0.07f, 0}, {0.11f, 0.08f}, {0.095f, 0.2f}, {0.07f, 0.3f}, {0, 0.345f}}, kInk);
  // The belly is a white sphere pushed forward until it pokes out of the dark body.
  b.Sphere(0.08f, kSnow, {.at = {0, 0.13f, -0.05f}, .scale = {1, 1.4f, 0.85f}});
  b.Sides(4).Cone(0.022f, 0.06f, kCarrot, {.at = {0, 0.255f, -0.07f}, .turn = {-90, 0, 0}});
  for (float side : {-1.0f, 1.0f}) {
    b.Sphere(0.015f, kSnow, {.at = {0.033f * side, 0.285f, -0.062f}})
        .Box({0.05f, 0.02f, 0.08f}, kCarrot, {.at = {0.045f * side, 0.01f, -0.08f}});
    b.Box({0.02f, 0.15f, 0.06f}, kInk, {.at = {0.12f * side, 0.15f, 0}, .turn = {0, 0, 22 * side}});
  }
}

void Igloo(MeshBuilder& b, int) {
  // Odd sums of ring and side get snow and even ones pale blue, which makes a chequered wall.
  const auto blocks = [](const Face& face) { return (face.ring + face.side) % 2 ? kSnow : Rgb(0xcfe6fb); };
  b.Sides(14)
      .Dome(0.62f, blocks)
      .Sides(10)
      .Cylinder(0.28f, 0.4f, blocks, {.at = {0, 0.04f, -0.78f}, .turn = {90, 0, 0}});
  // A dark disc 0.005 in front of the tunnel's end passes for the opening, so no hole has to be
  // cut.
  b.Disc(0.2f, Rgb(0x34508f), {.at = {0, 0.04f, -0.785f}, .turn = {-90, 0, 0}});
}

void Cabin(MeshBuilder& b, int) { House(b, Rgb(0xc2483f), kSnow, Rgb(0x6b4229)); }

void IceGate(MeshBuilder& b, int) {
  Gate(b.Glow(0.2f), Paint::Mottled(kIce), kSnow);
  // Cones turned upside down hang from height 1, long at even steps and short at odd ones. For a
  // negative odd step the remainder is -1, which still counts as true.
  for (int i = -4; i <= 4; ++i)
    b.Sides(4).Cone(0.03f, i % 2 ? 0.1f : 0.17f, kIce, {.at = {0.11f * i, 1, 0}, .turn = {180, 0, 0}});
}

void FestiveTree(MeshBuilder& b, int) {
  Conifer(b, Rgb(0x1f9159));
  // The glow is set after the tree, so the tree stays unlit, and it lasts for the baubles below.
  b.Glow(0.7f).Extrude(StarOutline(5, 0.15f, 0.065f), 0.04f, kGold, {.at = {0, 1.8f, 0}}).Sides(5);
  for (int i = 0; i < 20; ++i) {
    const int tier = i % 4;
    // Baubles climb four tiers while they turn by 77 degrees. Number 7 is on tier 3, at 179
    // degrees, 0.185 from the trunk and 1.27 high.
    b.Sphere(0.042f, Pick(i, {kRed, kGold, kIce}),
             {.at = Round(77.0f * i, 0.47f - 0.095f * tier, 0.31f + 0.32f * tier)});
  }
}

void Peak(MeshBuilder& b, int variant) {
  // The snow line depends on which way a face looks: it is at 0.3 towards positive x and at 0.8 on
  // the far side.
  const auto paint = [](const Face& face) { return face.center.y + 0.25f * face.normal.x > 0.55f ? kSnow : kSlate; };
  for (int i = 0; i < 3; ++i) {
    b.Sides(5 + (variant + i) % 3)
        .Lathe({{0.7f, 0}, {0.42f, 0.42f}, {0.25f, 0.8f}, {0, 1.25f}}, paint,
               {.at = Round(150.0f * i, i ? 0.5f : 0), .turn = {0, 40.0f * i, 0}, .scale = Vec3{1 - 0.24f * i}});
  }
}

void Floe(MeshBuilder& b, int variant) { b.Sides(5 + variant % 2).Cylinder(0.24f, 0.06f, Paint::Capped(kSnow, kIce)); }

// Each row gives name, model and radius. Names have to match those in the theme's lists, and the
// radius should follow when a model changes size.
constexpr PropKind kProps[] = {
    {"floe", Floe, 0.24f},
    {"fir", Fir, 0.45f},
    {"sapling", Sapling, 0.2f},
    {"snowyRock", SnowyRock, 0.28f},
    {"drift", Drift, 0.3f},
    {"snowballs", Snowballs, 0.07f},
    {"shard", Shard, 0.06f},
    {"crystals", Crystals, 0.2f},
    {"holly", Holly, 0.08f},
    {"gift", Gift, 0.08f},
    {"candyCane", CandyCane, 0.18f},
    {"snowman", Snowman, 0.35f},
    {"penguin", Penguin, 0.15f},
    {"igloo", Igloo, 0.85f},
    {"iceGate", IceGate, 0.7f},
    {"festiveTree", FestiveTree, 0.55f},
    {"peak", Peak, 0.9f},
    {.name = "cabin", .model = Cabin, .radius = 0.8f, .smoke = Vec3{0.25f, 1.27f, 0.15f}},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const PropKind> SnowProps() { return kProps; }

}  // namespace pg
