/*
 * Models the props of a cove, from shells and ferns to a galleon and a volcano. Each builder adds
 * simple shapes to the MeshBuilder it is given, placed round the prop's own origin, and keeps no
 * state of its own. Where a builder uses its variant, it picks a colour, a lean or the shape of a
 * rock. The table at the end ties the builders to names, and CoveProps hands that table out.
 */
#include "scenes/course/scenery/props.h"

namespace pg {
namespace {

using namespace props;

constexpr Color kFrond = Rgb(0x35b556);
constexpr Color kSand = Rgb(0xf0cf88);
// Not only for ships: it also colours the palm's nuts, the straps on the cargo, and the treasure
// chest, so a change here shows on all of them.
constexpr Color kHull = Rgb(0x7a4a2c);
constexpr Color kSurf = Rgb(0xd7f8ff);
constexpr Color kCrag = Rgb(0xa39a9c);

// A leaf that arches away along +Z, folded along its rib.
void Frond(MeshBuilder& b, Color color, const Place& place) {
  // The rib runs higher than the side edges, 0.17 against 0.08, which makes the fold, and the tip
  // drops below the root. Two triangles a side share the rib, so the leaf has no gap along it.
  const Vec3 root{0}, rib{0, 0.17f, 0.36f}, tip{0, -0.12f, 0.78f};
  b.Push(place);
  for (float side : {-1.0f, 1.0f}) {
    const Vec3 edge{0.14f * side, 0.08f, 0.38f};
    b.Sheet({root, edge, rib}, color).Sheet({rib, edge, tip}, color);
  }
  b.Pop();
}

void Palm(MeshBuilder& b, int variant) {
  // Three leans take turns: 0.12, 0.2 and 0.28.
  const float lean = 0.12f + 0.08f * (variant % 3);
  std::vector<Vec3> trunk;
  // Six points, with share going from 0 to about 1. The limit of 1.1 leaves room for rounding in
  // the repeated sums, so the top point is not lost. Squaring share for the sideways part keeps
  // the foot upright and bends the trunk more towards the top.
  for (float share = 0; share < 1.1f; share += 0.2f) trunk.push_back({lean * share * share, 1.4f * share - 0.02f, 0});
  b.Sides(5).Tube(trunk, 0.085f, 0.05f, Paint::Rings(Rgb(0xb07c48), Rgb(0x96653a)));
  for (int i = 0; i < 8; ++i) {
    // Every second frond tilts down by 12 degrees and the others up by 20, each in its own green,
    // so the crown has two layers. They start at trunk.back() and so follow the lean.
    Frond(b, i % 2 ? kFrond : Rgb(0x62cc4e), {.at = trunk.back(), .turn = {i % 2 ? 12 : -20, 45.0f * i, 0}});
  }
  for (int i = 0; i < 3; ++i) b.Sides(4).Sphere(0.06f, kHull, {.at = trunk.back() + Round(120.0f * i, 0.08f, -0.06f)});
}

void Fern(MeshBuilder& b, int variant) {
  for (int i = 0; i < 6; ++i) {
    // Adding i alternates the greens round the plant, and the variant shifts where they begin. The
    // steeper tilt of every other frond gives an inner and an outer ring.
    Frond(b, Pick(variant + i, {kFrond, Rgb(0x62cc4e)}),
          {.turn = {i % 2 ? -30 : -55, 60.0f * i, 0}, .scale = Vec3{0.48f}});
  }
}

void Reeds(MeshBuilder& b, int) {
  for (int i = 0; i < 4; ++i) {
    // Heights rise from 0.17 to 0.26. Steps of 95 degrees instead of 90 keep the four stalks from
    // forming an even cross.
    b.Sides(3).Lathe({{0.014f, 0}, {0, 0.17f + 0.03f * i}}, Rgb(0x93c24e), {.turn = {15, 95.0f * i, 0}});
  }
}

void Starfish(MeshBuilder& b, int variant) {
  b.Prism(StarOutline(5, 0.08f, 0.032f), 0.018f, Pick(variant, {Rgb(0xff7a5c), Rgb(0xff6fa5)}));
}

void Shell(MeshBuilder& b, int) {
  // The tilt lifts one side of the flat cone off the ground.
  b.Sides(8).Lathe({{0.06f, 0}, {0, 0.035f}}, Paint::Sides(kCream, Rgb(0xffb9c4)), {.turn = {-15, 0, 0}});
}

void Crab(MeshBuilder& b, int) {
  b.Sides(6).Sphere(0.055f, kRed, {.at = {0, 0.035f, 0}, .scale = {1.2f, 0.55f, 0.9f}}).Sides(4);
  for (float side : {-1.0f, 1.0f}) {
    b.Sphere(0.028f, kRed, {.at = {0.08f * side, 0.06f, -0.045f}})
        .Sphere(0.013f, kCream, {.at = {0.02f * side, 0.075f, -0.03f}});
  }
}

void Cargo(MeshBuilder& b, int) {
  Cask(b, kTimber, kInk, {.at = {-0.1f, 0, 0}});
  // Raised by half its size of 0.18, so the crate stands on the ground.
  b.Push({.at = {0.12f, 0.09f, 0.04f}, .turn = {0, 20, 0}}).Box(Vec3{0.18f}, kTimber);
  // The straps are 0.01 larger than the crate, so they stand out by 0.005 on each side. The second
  // is 0.192 high instead of 0.19, so that the two do not share a surface where they cross on top.
  b.Box({0.19f, 0.19f, 0.04f}, kHull).Box({0.04f, 0.192f, 0.19f}, kHull).Pop();
}

void Parasol(MeshBuilder& b, int variant) {
  const Color color = Pick(variant, {kRed, Rgb(0xffa01e), Rgb(0x2b7fe8)});
  // The towel is added before the Push, so it stays flat while pole and shade lean together by 10
  // degrees.
  b.Box({0.18f, 0.01f, 0.36f}, color, {.at = {0.16f, 0.006f, 0}});
  b.Push({.turn = {0, 0, -10}}).Sides(4).Cylinder(0.01f, 0.55f, kCream).Sides(10);
  b.Lathe({{0, 0.5f}, {0.3f, 0.45f}, {0.18f, 0.54f}, {0, 0.58f}}, Paint::Sides(color, kCream)).Pop();
}

void Treasure(MeshBuilder& b, int variant) {
  b.Box({0.42f, 0.2f, 0.28f}, kHull, {.at = {0, 0.1f, 0}});
  // The origin is moved to the chest's upper back edge and the lid is shifted forward by half its
  // depth. It therefore swings open round that edge like a hinge instead of round its own middle.
  b.Push({.at = {0, 0.2f, 0.14f}, .turn = {65, 0, 0}})
      .BevelBox({0.42f, 0.1f, 0.28f}, 0.03f, kHull, {.at = {0, 0.04f, -0.14f}})
      .Pop();
  b.Glow(0.4f);
  // Slightly higher and deeper than the chest, 0.205 and 0.29 against 0.2 and 0.28, so the gold
  // bands lie on top of the wood.
  for (float side : {-1.0f, 1.0f}) b.Box({0.04f, 0.205f, 0.29f}, kGold, {.at = {0.14f * side, 0.1f, 0}});
  b.Rock(0.14f, Paint::Mottled(kGold, 0.12f), {.at = {0, 0.2f, 0}, .scale = {1.35f, 0.6f, 0.9f}}, variant);
  // The heights repeat as one, two and three times 0.012, so the coins look like small stacks of
  // different size.
  for (int i = 0; i < 5; ++i)
    b.Sides(6).Cylinder(0.035f, 0.012f * (1 + i % 3), kGold, {.at = Round(110 + 35.0f * i, 0.27f)});
}

void Sandcastle(MeshBuilder& b, int) {
  b.Box({0.4f, 0.14f, 0.4f}, kSand, {.at = {0, 0.07f, 0}}).Sides(6);
  // Pairs of radius and height: the wall narrows upwards, flares out at 0.21 and closes in a point
  // at 0.33.
  const std::vector<Vec2> tower{{0.08f, 0}, {0.065f, 0.2f}, {0.085f, 0.21f}, {0, 0.33f}};
  for (int i = 0; i < 4; ++i) b.Lathe(tower, kSand, {.at = Round(45 + 90.0f * i, 0.28f)});
  // At one and a half times the size the middle tower ends at 0.495, so the flag's lower corner at
  // 0.48 is sunk into its tip.
  b.Lathe(tower, kSand, {.scale = Vec3{1.5f}}).Sheet({{0, 0.48f, 0}, {0, 0.6f, 0}, {0.13f, 0.54f, 0}}, kRed);
}

void Lighthouse(MeshBuilder& b, int variant) {
  b.Rock(0.75f, Paint::Mottled(kCrag), {.scale = {1, 0.5f, 1}}, variant, 0.15f, 1).Sides(10);
  // The wall tapers almost evenly, but it is cut into five rings so that Paint::Rings has bands to
  // alternate between.
  b.Lathe({{0.42f, 0.2f}, {0.385f, 0.65f}, {0.35f, 1.05f}, {0.315f, 1.45f}, {0.28f, 1.85f}, {0.25f, 2.2f}},
          Paint::Rings(kRed, kCream));
  b.Cylinder(0.38f, 0.07f, kInk, {.at = {0, 2.2f, 0}}).Cone(0.32f, 0.3f, kRed, {.at = {0, 2.55f, 0}});
  // Glow comes last so that only the lamp shines. The glass reaches from 2.26 to 2.56 and overlaps
  // the gallery below and the roof above by 0.01, which leaves no slit.
  b.Glow(1).Cylinder(0.2f, 0.3f, kWindowLight, {.at = {0, 2.26f, 0}});
}

// Lies broadside to the player.
void Galleon(MeshBuilder& b, int) {
  // A side view pulled out to a depth of 0.7. It goes down to -0.2, below the height of -0.085 at
  // which other props here lay their surf.
  b.Extrude({{-1.1f, -0.2f}, {-1.4f, 0.75f}, {-0.7f, 0.7f}, {-0.65f, 0.42f}, {0.8f, 0.42f}, {1.55f, 0.62f}, {1, -0.2f}},
            0.7f, Paint::Capped(kTimber, kHull));
  b.Box({2.3f, 0.06f, 0.73f}, kGold, {.at = {-0.02f, 0.33f, 0}})
      .Sides(5)
      .Rod({1.3f, 0.55f, 0}, {2, 0.9f, 0}, 0.03f, kHull);
  // The ports are one box right through the hull, 0.02 deeper than it, so each shows on both
  // sides. The gold strip above works the same way with 0.73.
  for (int i = 0; i < 4; ++i) b.Box({0.12f, 0.11f, 0.72f}, kInk, {.at = {-0.6f + 0.4f * i, 0.17f, 0}});
  for (const auto& [x, height] : {std::pair{-0.55f, 2.0f}, {0.45f, 2.4f}}) {
    b.Push({.at = {x, 0, 0}, .turn = {0, -35, 0}}).Cylinder(0.04f, height, kHull);
    for (int band = 0; band < 5; ++band) {
      const auto corner = [&](int row, float side) {
        // Share runs from 0 at the sail's foot to 1 at its head. The half width shrinks from 0.52
        // to 0.4, and share * (1 - share) is zero at both ends, so the cloth bulges forward only
        // in between. On the mast of height 2 the sail spans 0.85 to 1.7.
        const float share = row / 5.0f;
        return Vec3{side * (0.52f - 0.12f * share), 0.85f + (height - 1.15f) * share,
                    -0.06f - 0.7f * share * (1 - share)};
      };
      b.Sheet({corner(band, -1), corner(band + 1, -1), corner(band + 1, 1), corner(band, 1)}, band % 2 ? kRed : kCream);
    }
    b.Sheet({{0, height, 0}, {0, height - 0.22f, 0}, {-0.45f, height - 0.11f, 0}}, kInk).Pop();
  }
}

void Rowboat(MeshBuilder& b, int variant) {
  const Color paint = Pick(variant, {kRed, Rgb(0xffa01e)});
  // The profile climbs the outside, crosses the rim and goes down inside, which leaves the boat
  // open at the top. The rings follow that order: 0 is the painted hull, 1 and 2 the cream rim,
  // and the rest the timber inside. Adding a point to the profile shifts these numbers. The scale
  // of 2.1 stretches the round bowl into a boat.
  b.Sides(8).Lathe({{0.12f, -0.14f}, {0.2f, 0}, {0.21f, 0.04f}, {0.18f, 0.04f}, {0.14f, -0.05f}, {0, -0.05f}},
                   [&](const Face& face) { return face.ring == 0  ? paint
                                                  : face.ring < 3 ? kCream
                                                                  : kTimber; },
                   {.scale = {1, 1, 2.1f}});
  b.Box({0.32f, 0.02f, 0.09f}, kHull, {.at = {0, 0.01f, 0}});
}

void SeaStack(MeshBuilder& b, int variant) {
  b.Rock(0.4f, Paint::Capped(Rgb(0x6cc757), kCrag, 0.7f), {.at = {0, 0.15f, 0}, .scale = {1, 1.7f, 1}}, variant);
  // The smaller rock uses the next variant, so it is not just a shrunken copy of the large one.
  b.Rock(0.26f, Paint::Mottled(kCrag), {.at = {0.38f, -0.05f, -0.15f}}, variant + 1);
  b.Sides(9).Glow(0.6f).Disc(0.58f, kSurf, {.at = {0.1f, -0.085f, 0}});
}

void SkullRock(MeshBuilder& b, int variant) {
  const Paint bone = Paint::Mottled(Rgb(0xe9e0cf), 0.05f);
  b.Rock(0.8f, bone, {.at = {0, 0.95f, 0}, .scale = {1, 0.9f, 0.9f}}, variant, 0.05f, 1);
  // The jaw is a separate block that overlaps the skull, with its front face at z -0.55. The dark
  // bars between the teeth, added last, reach to -0.565 and so stand just clear of it.
  b.BevelBox({0.95f, 0.6f, 0.9f}, 0.1f, bone, {.at = {0, 0.2f, -0.1f}});
  // The eye sockets pass a fixed 1 where the skull passes its variant, so the eyes match each
  // other on every skull.
  for (float side : {-1.0f, 1.0f})
    b.Rock(0.22f, kInk, {.at = {0.3f * side, 0.95f, -0.58f}, .scale = {1, 1.1f, 0.6f}}, 1, 0.05f);
  b.Extrude({{-0.09f, 0}, {0, 0.18f}, {0.09f, 0}}, 0.2f, kInk, {.at = {0, 0.56f, -0.58f}});
  for (int i = -2; i <= 2; ++i) b.Box({0.03f, 0.26f, 0.05f}, kInk, {.at = {0.15f * i, 0.22f, -0.54f}});
}

void Hut(MeshBuilder& b, int) {
  b.Sides(10)
      .Cylinder(0.42f, 0.6f, Paint::Sides(kTimber, Rgb(0xb57b43)))
      .Box({0.22f, 0.42f, 0.1f}, kInk, {.at = {0, 0.21f, -0.38f}});
  // The roof begins at 0.52, below the top of the wall at 0.6, so no gap shows under the eaves.
  // The second cone starts inside the first and gives the thatch a step.
  b.Cone(0.68f, 0.45f, Paint::Mottled(Rgb(0xe8c25c)), {.at = {0, 0.52f, 0}})
      .Cone(0.42f, 0.42f, Paint::Mottled(Rgb(0xf2d272)), {.at = {0, 0.76f, 0}});
}

void Tentacle(MeshBuilder& b, int) {
  // The path starts at -0.2, so the foot is hidden below the surf, and the tube thins from 0.17 to
  // 0.02 as it curls over.
  b.Sides(6).Tube({{0, -0.2f, 0},
                   {0.08f, 0.25f, 0},
                   {0, 0.6f, 0},
                   {-0.14f, 0.9f, 0},
                   {-0.12f, 1.14f, 0},
                   {0.06f, 1.25f, 0},
                   {0.2f, 1.14f, 0},
                   {0.16f, 1, 0}},
                  0.17f, 0.02f, [](const Face& face) {
                    // Only one of the six sides is pink, and only on even rings, which makes a
                    // broken row of patches along the tentacle.
                    return face.side == 3 && face.ring % 2 == 0 ? Rgb(0xffc4e6) : Rgb(0xa155e0);
                  });
  b.Sides(9).Glow(0.6f).Disc(0.28f, kSurf, {.at = {0, -0.085f, 0}});
}

void Volcano(MeshBuilder& b, int variant) {
  b.Rock(0.9f, Paint::Mottled(Rgb(0x4db86a), 0.1f), {.scale = {1, 0.45f, 1}}, variant, 0.2f, 1);
  // The last point lies on the axis at 0.92, lower than the rim at 1, which sinks a shallow crater
  // into the top. Ring 0 is the green slope; everything above it is bare rock.
  b.Sides(7).Lathe({{0.7f, 0.1f}, {0.36f, 0.55f}, {0.17f, 1}, {0, 0.92f}},
                   [](const Face& face) { return face.ring == 0 ? Rgb(0x3fa864) : kCrag; });
}

// Hangs from its origin: a level top of radius 1, to stand under a high floor or another prop, and 4 of cliff below.
void Crag(MeshBuilder& b, int variant) {
  constexpr Color kStrata[] = {Rgb(0xb08a68), Rgb(0xc9a27a), Rgb(0x9d7b60)};
  constexpr int kLayers = 8;
  constexpr float kLayerHeight = 0.5f;
  b.Sides(11).Lathe({{1.02f, -0.2f}, {1.13f, -0.14f}, {1.1f, -0.04f}, {1, 0}, {0, 0}}, Paint::Mottled(Rgb(0x4db86a)));
  // Each layer is 0.085 wider than the one above and reaches 0.05 below the top of the next, so no
  // seam opens between them. The last one ends at -0.12 - 3.5 - 0.55 = -4.17.
  for (int i = 0; i < kLayers; ++i) {
    const float radius = 1.02f + 0.085f * i, top = -0.12f - kLayerHeight * i;
    // The number of sides goes through 7, 8 and 9 and each layer is turned 47 degrees further, so
    // the edges do not line up. The variant shifts sides, colour and turn together.
    b.Sides(7 + (i + variant) % 3)
        .Lathe({{radius + 0.02f, top - kLayerHeight - 0.05f}, {radius + 0.07f, top - 0.2f}, {radius, top}, {0, top}},
               Paint::Capped(Rgb(0x5cc474), kStrata[(i + variant) % 3], 0.9f), {.turn = {0, 47.0f * (i + variant), 0}});
  }
}

// Falls 2 from its origin, towards the front, into a pool of foam.
void Waterfall(MeshBuilder& b, int) {
  constexpr Vec2 kFall[] = {{0.01f, 0.3f}, {0.01f, -0.12f}, {-0.15f, -0.3f}, {-0.7f, -0.46f}, {-2, -0.62f}};  // y, z
  b.Glow(0.6f);
  for (int strip = 0; strip < 5; ++strip) {
    for (size_t i = 1; i < std::size(kFall); ++i) {
      const auto at = [&](size_t row, int edge) {
        // Edges 0 to 5 lie evenly round the middle. The spacing grows with the row, so the fall
        // widens from 0.3 at the top to 0.54 at the pool.
        return Vec3{(edge - 2.5f) * (0.06f + 0.012f * row), kFall[row].x, kFall[row].y};
      };
      // For i of 3 and 4 the colour moves on by one, so the stripes break where the water starts
      // its long drop.
      b.Sheet({at(i - 1, strip), at(i - 1, strip + 1), at(i, strip + 1), at(i, strip)},
              Pick(strip + i / 3, {Rgb(0x4cc3f2), kSurf, Rgb(0x7fdcf8)}));
    }
  }
  // The pool lies at -1.98, just over the lower end of the fall at -2, and so covers that edge.
  b.Sides(11).Disc(0.62f, Rgb(0x4cc3f2), {.at = {0, -1.98f, -0.75f}});
  // The rocks alternate between two depths and each passes its own number, so the foam does not
  // look like a straight row of copies.
  for (int i = 0; i < 5; ++i) b.Rock(0.13f, kSurf, {.at = {0.14f * (i - 2), -1.95f, -0.66f - 0.06f * (i % 2)}}, i);
}

// A chequered banner over a lane 1.4 wide.
void RaceGate(MeshBuilder& b, int) {
  constexpr int kSquares = 14;
  constexpr float kSquare = 0.12f;
  // The posts have a radius of 0.06, so there is 1.68 between their inner sides, which is just the
  // width of the banner: 14 squares of 0.12.
  for (float side : {-0.9f, 0.9f}) {
    b.Sides(8).Lathe({{0.06f, -0.2f}, {0.06f, 0.25f}, {0.06f, 0.55f}, {0.06f, 0.85f}, {0.06f, 1.25f}},
                     Paint::Rings(kCream, kRed), {.at = {side, 0, 0}});
    b.Sphere(0.09f, kGold, {.at = {side, 1.3f, 0}});
  }
  // One loop fills both rows: i = 17 is column 3 in row 1, and their sum of 4 is even, so that
  // square is cream. The banner's lower edge is at 1.02 - 0.06 = 0.96, which is the headroom under
  // it.
  for (int i = 0; i < 2 * kSquares; ++i) {
    const int column = i % kSquares, row = i / kSquares;
    b.Box({kSquare, kSquare, 0.03f}, (column + row) % 2 ? kInk : kCream,
          {.at = {kSquare * (column + 0.5f - kSquares / 2.0f), 1.02f + kSquare * row, 0}});
  }
}

void Kraken(MeshBuilder& b, int) {
  b.Sides(10).Lathe({{0.5f, -0.15f}, {0.42f, 0.2f}, {0.55f, 0.6f}, {0.55f, 0.9f}, {0.35f, 1.2f}, {0, 1.3f}},
                    Paint::Mottled(Rgb(0xa155e0), 0.05f));
  for (float side : {-1.0f, 1.0f}) {
    // The pupils sit 0.11 further forward than the eyeballs, so they stick out of them, and
    // slightly nearer the middle.
    b.Sides(8)
        .Sphere(0.15f, kCream, {.at = {0.2f * side, 0.55f, -0.42f}})
        .Sphere(0.07f, kInk, {.at = {0.18f * side, 0.54f, -0.53f}});
    // Multiplying the turn by side mirrors the brows, with their inner ends lower, for a frown.
    b.Box({0.28f, 0.06f, 0.12f}, Rgb(0x6d32ab), {.at = {0.2f * side, 0.71f, -0.5f}, .turn = {0, 0, 18 * side}});
  }
  b.Sides(11).Glow(0.6f).Disc(0.64f, kSurf, {.at = {0, -0.085f, 0}});
}

void Fin(MeshBuilder& b, int) {
  b.Extrude({{-0.12f, -0.11f}, {0, 0.06f}, {0.11f, 0.11f}, {0.08f, -0.11f}}, 0.025f, Rgb(0x5d7396));
  // The ring of surf is stretched 2.4 times along X to follow the fin's length.
  b.Sides(8).Glow(0.6f).Disc(0.08f, kSurf, {.at = {0.02f, -0.085f, 0}, .scale = {2.4f, 1, 1}});
}

void Turret(MeshBuilder& b, int) {
  b.Sides(8).Lathe({{0.26f, 0}, {0.21f, 0.85f}, {0.27f, 0.92f}, {0.27f, 1.04f}, {0, 1.04f}},
                   Paint::Mottled(Rgb(0xe3c392)));
  // The dark box is 0.46 deep, a little more than the tower is wide at that height, so a single
  // box shows as a window at the front and at the back.
  b.Cone(0.24f, 0.3f, kRed, {.at = {0, 1.04f, 0}}).Box({0.06f, 0.16f, 0.46f}, kInk, {.at = {0, 0.62f, 0}});
  // The pole starts at 1.3, just under the tip of the roof at 1.34, so it does not float above it.
  b.Sides(4)
      .Cylinder(0.008f, 0.25f, kCream, {.at = {0, 1.3f, 0}})
      .Sheet({{0, 1.55f, 0}, {0.2f, 1.49f, 0}, {0, 1.43f, 0}}, kInk);
}

// The builders are local to this file, so a prop can be reached from outside only through its
// entry here.
constexpr PropKind kProps[] = {
    {"kraken", Kraken, 0.6f},
    {"fin", Fin, 0.15f},
    {"turret", Turret, 0.28f},
    {"palm", Palm, 0.5f},
    {"fern", Fern, 0.28f},
    {"reeds", Reeds, 0.06f},
    {"starfish", Starfish, 0.09f},
    {"shell", Shell, 0.07f},
    {"crab", Crab, 0.1f},
    {"cargo", Cargo, 0.25f},
    {"parasol", Parasol, 0.36f},
    {"treasure", Treasure, 0.34f},
    {"hut", Hut, 0.7f},
    {"sandcastle", Sandcastle, 0.4f},
    {"lighthouse", Lighthouse, 0.8f},
    {"galleon", Galleon, 1.6f},
    {"rowboat", Rowboat, 0.45f},
    {"seaStack", SeaStack, 0.6f},
    {"skullRock", SkullRock, 0.9f},
    {"tentacle", Tentacle, 0.3f},
    {"volcano", Volcano, 0.9f},
    {"crag", Crag, 1.4f},
    {"waterfall", Waterfall, 1.2f},
    {"raceGate", RaceGate, 0.2f},
};

}  // namespace

// The span points at a constant array that lives as long as the program, so callers may keep it.
std::span<const PropKind> CoveProps() { return kProps; }

}  // namespace pg
