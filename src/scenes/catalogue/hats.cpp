/*
 * Models the hats from simple solids and lists them in a table of keys, shape functions and
 * shading. Lengths are in ball radii, with the ball's centre as the origin and +z as the front;
 * the models are scaled to the real ball elsewhere. Each shape function starts from Sitting, which
 * sets the frame that the hat's parts are placed in, and returns the unfinished builder for the
 * caller to build. Builder settings such as Sides, Smooth and Glow stay in force for the parts
 * added after them, so the order of calls within a hat matters.
 */
#include "scenes/catalogue/palette.h"
#include "scenes/catalogue/wearable.h"

namespace pg {
namespace {

using namespace paints;

// Starts a hat whose underside is at `height` above the ball's centre.
MeshBuilder Sitting(float height, Vec3 tilt = Vec3(0)) {
  // The tilt is pushed before the height, so the hat leans around the ball's centre and its base
  // stays `height` away from it whatever the tilt. Both frames stay pushed; a hat must pop only
  // what it pushes itself.
  return MeshBuilder().Sides(18).Push({.turn = tilt}).Push({.at = {0, height, 0}});
}

// A brim whose edge is lifted by `lift(angle)`, the angle running in radians from the front.
void CurvedBrim(MeshBuilder& hat, float inner, Vec2 outer, float (*lift)(float), Color color, Color trim) {
  // Builds the brim as 24 sectors of three bands each. The hats here pass an `inner` of 0, which
  // draws the innermost quads together into triangles at the centre.
  constexpr int kSteps = 24;
  constexpr float kBands[] = {0, 0.45f, 0.86f, 1};
  const auto at = [&](int step, float band) {
    // The modulo brings step 24 back to exactly the same point as step 0, so the ring closes
    // without a crack.
    const float angle = glm::radians(360.0f * (step % kSteps) / kSteps);
    const Vec2 radius = glm::mix(Vec2(inner), outer, band);
    // `outer` holds the radii along x and z. The lift grows with the square of the band, so the
    // brim stays nearly flat near the crown: at band 0.45 it has only about a fifth of its full
    // lift.
    return Vec3(std::sin(angle) * radius.x, lift(angle) * band * band, std::cos(angle) * radius.y);
  };
  const Vec3 thick{0, 0.06f, 0};
  for (int step = 0; step < kSteps; ++step) {
    for (int band = 0; band < 3; ++band) {
      const Vec3 a = at(step, kBands[band]), b = at(step, kBands[band + 1]);
      const Vec3 c = at(step + 1, kBands[band + 1]), d = at(step + 1, kBands[band]);
      const Color paint = band == 2 ? trim : color;
      // The underside lists its corners in reverse so that it faces down.
      hat.Quad(a + thick, b + thick, c + thick, d + thick, paint).Quad(d, c, b, a, paint);
      // Only the outermost band gets a wall, which closes the rim between top and underside. The
      // inner edge has none and relies on `inner` being 0 or on the crown covering it.
      if (band == 2) hat.Quad(b, c, c + thick, b + thick, trim);
    }
  }
}

MeshBuilder Cap() {
  MeshBuilder hat = Sitting(0.58f, {-8, 0, 0});
  // Sides 0 to 2 and 15 to 17 are white. That is six of 18, a panel 120 degrees wide centred on
  // the line where the count starts.
  hat.Dome(0.85f, [](const Face& face) { return face.side < 3 || face.side > 14 ? kWhite : kRed; },
           {.scale = {1, 0.88f, 1}});
  hat.Cylinder(0.68f, 0.07f, kRed, {.at = {0, 0.02f, 0.72f}, .turn = {6, 0, 0}, .scale = {1, 1, 1.1f}});
  hat.Extrude(StarOutline(5, 0.22f, 0.1f), 0.08f, kBlue, {.at = {0, 0.36f, 0.73f}, .turn = {-30, 0, 0}});
  return hat.Sides(8).Sphere(0.1f, kRed, {.at = {0, 0.76f, 0}});
}

MeshBuilder Party() {
  const auto swirl = [](const Face& face) { return face.ring % 2 ? kPink : kCyan; };
  MeshBuilder hat = Sitting(0.8f, {0, 0, -10});
  hat.Lathe({{0, 0}, {0.58f, 0}, {0.47f, 0.27f}, {0.36f, 0.54f}, {0.25f, 0.81f}, {0.14f, 1.08f}, {0, 1.4f}}, swirl);
  // The outline is flat, so its y is used as z to lay the twelve rocks around the rim. Its radius
  // matches the widest point of the cone above.
  for (const Vec2 place : CircleOutline(0.58f, 12)) hat.Rock(0.15f, kWhite, {.at = {place.x, 0.03f, place.y}}, 0, 0);
  return hat.Rock(0.2f, Paint::Mottled(kYellow), {.at = {0, 1.42f, 0}}, 2, 0.2f, 1);
}

MeshBuilder Beanie() {
  const Color wool = Rgb(0x19b8a6);
  MeshBuilder hat = Sitting(0.5f, {-10, 0, 0});
  // The crown's open lower edge, at height 0.25, is hidden inside the wider band that follows,
  // which reaches up to 0.32.
  hat.Lathe({{0.86f, 0.25f}, {0.8f, 0.48f}, {0.72f, 0.62f}, {0.56f, 0.8f}, {0.34f, 0.95f}, {0, 1.02f}},
            [&](const Face& face) { return face.ring == 1 ? kYellow : wool; });
  // The finer count of 28 holds for the band only, as the crown is already built with 18.
  hat.Sides(28).Lathe({{0, 0}, {0.9f, 0}, {0.96f, 0.07f}, {0.95f, 0.26f}, {0.84f, 0.32f}},
                      Paint::Sides(kWhite, Rgb(0xd5e3f0)));
  return hat.Rock(0.29f, Paint::Mottled(kWhite), {.at = {0, 1.2f, 0}}, 4, 0.15f, 1);
}

MeshBuilder TrafficCone() {
  const Color orange = Rgb(0xff6a1a);
  MeshBuilder hat = Sitting(0.84f, {0, 0, 8});
  // The plate is 0.14 thick and centred at 0.07, so it spans 0 to 0.14. The cone starts at 0.1,
  // inside it, and leaves no gap.
  hat.BevelBox({1.35f, 0.14f, 1.35f}, 0.05f, orange, {.at = {0, 0.07f, 0}});
  return hat.Lathe(
      {{0.53f, 0.1f}, {0.44f, 0.38f}, {0.36f, 0.63f}, {0.29f, 0.85f}, {0.23f, 1.04f}, {0.13f, 1.36f}, {0, 1.36f}},
      [&](const Face& face) { return face.ring == 1 || face.ring == 3 ? kWhite : orange; });
}

MeshBuilder TopHat() {
  const Color felt = Rgb(0x453a7e);
  MeshBuilder hat = Sitting(0.78f, {0, 0, -6});
  // The squared sine is 0 at front and back and 1 at both sides, so the brim curls up by 0.14 at
  // left and right alone.
  CurvedBrim(
      hat, 0, {0.95f, 1}, [](float angle) { return 0.14f * std::sin(angle) * std::sin(angle); }, felt, felt);
  hat.Lathe({{0.56f, 0}, {0.57f, 0.6f}, {0.66f, 1.1f}, {0.6f, 1.15f}, {0, 1.15f}}, felt);
  hat.Cylinder(0.6f, 0.27f, kRed, {.at = {0, 0.06f, 0}});
  return hat.BevelBox({0.28f, 0.3f, 0.08f}, 0.03f, kGold, {.at = {0, 0.2f, 0.6f}});
}

MeshBuilder Cowboy() {
  const Color leather = Rgb(0xc4813f), dark = Rgb(0x6e3d1c);
  MeshBuilder hat = Sitting(0.72f, {-6, 0, 0});
  // Runs from -0.1 at front and back, where the brim dips, to 0.45 at the sides.
  CurvedBrim(
      hat, 0, {1.28f, 1.25f}, [](float angle) { return 0.55f * std::sin(angle) * std::sin(angle) - 0.1f; }, leather,
      Rgb(0xe8b878));
  // The last point lies lower than the one before it, 0.68 against 0.86, which makes the dent in
  // the top of the crown.
  hat.Lathe({{0.66f, 0}, {0.6f, 0.45f}, {0.5f, 0.8f}, {0.36f, 0.86f}, {0, 0.68f}}, leather,
            {.scale = {0.95f, 1, 1.1f}});
  hat.Taper(0.68f, 0.65f, 0.2f, dark, {.at = {0, 0.08f, 0}, .scale = {0.95f, 1, 1.1f}});
  return hat.Extrude(StarOutline(5, 0.22f, 0.1f), 0.06f, kGold, {.at = {0, 0.32f, 0.73f}, .turn = {-8, 0, 0}});
}

MeshBuilder Propeller() {
  const auto quarters = [](const Face& face) {
    constexpr Color kPanels[] = {kYellow, kBlue, kRed};
    // Gives panels three sides wide: 0 to 2 yellow, 3 to 5 blue, 6 to 8 red, then yellow again
    // from 9. The 18 sides thus hold each colour twice.
    return kPanels[face.side / 3 % 3];
  };
  MeshBuilder hat = Sitting(0.62f);
  hat.Dome(0.81f, quarters, {.scale = {1, 0.8f, 1}}).Cylinder(0.55f, 0.06f, kGreen, {.at = {0, 0.02f, 0.62f}});
  hat.Sides(8)
      .Cylinder(0.055f, 0.42f, kSteel, {.at = {0, 0.6f, 0}})
      .Sphere(0.12f, kYellow, {.at = {0, 1.05f, 0}})
      .Sides(10);
  // Two opposite blades, told apart by `heading < 90`: 15 gets a pitch of 35 and 195 gets -35.
  // Each is a flattened sphere reaching 0.46 either way from a centre 0.5 out, so its inner end,
  // at 0.04, is hidden in the knob.
  for (const auto& [heading, color] : {std::pair{15.0f, kRed}, std::pair{195.0f, kGreen}}) {
    hat.Push({.at = {0, 1.02f, 0}, .turn = {0, heading, 0}});
    hat.Sphere(0.46f, color, {.at = {0.5f, 0, 0}, .turn = {heading < 90 ? 35 : -35, 0, 0}, .scale = {1, 0.12f, 0.42f}})
        .Pop();
  }
  return hat;
}

MeshBuilder Pirate() {
  const Color felt = Rgb(0x474b6b);
  const std::vector<Vec2> half = {{0, 1},         {0.35f, 0.93f}, {0.6f, 0.7f}, {0.82f, 0.46f},
                                  {1.22f, 0.36f}, {1.16f, 0.12f}, {0.8f, 0}};
  std::vector<Vec2> crest = half;
  // Mirrors the half outline backwards, so that the points run on around the crest in one closed
  // loop. It stops before index 0 because that point lies on the axis and would appear twice: 7
  // points become 13.
  for (size_t i = half.size() - 1; i > 0; --i) crest.push_back({-half[i].x, half[i].y});

  MeshBuilder hat = Sitting(0.68f, {0, 0, 6});
  hat.Dome(0.7f, felt, {.scale = {1, 1.05f, 0.72f}}).Taper(0.85f, 0.76f, 0.16f, kRed, {.at = {0, -0.14f, 0}});
  for (const float side : {0.0f, 180.0f}) {
    // The half turn comes first, so the offset of 0.66 leads forwards on one pass and backwards on
    // the other, and the crest leans inwards both times. The two Pops at the end of the loop undo
    // these two frames.
    hat.Push({.turn = {0, side, 0}}).Push({.at = {0, 0, 0.66f}, .turn = {-22, 0, 0}});
    // The gold copy is larger but thinner than the felt, so it shows only as an edging around it.
    hat.Extrude(crest, 0.12f, felt).Extrude(crest, 0.07f, kGold, {.scale = {1.07f, 1.09f, 1}});
    for (const float lean : {-28.0f, 28.0f})
      hat.Box({0.82f, 0.08f, 0.04f}, kWhite, {.at = {0, 0.36f, 0.07f}, .turn = {0, 0, lean}});
    hat.Extrude(CircleOutline(0.22f, 12), 0.08f, kWhite, {.at = {0, 0.6f, 0.08f}});
    hat.Box({0.22f, 0.16f, 0.08f}, kWhite, {.at = {0, 0.38f, 0.08f}});
    // The eyes lie further out than the skull's 0.08, or they would be buried in it.
    for (const float eye : {-0.09f, 0.09f})
      hat.Extrude(CircleOutline(0.06f, 6), 0.02f, kBlack, {.at = {eye, 0.58f, 0.125f}});
    hat.Pop().Pop();
  }
  return hat;
}

MeshBuilder Viking() {
  const Color bronze = Rgb(0xc9822e);
  MeshBuilder hat = Sitting(0.55f);
  hat.Dome(0.85f, kSteel, {.at = {0, 0.1f, 0}, .scale = {1, 0.9f, 1}}).Taper(0.91f, 0.89f, 0.22f, bronze);
  // A slightly larger dome squeezed to a fifth of its width, which leaves a bronze strip running
  // over the helmet from front to back.
  hat.Dome(0.9f, bronze, {.at = {0, 0.1f, 0}, .scale = {0.2f, 0.92f, 1}});
  for (const Vec2 rivet : CircleOutline(0.9f, 10)) hat.Rock(0.06f, kPaleGold, {.at = {rivet.x, 0.11f, rivet.y}}, 0, 0);
  hat.Sides(8);
  for (const float side : {-1.0f, 1.0f}) {
    hat.Tube({{side * 0.65f, 0.42f, 0},
              {side * 1.02f, 0.52f, 0},
              {side * 1.25f, 0.78f, 0},
              {side * 1.28f, 1.1f, 0},
              {side * 1.14f, 1.4f, 0}},
             0.25f, 0.02f, Rgb(0xfff2d2));
    // The sleeve's radius of 0.28 is just above the horn's 0.25 at the root, so it wraps the
    // joint.
    hat.Rod({side * 0.66f, 0.42f, 0}, {side * 0.84f, 0.47f, 0}, 0.28f, bronze);
  }
  return hat;
}

MeshBuilder Wizard() {
  const Color cloth = Rgb(0x4a48dc);
  MeshBuilder hat = Sitting(0.76f, {-6, 0, 0});
  // Three waves around the brim, between 0.02 and -0.14.
  CurvedBrim(
      hat, 0, {1.2f, 1.2f}, [](float angle) { return 0.08f * std::sin(3 * angle) - 0.06f; }, cloth, cloth);
  hat.Sides(14).Tube(
      {{0, 0, 0}, {0, 0.42f, 0}, {0, 0.82f, 0}, {-0.08f, 1.18f, 0}, {-0.3f, 1.46f, 0}, {-0.66f, 1.5f, 0}}, 0.66f, 0.02f,
      cloth);
  // Glow is set after the cloth and the band, so only the tip and the stars shine.
  hat.Taper(0.68f, 0.62f, 0.2f, kGold, {.at = {0, 0.05f, 0}})
      .Glow(0.7f)
      .Rock(0.13f, kYellow, {.at = {-0.7f, 1.48f, 0}}, 0, 0);
  for (int star = 0; star < 6; ++star) {
    const float height = star % 2 ? 0.85f : 0.5f;
    hat.Push({.turn = {0, 60.0f * star, 0}});
    // The distance from the axis follows the slope of the cone: 0.5 at height 0.5, about 0.39 at
    // height 0.85. A slope of 0.31 is about 17 degrees, which is the tilt given to the stars, so
    // the two numbers must change together.
    hat.Extrude(StarOutline(5, star % 2 ? 0.13f : 0.18f, star % 2 ? 0.06f : 0.08f), 0.08f, kYellow,
                {.at = {0, height, 0.655f - 0.31f * height}, .turn = {-17, 0, 0}})
        .Pop();
  }
  return hat;
}

MeshBuilder Crown() {
  MeshBuilder hat = Sitting(0.74f, {0, 0, -7});
  // Smoothing is switched on for the fur ring alone and off again, so that the gold parts keep
  // their facets.
  hat.Dome(0.62f, Rgb(0xd42a48), {.at = {0, 0.25f, 0}, .scale = {1, 0.9f, 1}})
      .Smooth()
      .Torus(0.68f, 0.12f, kWhite)
      .Smooth(false);
  hat.Glow(0.6f).Taper(0.66f, 0.74f, 0.36f, kGold, {.at = {0, 0.04f, 0}}).Sides(8);
  for (int point = 0; point < 6; ++point) {
    // The points lean outwards by 14 degrees, close to the flare of the band, which widens from
    // 0.66 to 0.74.
    hat.Push({.turn = {0, 60.0f * point, 0}}).Push({.at = {0, 0.36f, 0.66f}, .turn = {14, 0, 0}});
    hat.Extrude({{-0.37f, 0}, {0, 0.52f}, {0.37f, 0}}, 0.09f, kGold).Sphere(0.1f, kPaleGold, {.at = {0, 0.54f, 0}});
    hat.Rock(0.12f, point % 2 ? kCyan : kRed, {.at = {0, -0.07f, 0.08f}, .scale = {1, 1.15f, 0.6f}}, 0, 0).Pop().Pop();
  }
  return hat;
}

MeshBuilder Halo() {
  MeshBuilder hat = Sitting(1.36f);
  hat.Sides(22).Smooth().Glow(0.6f).Torus(0.66f, 0.12f, kYellow, {.turn = {12, 0, 0}}).Sides(8).Glow(0.4f);
  for (const float side : {-1.0f, 1.0f}) {
    for (int feather = 0; feather < 3; ++feather) {
      // The feathers shorten from 0.42 to 0.35 and 0.28 while their angles go from 50 to 20 and
      // -10 degrees, which fans them out.
      const float length = 0.42f - 0.07f * feather;
      hat.Push({.at = {side * 0.72f, 0, 0}, .turn = {0, 0, side * (50.0f - 30 * feather)}});
      // The unit sphere is stretched to `length` and moved out by the same amount, so its inner
      // end stays at the frame's origin, where the feathers meet.
      hat.Sphere(1, kWhite, {.at = {side * length, 0, 0}, .scale = {length, 0.13f, 0.08f}}).Pop();
    }
  }
  return hat;
}

// Entries without a shading keep the default of Wearable. The asset code holds references to these
// entries, so the table has to have static lifetime.
constexpr Wearable kHats[] = {
    {"Hat_Cap", Cap, Shading::kLit},
    {"Hat_Party", Party, Shading::kLit},
    {"Hat_Beanie", Beanie, Shading::kLit},
    {"Hat_Cone", TrafficCone, Shading::kLit},
    {"Hat_TopHat", TopHat, Shading::kLit},
    {"Hat_Cowboy", Cowboy, Shading::kLit},
    {"Hat_Propeller", Propeller, Shading::kLit},
    {"Hat_Pirate", Pirate, Shading::kLit},
    {"Hat_Viking", Viking},
    {"Hat_Wizard", Wizard, Shading::kLit},
    {"Hat_Crown", Crown},
    {"Hat_Halo", Halo},
};

}  // namespace

std::span<const Wearable> Hats() { return kHats; }

}  // namespace pg
