/*
 * Builds the props of the woodland setting, each from simple shapes round its own origin, and
 * lists them in a table with the radius that scattering keeps free. Some models are made out of
 * others: berries sit on a bush, and the mushroom house is an enlarged toadstool with walls. The
 * variant picks colours and shapes the rocks, so one function yields several looks. Sides and glow
 * stay set on the builder until changed, which is why some calls end by setting them for the next
 * shape.
 */
#include "scenes/course/scenery/props.h"

namespace pg {
namespace {

using namespace props;

constexpr Color kLeaf = Rgb(0x4fba4a);

void Pine(MeshBuilder& b, int variant) { Conifer(b, Pick(variant, {Rgb(0x27a052), Rgb(0x1f9159), Rgb(0x38ac48)})); }

// The trunk ends at 0.8, inside the large crown, whose underside is at about 0.67. Three smaller
// clumps at 120 degrees get variants of their own, so that they do not look alike.
void LeafyTree(MeshBuilder& b, Color leaves, int variant) {
  b.Sides(5).Lathe({{0.14f, 0}, {0.08f, 0.16f}, {0.065f, 0.8f}}, kBark);
  b.Rock(0.46f, Paint::Mottled(leaves), {.at = {0, 1.08f, 0}, .scale = {1, 0.9f, 1}}, variant, 0.09f, 1);
  for (int i = 0; i < 3; ++i) {
    b.Rock(0.3f, Paint::Mottled(leaves), {.at = Round(120.0f * i, 0.32f, 0.8f + 0.07f * i)}, variant + i, 0.1f);
  }
}

void Oak(MeshBuilder& b, int variant) { LeafyTree(b, Pick(variant, {kLeaf, Rgb(0x6fca45), Rgb(0x45b358)}), variant); }
void Blossom(MeshBuilder& b, int variant) { LeafyTree(b, Pick(variant, {Rgb(0xffa9c9), Rgb(0xffab3d)}), variant); }

void Birch(MeshBuilder& b, int variant) {
  // The colours alternate from ring to ring. The two short rings, from 0.2 to 0.24 and from 0.45
  // to 0.48, become the dark bands on the pale bark.
  b.Sides(5).Lathe({{0.06f, 0}, {0.055f, 0.2f}, {0.055f, 0.24f}, {0.05f, 0.45f}, {0.05f, 0.48f}, {0.04f, 0.9f}},
                   Paint::Rings(kCream, kInk));
  b.Rock(0.32f, Paint::Mottled(Rgb(0xb2dd48)), {.at = {0, 1.15f, 0}, .scale = {1, 1.65f, 1}}, variant, 0.1f, 1);
}

// The three clumps share one paint and so read as one plant, while each has its own shape.
void Bush(MeshBuilder& b, int variant) {
  const Paint leaves = Paint::Mottled(Pick(variant, {Rgb(0x3dab4c), Rgb(0x58bd45)}));
  b.Rock(0.2f, leaves, {.at = {0, 0.12f, 0}}, variant, 0.1f);
  b.Rock(0.14f, leaves, {.at = {0.18f, 0.07f, 0.03f}}, variant + 1, 0.1f);
  b.Rock(0.12f, leaves, {.at = {-0.15f, 0.06f, -0.08f}}, variant + 2, 0.1f);
}

void Berries(MeshBuilder& b, int variant) {
  Bush(b, variant);
  // The berries wind upwards and inwards: from 0.17 out and 0.17 high to 0.1 out and 0.28 high.
  for (int i = 0; i < 6; ++i)
    b.Sides(4).Sphere(0.03f, kRed, {.at = Round(67.0f * i, 0.17f - 0.014f * i, 0.17f + 0.022f * i)});
}

void Rock(MeshBuilder& b, int variant) { Boulders(b, Paint::Mottled(kStone), variant); }

void Pebbles(MeshBuilder& b, int variant) {
  b.Rock(0.055f, Paint::Mottled(Rgb(0xc3c6cf)), {.at = {0, 0.01f, 0}, .scale = {1.2f, 0.7f, 1}}, variant);
}

void Toadstool(MeshBuilder& b, int variant) {
  // Seven sides are for the stem, and the ten set at the end are for the cap.
  b.Sides(7).Lathe({{0.08f, 0}, {0.055f, 0.12f}, {0.06f, 0.28f}}, kCream).Sides(10);
  // Red is listed twice, so it comes up for twice as many variants as either other colour.
  const Color cap = Pick(variant, {kRed, kRed, Rgb(0x9a62ee), Rgb(0xff9a2e)});
  // Ring 0 is the underside of the cap and takes the colour of the stem.
  b.Lathe({{0, 0.27f}, {0.22f, 0.25f}, {0.19f, 0.34f}, {0.1f, 0.41f}, {0, 0.425f}},
          [&](const Face& face) { return face.ring == 0 ? kCream : cap; });
  for (int i = 0; i < 5; ++i) {
    // A cap of ten sides has a face every 36 degrees, and 18 is the middle of one. The spots lie
    // flat on these faces: the tilts of 39 and 72 degrees match the slopes of the upper and lower
    // rings, so they must change along with the cap's profile.
    const float angle = 18 + 72.0f * i;
    b.Sides(6).Disc(0.032f, kCream, {.at = Round(angle, 0.14f, 0.379f), .turn = {39, angle, 0}});
    b.Disc(0.024f, kCream, {.at = Round(angle + 36, 0.198f, 0.296f), .turn = {72, angle + 36, 0}});
  }
}

void Mushrooms(MeshBuilder& b, int variant) {
  for (int i = 0; i < 2; ++i) {
    // The second mushroom is 0.65 the size of the first.
    b.Push({.at = Round(150.0f * i, 0.05f), .scale = Vec3{1 - 0.35f * i}});
    b.Sides(4).Lathe({{0.02f, 0}, {0.016f, 0.1f}}, kCream);
    b.Sides(6).Lathe({{0.06f, 0.09f}, {0.04f, 0.13f}, {0, 0.145f}}, Pick(variant, {kRed, Rgb(0xff9a2e)})).Pop();
  }
}

void Stump(MeshBuilder& b, int) {
  // Ring 3 is the inner part of the flat top and shows the cut wood. Ring 2, from 0.115 to 0.09,
  // leaves a rim of bark round it.
  b.Sides(7).Lathe({{0.18f, 0}, {0.125f, 0.06f}, {0.115f, 0.2f}, {0.09f, 0.2f}, {0, 0.2f}},
                   [](const Face& face) { return face.ring == 3 ? Rgb(0xf0cd92) : kBark; });
}

void Log(MeshBuilder& b, int) {
  // Ring 1 is the long side, and the other rings are the sawn ends. The turn lays the log along z,
  // from -0.25 to 0.25.
  b.Sides(7).Cylinder(0.08f, 0.5f, [](const Face& face) { return face.ring == 1 ? kBark : Rgb(0xf0cd92); },
                      {.at = {0, 0.07f, -0.25f}, .turn = {90, 0, 0}});
}

void Grass(MeshBuilder& b, int variant) {
  // Each blade is a thin spike that leans outwards by 16 degrees, and they grow from 0.13 to 0.205
  // long.
  for (int i = 0; i < 4; ++i) {
    b.Sides(3).Lathe({{0.02f, 0}, {0, 0.13f + 0.025f * i}}, Pick(variant, {kLeaf, Rgb(0x3da84a)}),
                     {.at = Round(90.0f * i, 0.025f), .turn = {16, 90.0f * i, 0}});
  }
}

void Flowers(MeshBuilder& b, int variant) {
  const Color petals = Pick(variant, {Rgb(0xffffff), Rgb(0xff7fb0), Rgb(0xffdd45), Rgb(0xa583ff), Rgb(0xff6a55)});
  for (int i = 0; i < 2; ++i) {
    const float height = 0.22f - 0.06f * i;
    // Stem and head lean together, because both are built inside this push.
    b.Push({.at = Round(170.0f * i, 0.05f), .turn = {14, 170.0f * i, 0}});
    b.Sides(3).Lathe({{0.009f, 0}, {0.005f, height}}, kLeaf);
    b.Sides(5).Lathe({{0, -0.025f}, {0.05f, 0.01f}, {0.02f, 0.005f}, {0, 0.02f}},
                     [&](const Face& face) { return face.ring == 2 ? kGold : petals; }, {.at = {0, height, 0}});
    b.Pop();
  }
}

void Hill(MeshBuilder& b, int variant) {
  // The centre is just below the ground, so half of the flattened rock is buried and a dome about
  // 0.46 high remains.
  b.Rock(1, Paint::Mottled(Rgb(0x7fcc55), 0.04f), {.at = {0, -0.04f, 0}, .scale = {1, 0.5f, 1}}, variant, 0.07f, 1);
}

void Fence(MeshBuilder& b, int) {
  for (int i = -2; i <= 2; ++i) {
    b.Extrude({{-0.035f, 0}, {-0.035f, 0.3f}, {0, 0.35f}, {0.035f, 0.3f}, {0.035f, 0}}, 0.02f, kCream,
              {.at = {0.18f * i, 0, 0}});
  }
  // The rails are 0.9 long and the outer posts stand at 0.36 either way, so each end juts out past
  // its post.
  for (float height : {0.1f, 0.23f}) b.Box({0.9f, 0.035f, 0.02f}, kCream, {.at = {0, height, 0.02f}});
}

void Cottage(MeshBuilder& b, int) { House(b, kCream, Rgb(0xe2553f), kBark); }

void MushroomHouse(MeshBuilder& b, int) {
  // The cap's underside comes to about 0.95 where the wall below ends, so a change to either
  // figure opens a gap. The walls come after the pop and are in plain units; they hide the
  // enlarged stem.
  b.Push({.scale = {4.4f, 3.6f, 4.4f}});
  Toadstool(b, 0);
  b.Pop().Sides(9).Lathe({{0.42f, 0}, {0.46f, 0.3f}, {0.34f, 0.95f}}, kCream);
  b.Extrude({{-0.12f, 0}, {-0.12f, 0.3f}, {0, 0.4f}, {0.12f, 0.3f}, {0.12f, 0}}, 0.14f, kBark, {.at = {0, 0, -0.39f}});
  // One long bar runs right through the house, so that a single shape makes a window at the front
  // and at the back.
  b.Glow(0.8f).Extrude(CircleOutline(0.08f, 8), 0.8f, kWindowLight, {.at = {0, 0.62f, 0}});
}

void Mill(MeshBuilder& b, int) {
  // An eighth of a turn covers 45 degrees, so turning by 22.5 brings a flat side to the front for
  // the door.
  b.Sides(8).Lathe({{0.58f, 0}, {0.55f, 0.25f}, {0.36f, 1.55f}}, Paint::Rings(kStone, kCream), {.turn = {0, 22.5f, 0}});
  b.Lathe({{0, 1.5f}, {0.48f, 1.5f}, {0.34f, 1.85f}, {0, 2.1f}}, Paint::Mottled(Rgb(0xe2553f)),
          {.turn = {0, 22.5f, 0}});
  // The axle sticks out to -0.6 at height 1.6, and the hub in the table sits on it at -0.58. Move
  // them together.
  b.Box({0.22f, 0.42f, 0.2f}, kBark, {.at = {0, 0.21f, -0.46f}}).Rod({0, 1.6f, 0}, {0, 1.6f, -0.6f}, 0.05f, kBark);
  b.Glow(0.8f).Box({0.14f, 0.18f, 0.88f}, kWindowLight, {.at = {0, 0.85f, 0}});
}

// Built round the hub as a mesh of its own, apart from the tower. Each cloth lies to one side of
// its arm, as on a real mill.
void MillSails(MeshBuilder& b) {
  for (int i = 0; i < 4; ++i) {
    b.Push({.turn = {0, 0, 90.0f * i}}).Box({0.04f, 1.05f, 0.04f}, kBark, {.at = {0, 0.52f, 0}});
    b.Box({0.24f, 0.75f, 0.015f}, i % 2 ? kCream : kGold, {.at = {0.13f, 0.65f, 0}}).Pop();
  }
}

void Bunting(MeshBuilder& b, int) {
  Gate(b, kBark, kTimber);
  for (int i = 0; i < 6; ++i) {
    // Flags are as wide as their step of 0.17, so the six join without gaps from -0.51 to 0.51.
    const float x = -0.51f + 0.17f * i;
    b.Sheet({{x, 1, 0}, {x + 0.17f, 1, 0}, {x + 0.085f, 0.84f, 0}}, Pick(i, {kRed, kGold, Rgb(0x2b7fe8)}));
  }
}

void Pond(MeshBuilder& b, int variant) {
  // The water lies 0.012 above the ground so that the two surfaces do not coincide, and the leaves
  // lie higher still, at 0.02. The glow ends before the stones.
  b.Sides(11).Glow(0.4f).Disc(0.6f, Rgb(0x4cc3f2), {.at = {0, 0.012f, 0}}).Glow(0);
  for (int i = 0; i < 11; ++i) {
    // Eleven stones at 32.7 degrees close the ring, as 11 * 32.7 is about 360.
    b.Rock(0.1f, Paint::Mottled(kStone),
           {.at = Round(32.7f * i, 0.62f), .turn = {0, 32.7f * i, 0}, .scale = {1.7f, 0.7f, 1}}, variant + i);
  }
  for (int i = 0; i < 3; ++i) b.Sides(6).Disc(0.08f, kLeaf, {.at = Round(130.0f * i, 0.15f + 0.1f * i, 0.02f)});
}

void Duck(MeshBuilder& b, int) {
  b.Sides(7)
      .Sphere(0.08f, kGold, {.at = {0, 0.03f, 0}, .turn = {-15, 0, 0}, .scale = {1, 0.8f, 1.4f}})
      .Sphere(0.05f, kGold, {.at = {0, 0.125f, -0.065f}});
  // The dark box is slightly wider than the head at that point, so its two ends show as eyes.
  b.Box({0.045f, 0.016f, 0.05f}, Rgb(0xff7a24), {.at = {0, 0.115f, -0.12f}})
      .Box({0.088f, 0.014f, 0.014f}, kInk, {.at = {0, 0.14f, -0.088f}});
}

void Lilies(MeshBuilder& b, int) {
  for (int i = 0; i < 3; ++i) b.Sides(7).Disc(0.11f - 0.02f * i, kLeaf, {.at = Round(125.0f * i, 0.15f, 0.012f)});
  b.Prism(StarOutline(6, 0.06f, 0.03f), 0.03f, Rgb(0xffa9c9), {.at = {0, 0.012f, 0.15f}});
}

// The mill also names a wheel model and the hub where it goes. Rows that skip a field name their
// fields instead of relying on order.
constexpr PropKind kProps[] = {
    {"duck", Duck, 0.12f},
    {"lilies", Lilies, 0.25f},
    {"pine", Pine, 0.45f},
    {"oak", Oak, 0.55f},
    {"blossom", Blossom, 0.55f},
    {"birch", Birch, 0.35f},
    {"bush", Bush, 0.27f},
    {"berries", Berries, 0.27f},
    {"rock", Rock, 0.28f},
    {"pebbles", Pebbles, 0.07f},
    {"toadstool", Toadstool, 0.22f},
    {"mushrooms", Mushrooms, 0.09f},
    {"stump", Stump, 0.18f},
    {"log", Log, 0.27f},
    {"grass", Grass, 0.06f},
    {"flowers", Flowers, 0.09f},
    {"hill", Hill, 0.9f},
    {"fence", Fence, 0.4f},
    {"pond", Pond, 0.75f},
    {"bunting", Bunting, 0.7f},
    {"mushroomHouse", MushroomHouse, 0.9f},
    {.name = "cottage", .model = Cottage, .radius = 0.8f, .smoke = Vec3{0.25f, 1.27f, 0.15f}},
    {.name = "mill", .model = Mill, .radius = 1, .wheel = MillSails, .hub = {0, 1.6f, -0.58f}},
};

}  // namespace

// Points into static storage, so callers may keep the span.
std::span<const PropKind> WoodsProps() { return kProps; }

}  // namespace pg
