/*
 * Models the ball skins, one function for each, and lists them in `kSkins` with their shading and
 * motion. Most functions paint on a `BallPainter`, going from the lowest coat to the highest, and
 * return its mesh as a `MeshBuilder`. The pumpkin and the ghost then add solid parts to that
 * builder, while the disco ball, the wheel and the lava ball use a `MeshBuilder` from the start.
 * Random shapes use fixed seeds, so a skin looks the same each time it is built.
 */
#include <numbers>

#include "engine/core/random.h"
#include "scenes/catalogue/ball_painter.h"
#include "scenes/catalogue/palette.h"
#include "scenes/catalogue/wearable.h"

namespace pg {
namespace {

using namespace paints;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

std::vector<Vec2> Oval(float halfWidth, float halfHeight) {
  std::vector<Vec2> outline = CircleOutline(1, 14);
  for (Vec2& corner : outline) corner *= Vec2(halfWidth, halfHeight);
  return outline;
}

// Two waves with random phases give the outline two and three bulges, and the last term roughens
// each corner. The factor stays between 1 - 0.53 and 1 + 0.53, so the radius never reaches zero
// and the whole outline stays visible from its origin, as `Patch` requires.
std::vector<Vec2> Blob(float radius, Random& dice) {
  std::vector<Vec2> outline = CircleOutline(radius, 18);
  const float bays = dice.Float(0, kFullTurn), capes = dice.Float(0, kFullTurn);
  for (size_t i = 0; i < outline.size(); ++i) {
    const float angle = kFullTurn * i / outline.size();
    outline[i] *=
        1 + 0.24f * std::sin(2 * angle + bays) + 0.2f * std::sin(3 * angle + capes) + dice.Float(-0.09f, 0.09f);
  }
  return outline;
}

// The twelve corners of an icosahedron.
std::vector<Vec3> TwelvePoints() {
  std::vector<Vec3> points{kUp, -kUp};
  // Even steps lie on the upper ring at 0, 72, 144 degrees and so on, odd ones on the lower ring
  // halfway between them.
  for (int i = 0; i < 10; ++i) points.push_back(OnBall(36.0f * i, i % 2 ? -26.565f : 26.565f));
  return points;
}

bool AreNeighbours(Vec3 a, Vec3 b) { return std::abs(glm::dot(a, b) - 0.447f) < 0.01f; }

// A circle round the ball, `offset` along `axis` from its middle.
std::function<Vec3(float)> Hoop(Vec3 axis, float offset = 0) {
  const Quat turn = LookRotation(axis);
  // Keeps the hoop on the unit sphere: an offset of 0.66 leaves a radius of about 0.75. The offset
  // must stay within -1 and 1, or the root is not a number.
  const float radius = std::sqrt(1 - offset * offset);
  return
      [=](float t) { return turn * Vec3(radius * std::sin(t * kFullTurn), radius * std::cos(t * kFullTurn), offset); };
}

MeshBuilder Golf() {
  BallPainter ball(kWhite, 0.18f);
  // Each of the 84 dimples has about 4 * pi / 84 = 0.15 of the surface, a spacing near 0.39, so at
  // 0.26 across they leave gaps between them.
  for (const Vec3 point : SpreadOverBall(84)) ball.Dimple(point, 0.13f, Rgb(0xd6deef));
  return ball.Finish();
}

MeshBuilder Soccer() {
  BallPainter ball(kWhite, 0.1f);
  const std::vector<Vec3> points = TwelvePoints();
  for (size_t i = 0; i < points.size(); ++i) {
    Vec3 neighbour{0};
    for (size_t j = 0; j < points.size(); ++j) {
      if (!AreNeighbours(points[i], points[j])) continue;
      neighbour = points[j];
      // `j < i` draws each seam once, though both of its ends find each other. The seam starts
      // about 0.31 from the corner, inside the pentagon's radius of 0.36, so the two join without
      // a gap.
      if (j < i) ball.Arc(glm::mix(points[i], neighbour, 0.3f), glm::mix(points[i], neighbour, 0.7f), 0.035f, kBlack);
    }
    // The five neighbours lie 72 degrees apart, like the pentagon's corners, so the last one found
    // aligns it as well as the others would.
    ball.Patch(points[i], CircleOutline(0.36f, 5), kBlack, neighbour);
  }
  return ball.Finish();
}

MeshBuilder Tennis() {
  // A closed curve that already lies almost on the unit sphere: the squares of its coordinates add
  // up to between 1 and 1.004.
  const auto seam = [](float t) {
    const float angle = t * kFullTurn;
    return FromEuler(20, 70, 30) * Vec3(0.72f * std::cos(angle) + 0.28f * std::cos(3 * angle),
                                        0.9f * std::sin(2 * angle),
                                        0.72f * std::sin(angle) - 0.28f * std::sin(3 * angle));
  };
  return BallPainter(Rgb(0xcdee35)).Stroke(seam, 64, 0.13f, kWhite).Finish();
}

MeshBuilder Beach() {
  const auto panels = [](const Face& face) {
    constexpr Color kPanels[] = {kRed, kWhite, kBlue, kYellow, kWhite, kGreen, kOrange};
    // Relies on the 28 sides of the painter's base sphere: four sides to a panel make seven
    // panels, one for each colour. Changing `kSides` would make them uneven.
    return kPanels[face.side / 4 % 7];
  };
  // The white spots cover the poles, where all the panels run together.
  const MeshPtr ball = BallPainter(panels).Spot(kUp, 0.25f, kWhite).Spot(-kUp, 0.25f, kWhite).Finish().Build();
  // The painted ball is built first and added again because the tilt has to turn panels and spots
  // together.
  return MeshBuilder().Add(*ball, {.turn = {25, 0, -20}});
}

MeshBuilder Basket() {
  const Color groove = Rgb(0x4a2410);
  BallPainter ball(Rgb(0xf57a22));
  ball.Stroke(Hoop(kRight), 30, 0.07f, groove).Stroke(Hoop(kUp), 30, 0.07f, groove);
  // These two hoops are smaller circles, 0.66 to either side of the middle one.
  ball.Stroke(Hoop(kRight, 0.66f), 26, 0.07f, groove).Stroke(Hoop(kRight, -0.66f), 26, 0.07f, groove);
  return ball.Finish();
}

MeshBuilder Melon() {
  BallPainter ball(Rgb(0x86d95a));
  for (int stripe = 0; stripe < 9; ++stripe) {
    const auto zigzag = [=](float t) {
      // Nine stripes 40 degrees apart go all the way round, each from latitude -78 to 78. Adding
      // `stripe` to the phase keeps their wobbles from running in parallel.
      return OnBall(40.0f * stripe + 3.5f * std::sin(t * 31 + stripe), 156 * t - 78);
    };
    ball.Stroke(zigzag, 26, 0.24f, Rgb(0x1c7a3a));
  }
  // A slice has been taken off the front.
  const Vec3 cut = OnBall(25, 12);
  // The flesh is 0.1 smaller than the pale spot, which leaves a rim of rind. The last coat is for
  // the seeds.
  ball.NextCoat().Spot(cut, 0.74f, Rgb(0xeafbd2)).NextCoat().Spot(cut, 0.64f, Rgb(0xff5468)).NextCoat();
  for (const Vec2 place : CircleOutline(0.38f, 7)) {
    // The seeds sit about 0.36 from the middle of the cut, well inside the flesh. With `cut` as
    // the up direction, their long axis points to that middle.
    ball.Patch(LookRotation(cut) * Vec3(place, 1), Oval(0.04f, 0.075f), kBlack, cut);
  }
  return ball.Finish();
}

MeshBuilder EightBall() {
  BallPainter ball(kBlack);
  for (const float side : {0.0f, 180.0f}) ball.Spot(OnBall(side + 20, 15), 0.58f, kWhite);
  ball.NextCoat();
  for (const float side : {0.0f, 180.0f}) {
    // The upper loop has a radius of 8.5 degrees and the lower one 10.3. Their middles are 19.5
    // degrees apart, so strokes about 5 degrees wide overlap and form an 8.
    ball.Stroke(Hoop(OnBall(side + 20, 25.5f), 0.989f), 14, 0.09f, kBlack);
    ball.Stroke(Hoop(OnBall(side + 20, 6), 0.984f), 14, 0.09f, kBlack);
  }
  return ball.Finish();
}

MeshBuilder Ladybug() {
  BallPainter ball(kRed);
  ball.Stroke(Hoop(kRight), 30, 0.06f, kBlack).Spot(OnBall(0, -8), 0.72f, kBlack);
  // Mirrors the spots by changing the sign of the longitude, as longitude 0 is the front.
  for (const float side : {-1.0f, 1.0f}) {
    for (const Vec2 spot : {Vec2(42, 47), Vec2(72, 8), Vec2(122, 42), Vec2(118, -18), Vec2(158, 4), Vec2(62, -45)}) {
      ball.Spot(OnBall(side * spot.x, spot.y), 0.22f, kBlack);
    }
  }
  ball.NextCoat(0.4f).Spot(OnBall(-17, 0), 0.22f, kWhite).Spot(OnBall(17, 0), 0.22f, kWhite);
  // The latitude is -21 at both ends and -27 in the middle, which makes a smile.
  ball.Stroke([](float t) { return OnBall(26 * t - 13, -21 - 6 * std::sin(t * kFullTurn / 2)); }, 6, 0.05f, kWhite);
  return ball.NextCoat().Spot(OnBall(-15, 0), 0.11f, kBlack).Spot(OnBall(15, 0), 0.11f, kBlack).Finish();
}

MeshBuilder Eyeball() {
  BallPainter ball(Rgb(0xfff3ee), 0.1f);
  const Quat gaze = LookRotation(OnBall(12, 10));
  for (int vein = 0; vein < 9; ++vein) {
    const auto path = [=](float t) {
      // The latitude serves as the angle away from the gaze, so it may pass 90 and run on to the
      // back of the ball. Veins start at 48 degrees, outside the iris, whose radius of 0.62 is
      // about 36 degrees.
      return gaze * FromEuler(0, 0, 40.0f * vein + 6 * std::sin(t * 15 + vein * 2)) * OnBall(0, 48 + 115 * t);
    };
    ball.Stroke(path, 16, 0.04f, Rgb(0xf0606c));
  }
  const Vec3 pupil = gaze * kForward;
  ball.Spot(pupil, 0.62f, Rgb(0x14679e)).NextCoat().Spot(pupil, 0.54f, Rgb(0x2cc0e8));
  return ball.NextCoat().Spot(pupil, 0.29f, kBlack).NextCoat(1).Spot(OnBall(24, 22), 0.11f, kWhite).Finish();
}

MeshBuilder Pumpkin() {
  const Color candle = Rgb(0xffee70), cut = Rgb(0x6b2a08);
  BallPainter ball(kOrange);
  // Each hoop passes over both poles and marks two sides of the ball, so five of them make ten
  // grooves.
  for (int rib = 0; rib < 5; ++rib) ball.Stroke(Hoop(OnBall(36.0f * rib + 2, 0)), 30, 0.06f, Rgb(0xd8600c));
  // The same face is painted twice: first enlarged in the dark colour, then at its own size on a
  // glowing coat. An eye of 0.31 under one of 0.21 leaves a dark edge of 0.1.
  for (const auto& [color, grow] : {std::pair{cut, 0.05f}, std::pair{candle, 0.0f}}) {
    ball.NextCoat(grow == 0 ? 1 : 0);
    for (const float side : {-23.0f, 23.0f}) ball.Patch(OnBall(side, 21), CircleOutline(0.21f + 2 * grow, 3), color);
    const auto grin = [grow](float t) {
      const float across = (2 * t - 1) * (1 + grow);
      return OnBall(38 * across, -19 + 14 * across * across);
    };
    ball.Stroke(grin, 10, 0.19f + 2 * grow, color);
  }
  ball.NextCoat();
  for (const Vec2 tooth : {Vec2(-14, -12), Vec2(14, -12), Vec2(0, -24)}) {
    ball.Patch(OnBall(tooth.x, tooth.y), CircleOutline(0.1f, 4), cut);
  }
  ball.Patch(kUp, StarOutline(5, 0.45f, 0.2f), Rgb(0x3c9a3a), kForward);
  // The stem starts at 0.95, inside the ball, so no gap shows at its foot.
  return ball.Finish().Sides(6).Tube({{0, 0.95f, 0}, {0, 1.1f, 0}, {0.07f, 1.2f, 0}}, 0.14f, 0.1f, Rgb(0x2f7d32));
}

MeshBuilder Globe() {
  // All the blobs draw from this one sequence, so adding or reordering lands also changes the
  // shapes that come after them, the polar caps included.
  Random dice(11);
  BallPainter ball(kBlue);
  const Vec3 lands[] = {{52, 30, 0.45f},   {30, -24, 0.36f}, {-28, 22, 0.4f},
                        {-85, -12, 0.42f}, {175, 22, 0.55f}, {115, -25, 0.3f}};  // Longitude, latitude, size.
  for (const Vec3 land : lands) ball.Patch(OnBall(land.x, land.y), Blob(land.z, dice), Rgb(0x62d04e));
  ball.NextCoat().Patch(kUp, Blob(0.33f, dice), kWhite, kForward).Patch(-kUp, Blob(0.4f, dice), kWhite, kForward);
  return ball.Finish();
}

MeshBuilder Disco() {
  const auto mirrors = [](const Face& face) {
    constexpr Color kGlints[] = {Rgb(0xdfe6ff), Rgb(0x9fa9e0), kWhite, Rgb(0xb9c3f2), kPink,
                                 Rgb(0x7f86cc), Rgb(0xdfe6ff), kCyan,  Rgb(0xc08cff)};
    // The seed comes from the face's own place, so its colour is the same at every build. With 22
    // sides, a factor of 100 keeps the seeds of different rings apart.
    return Random(face.ring * 100 + face.side).Pick(kGlints);
  };
  return MeshBuilder().Sides(22).Glow(0.35f).Sphere(1, mirrors);
}

MeshBuilder Wheel() {
  // A chequered pattern, which closes without a seam only with an even number of sides, here 24.
  const auto tread = [](const Face& face) { return (face.side + face.ring) % 2 ? Rgb(0x2b2e3f) : Rgb(0x494e66); };
  MeshBuilder wheel;
  // Lays the lathe's upright axis along X, as the axle. The last `Pop` undoes this turn, and the
  // one inside the loop undoes the turn to each side.
  wheel.Sides(24).Push({.turn = {0, 0, 90}});
  wheel.Lathe({{0.9f, -0.42f}, {1, -0.24f}, {1, 0}, {1, 0.24f}, {0.9f, 0.42f}}, tread);
  for (const float side : {0.0f, 180.0f}) {
    wheel.Push({.turn = {side, 0, 0}}).Sides(24).Smooth();
    wheel.Lathe({{0.9f, 0.42f}, {0.76f, 0.47f}, {0.64f, 0.43f}}, Rgb(0x34384c));
    // Smoothing ends here so that the disc and the star keep hard edges. The next pass switches it
    // on again.
    wheel.Lathe({{0.64f, 0.43f}, {0.6f, 0.48f}, {0.53f, 0.45f}, {0.5f, 0.3f}}, kWhite).Smooth(false);
    wheel.Disc(0.52f, kBlack, {.at = {0, 0.3f, 0}})
        .Prism(StarOutline(5, 0.6f, 0.24f), 0.12f, kRed, {.at = {0, 0.3f, 0}});
    wheel.Sides(10).Dome(0.16f, kGold, {.at = {0, 0.42f, 0}}).Pop();
  }
  return wheel.Pop();
}

MeshBuilder Lava() {
  // Plates of crust float on a glowing core, with gaps between them.
  MeshBuilder ball;
  ball.Sides(18).Glow(1).Sphere(0.93f, Paint::Mottled(Rgb(0xff9a1a), 0.25f)).Glow(0);
  Random dice(5);
  for (const Vec3 point : SpreadOverBall(22)) {
    // Read from right to left: spin the plate by a random angle, tip its axis from Y to Z, then
    // aim Z at the point.
    const Vec3 turn = ToEuler(LookRotation(point) * FromEuler(90, 0, 0) * FromEuler(0, dice.Float(0, 360), 0));
    const auto crust = [](const Face& face) {
      return face.ring == 0 ? Rgb(0xe8380f) : face.ring == 1 ? Rgb(0x5a2c2c) : Rgb(0x3c2630);
    };
    ball.Sides(dice.Int(5, 7))
        .Lathe({{0.39f, 0.82f}, {0.35f, 0.92f}, {0.26f, 0.99f}, {0, 1.02f}}, crust, {.turn = turn});
  }
  return ball;
}

MeshBuilder Gold() {
  // Faces are full gold once `normal.y` passes about 0.31, and darken below that down to
  // `kDarkGold` near the bottom.
  const auto sheen = [](const Face& face) { return glm::mix(kDarkGold, kGold, Clamp01(0.75f + 0.8f * face.normal.y)); };
  BallPainter ball(sheen, 0.3f);
  for (const Vec3 point : TwelvePoints()) ball.Patch(point, StarOutline(5, 0.42f, 0.22f), Rgb(0xd9820a));
  ball.NextCoat(0.7f);
  for (const Vec3 point : TwelvePoints()) ball.Patch(point, StarOutline(5, 0.32f, 0.15f), kPaleGold);
  return ball.Finish();
}

MeshBuilder Ghost() {
  const Color sheet = Rgb(0xeef3ff);
  BallPainter face(sheet, 0.3f);
  face.NextCoat().Patch(OnBall(-19, 20), Oval(0.15f, 0.22f), kBlack).Patch(OnBall(19, 20), Oval(0.15f, 0.22f), kBlack);
  face.Patch(OnBall(0, 0), Oval(0.12f, 0.11f), kBlack);
  face.Patch(OnBall(-38, 6), Oval(0.15f, 0.09f), kPink).Patch(OnBall(38, 6), Oval(0.15f, 0.09f), kPink);
  face.NextCoat(1).Spot(OnBall(-16, 25), 0.06f, kWhite).Spot(OnBall(22, 25), 0.06f, kWhite);

  MeshBuilder ghost = face.Finish();
  // The skirt is wider than the lower half of the ball at each height and so hides it. `Sides(10)`
  // then applies to the small spheres of the hem and the arms.
  ghost.Glow(0.3f).Smooth().Sides(28).Lathe({{0, -0.8f}, {1.06f, -0.8f}, {1, -0.4f}, {0.99f, 0}}, sheet).Sides(10);
  for (const Vec2 hem : CircleOutline(0.8f, 9))
    ghost.Sphere(0.29f, sheet, {.at = {hem.x, -0.76f, hem.y}, .scale = {1, 0.85f, 1}});
  for (const float side : {-1.0f, 1.0f}) {
    ghost.Sphere(0.22f, sheet, {.at = {side * 1.05f, -0.15f, 0.2f}, .turn = {0, 0, side * 35}, .scale = {1.6f, 1, 1}});
  }
  return ghost;
}

constexpr Wearable kSkins[] = {
    {"Skin_Default", Golf},
    {"Skin_Soccer", Soccer},
    {"Skin_Tennis", Tennis, Shading::kLit},
    {"Skin_Beach", Beach},
    {"Skin_Basket", Basket, Shading::kLit},
    {"Skin_Melon", Melon},
    {"Skin_EightBall", EightBall},
    {"Skin_Ladybug", Ladybug},
    {"Skin_Eyeball", Eyeball},
    {"Skin_Pumpkin", Pumpkin, Shading::kLit},
    {"Skin_Globe", Globe},
    {"Skin_Disco", Disco},
    {"Skin_Wheel", Wheel, Shading::kLit, Wearable::Motion::kWheel},
    {"Skin_Lava", Lava, Shading::kLit},
    {"Skin_Gold", Gold},
    {"Skin_Ghost", Ghost, Shading::kLit, Wearable::Motion::kHovers},
};

}  // namespace

// The span refers to a constant array with static lifetime, so callers may keep it.
std::span<const Wearable> BallSkins() { return kSkins; }

}  // namespace pg
