/*
 * Finds a kind of prop by name among the four settings and supplies the shapes that their models
 * share. The shapes add to the caller's builder and change its Sides or Glow on the way, so
 * callers set what they need afterwards.
 */
#include "scenes/course/scenery/props.h"

namespace pg {

// The sets are searched in the order listed, so the first of two equal names wins. The result
// points into a set's own storage, and AddProps compares such pointers to tell kinds apart.
const PropKind* FindProp(std::string_view name) {
  for (std::span<const PropKind> kinds : {WoodsProps(), CoveProps(), SnowProps(), FoundryProps()}) {
    for (const PropKind& kind : kinds) {
      if (kind.name == name) return &kind;
    }
  }
  return nullptr;
}

namespace props {

// 0 degrees gives (0, height, radius) and 90 gives (radius, height, 0).
Vec3 Round(float degrees, float radius, float height) {
  return {std::sin(glm::radians(degrees)) * radius, height, std::cos(glm::radians(degrees)) * radius};
}

void Conifer(MeshBuilder& b, Color needles, std::optional<Color> snow) {
  b.Sides(5).Lathe({{0.09f, 0}, {0.065f, 0.4f}}, kBark).Sides(7);
  for (int tier = 0; tier < 4; ++tier) {
    // Tiers start 0.32 apart but are at least 0.47 high, so each overlaps the one above and hides
    // the trunk between them.
    const float radius = 0.52f - 0.1f * tier, height = 0.62f - 0.05f * tier;
    const Place place{.at = {0, 0.3f + 0.32f * tier, 0}, .turn = {0, 26.0f * tier, 0}};
    if (!snow) {
      b.Cone(radius, height, Paint::Mottled(glm::mix(needles, Rgb(0x9be36a), 0.09f * tier)), place);
      continue;
    }
    // Ring 0 is the underside and ring 1 the skirt, which stay green; ring 2 is the slope up to
    // the tip.
    const auto paint = [&](const Face& face) { return face.ring == 2 ? *snow : needles; };
    b.Lathe({{0, 0}, {radius, 0}, {radius * 0.76f, height * 0.26f}, {0, height}}, paint, place);
  }
}

void Boulders(MeshBuilder& b, const Paint& paint, int variant) {
  b.Rock(0.2f, paint, {.at = {0, 0.07f, 0}, .turn = {12, 0, 20}, .scale = {1.15f, 0.85f, 1}}, variant);
  b.Rock(0.1f, paint, {.at = {0.22f, 0.03f, -0.1f}}, variant + 1);
}

void House(MeshBuilder& b, Color walls, Color roof, Color beams) {
  b.Extrude({{-0.45f, 0}, {-0.45f, 0.6f}, {0, 1}, {0.45f, 0.6f}, {0.45f, 0}}, 0.9f, walls);
  b.Box({0.96f, 0.1f, 0.96f}, kStone, {.at = {0, 0.05f, 0}}).Box({0.93f, 0.05f, 0.93f}, beams, {.at = {0, 0.58f, 0}});
  for (float side : {-1.0f, 1.0f}) {
    // The walls' gable rises 0.4 over 0.45, a slope of about 41.6 degrees. Change the angle along
    // with the outline.
    b.BevelBox({0.8f, 0.08f, 1.1f}, 0.02f, roof, {.at = {0.28f * side, 0.8f, 0}, .turn = {0, 0, -41.6f * side}});
    for (float end : {-1.0f, 1.0f}) b.Box({0.06f, 0.6f, 0.06f}, beams, {.at = {0.44f * side, 0.3f, 0.44f * end}});
    // The box is 0.92 long in a house 0.9 wide, so it makes a window on either side. The glow goes
    // off again for the next roof half.
    b.Glow(0.8f).Box({0.92f, 0.18f, 0.16f}, kWindowLight, {.at = {0, 0.37f, 0.18f * side}}).Glow(0);
  }
  b.Box({0.2f, 0.38f, 0.04f}, beams, {.at = {-0.17f, 0.27f, -0.47f}});
  b.Glow(0.8f).Box({0.18f, 0.18f, 0.92f}, kWindowLight, {.at = {0.19f, 0.37f, 0}});
  b.Extrude(CircleOutline(0.07f, 6), 0.92f, kWindowLight, {.at = {0, 0.74f, 0}}).Glow(0);
  b.Box({0.14f, 0.5f, 0.14f}, kStone, {.at = {0.25f, 1, 0.15f}});
}

void Cask(MeshBuilder& b, Color staves, Color hoops, const Place& place) {
  const auto paint = [&](const Face& face) { return face.ring == 1 || face.ring == 3 ? hoops : staves; };
  b.Sides(7).Lathe(
      {{0.08f, 0}, {0.1f, 0.06f}, {0.105f, 0.085f}, {0.105f, 0.175f}, {0.1f, 0.2f}, {0.08f, 0.26f}, {0, 0.26f}}, paint,
      place);
}

void Gate(MeshBuilder& b, const Paint& posts, const Paint& beam) {
  // The posts reach from -0.105 to 1.045: into the ground and into the beam, whose underside is at
  // 0.995. The gap between them is 1.05.
  for (float side : {-1.0f, 1.0f}) b.BevelBox({0.11f, 1.15f, 0.11f}, 0.02f, posts, {.at = {0.58f * side, 0.47f, 0}});
  b.BevelBox({1.45f, 0.11f, 0.14f}, 0.02f, beam, {.at = {0, 1.05f, 0}});
}

}  // namespace props
}  // namespace pg
