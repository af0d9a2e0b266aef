/*
 * Puts together coin, diamond and chest meshes from simple solids in a MeshBuilder. The heaps add
 * transformed copies of the single coin or diamond, so a change to one shows in both. A chest
 * comes as two meshes: the base stands in chest space, the lid in the space of its hinge, and they
 * fit when the lid is placed at kChestHinge. Scatter comes from generators with fixed seeds, so
 * each build gives the same mesh.
 */
#include "scenes/catalogue/treasure.h"

#include "engine/core/random.h"
#include "engine/render/mesh_builder.h"
#include "scenes/catalogue/palette.h"

namespace pg {
namespace {

using namespace paints;

constexpr ChestLook kChestLooks[] = {
    {"Chest_Basic", Rgb(0xbd7a3c), Rgb(0x8f9bb3), kBlack, 0},
    {"Chest_Rare", Rgb(0x2f7fe8), Rgb(0xe6eefb), kCyan, 1},
    {"Chest_VIP", Rgb(0x8a42e6), kGold, kRed, 2},
};

// Taken from the hinge, which sits on the rim at the back, so moving it in Z resizes base and lid
// together.
constexpr float kHalfDepth = kChestHinge.z;
constexpr float kRimHeight = kChestHinge.y;
constexpr float kStrapX = 0.42f;

Color Darker(Color color) { return {Vec3(color) * 0.86f, 1}; }

// The lid's arch from front to back, as an outline for an extrusion along X.
std::vector<Vec2> Arch(float halfDepth, float height) {
  std::vector<Vec2> outline;
  for (int i = 0; i <= 7; ++i) {
    const float angle = glm::radians(180.0f * i / 7);
    outline.push_back({std::cos(angle) * halfDepth, std::sin(angle) * height});
  }
  return outline;
}

void AddRim(MeshBuilder& chest, float y, Color metal) {
  for (const float side : {-1.0f, 1.0f}) {
    chest.BevelBox({1.0f, 0.08f, 0.08f}, 0.015f, metal, {.at = {0, y, side * (kHalfDepth - 0.02f)}});
    chest.BevelBox({0.08f, 0.08f, 2 * kHalfDepth}, 0.015f, metal, {.at = {side * 0.465f, y, 0}});
  }
}

void AddStud(MeshBuilder& chest, const ChestLook& look, Vec3 at) {
  if (look.finery == 0) {
    chest.Rock(0.022f, kSteel, {.at = at}, 0, 0);
  } else {
    // Glow is a setting of the builder that stays for later parts, so it goes back to 0 before the
    // next piece of metal.
    chest.Glow(0.4f).Rock(0.042f, look.jewel, {.at = at}, 0, 0).Glow(0);
  }
}

}  // namespace

MeshPtr CoinMesh() {
  const auto metal = [](const Face& face) {
    // The six points of the profile make five rings: 0 is the outer edge, 1 and 2 the raised lip,
    // 3 the slope down inside it and 4 the sunken face.
    return face.ring == 0 || face.ring == 3 ? kDarkGold : face.ring == 4 ? Rgb(0xffb51f) : kYellow;
  };
  MeshBuilder coin;
  coin.Sides(24).Glow(0.45f);
  for (const float side : {-90.0f, 90.0f}) {
    coin.Lathe({{0.5f, 0}, {0.5f, 0.06f}, {0.47f, 0.08f}, {0.39f, 0.08f}, {0.36f, 0.05f}, {0, 0.05f}}, metal,
               {.turn = {side, 0, 0}});
  }
  return coin
      .Extrude(StarOutline(5, 0.28f, 0.135f), 0.17f,
               [](const Face& face) { return face.ring == 1 ? kDarkGold : kPaleGold; })
      .Build();
}

MeshPtr DiamondMesh() {
  const auto facets = [](const Face& face) {
    // One row for each of the profile's three rings; a further point in the profile needs a
    // further row. The number of sides must stay even, or two facets of the same shade meet.
    constexpr Color kFacets[3][2] = {
        {Rgb(0x1aa6f0), Rgb(0x3cc8ff)}, {Rgb(0x96ecff), Rgb(0x5cdcff)}, {Rgb(0xd6f9ff), Rgb(0xd6f9ff)}};
    return kFacets[face.ring][face.side % 2];
  };
  return MeshBuilder()
      .Sides(8)
      .Glow(0.5f)
      .Lathe({{0, -0.44f}, {0.5f, 0.14f}, {0.3f, 0.38f}, {0, 0.38f}}, facets, {.turn = {0, 22.5f, 0}})
      .Build();
}

MeshPtr CoinHeapMesh() {
  const MeshPtr coin = CoinMesh();
  Random dice(3);
  MeshBuilder heap;
  for (const Vec3 stack : {Vec3(-0.55f, 4, 0.1f), Vec3(0.25f, 7, 0.65f)}) {  // X, coins, Z.
    for (int i = 0; i < stack.y; ++i) {
      // A coin lying flat is as thick as its star, 0.17, so the stack of four has its coins at 0,
      // 0.17, 0.34 and 0.51.
      heap.Add(*coin, {.at = {stack.x + dice.Float(-0.05f, 0.05f), 0.17f * i, stack.z}, .turn = {90, 0, 0}});
    }
  }
  return heap.Add(*coin, {.at = {0.42f, 0.38f, -0.35f}, .turn = {18, 8, -10}}).Build();
}

MeshPtr DiamondHeapMesh() {
  const MeshPtr diamond = DiamondMesh();
  return MeshBuilder()
      .Add(*diamond, {.at = {0, 0.25f, 0.3f}, .scale = Vec3(1.25f)})
      .Add(*diamond, {.at = {-0.48f, -0.12f, -0.3f}, .turn = {0, 0, 22}, .scale = Vec3(0.75f)})
      .Add(*diamond, {.at = {0.48f, -0.16f, -0.3f}, .turn = {0, 0, -22}, .scale = Vec3(0.65f)})
      .Build();
}

std::span<const ChestLook> ChestLooks() { return kChestLooks; }

MeshPtr ChestBaseMesh(const ChestLook& look) {
  MeshBuilder chest;
  for (int plank = 0; plank < 3; ++plank) {
    chest.BevelBox({0.94f, 0.14f, 2 * kHalfDepth - 0.04f}, 0.014f, plank % 2 ? Darker(look.planks) : look.planks,
                   {.at = {0, 0.09f + 0.135f * plank, 0}});
  }
  AddRim(chest, 0.04f, look.metal);
  AddRim(chest, kRimHeight - 0.04f, look.metal);
  for (const float x : {-kStrapX, kStrapX}) {
    for (const float side : {-1.0f, 1.0f}) {
      chest.BevelBox({0.14f, 0.44f, 0.12f}, 0.015f, look.metal, {.at = {x, 0.24f, side * (kHalfDepth - 0.05f)}});
      AddStud(chest, look, {x, 0.24f, side * (kHalfDepth + 0.01f)});
    }
  }

  // The hoard shows once the lid is up.
  chest.Glow(0.7f).Dome(1, Paint::Mottled(kGold, 0.15f), {.at = {0, 0.42f, 0}, .scale = {0.44f, 0.14f, 0.3f}}).Sides(8);
  Random dice(8);
  for (int coin = 0; coin < 12; ++coin) {
    const Vec3 at{dice.Float(-0.32f, 0.32f), 0.53f, dice.Float(-0.16f, 0.16f)};
    // The sideways tilt grows with the distance from the middle, up to 22.4 degrees at x = 0.32,
    // so the coins lean with the mound.
    chest.Cylinder(0.07f, 0.02f, coin % 2 ? kPaleGold : kYellow,
                   {.at = at, .turn = {dice.Float(-40, 10), 0, -at.x * 70}});
  }
  return chest.Build();
}

MeshPtr ChestLidMesh(const ChestLook& look) {
  const auto planks = [&](const Face& face) { return face.side % 2 ? Darker(look.planks) : look.planks; };
  MeshBuilder lid;
  // Moves the middle of the lid in front of the hinge, so the parts below can be placed about the
  // chest's centre as in the base.
  lid.Push({.at = {0, 0, -kHalfDepth}});
  lid.Extrude(Arch(kHalfDepth - 0.015f, 0.3f), 0.94f, planks, {.at = {0, 0.04f, 0}, .turn = {0, 90, 0}});
  AddRim(lid, 0.04f, look.metal);
  for (const float x : {-kStrapX, kStrapX}) {
    lid.Extrude(Arch(kHalfDepth + 0.015f, 0.345f), 0.14f, look.metal, {.at = {x, 0.025f, 0}, .turn = {0, 90, 0}});
    // At z = 0.275 the strap's arch is about 0.24 high, so the studs sit half sunk in it.
    for (const float side : {-1.0f, 1.0f}) AddStud(lid, look, {x, 0.245f, side * 0.275f});
  }

  // The lock belongs to the lid: its point hangs to y = -0.18, over the front of the base, and
  // swings up with the lid.
  const Vec3 lock{0, 0, -kHalfDepth - 0.03f};
  lid.Extrude({{-0.13f, 0.12f}, {0.13f, 0.12f}, {0.13f, -0.07f}, {0, -0.18f}, {-0.13f, -0.07f}}, 0.07f,
              look.finery == 0 ? kGold : look.metal, {.at = lock});
  if (look.finery == 0) {
    lid.Extrude(CircleOutline(0.042f, 8), 0.08f, look.jewel, {.at = lock + Vec3(0, 0.02f, 0)});
    lid.Box({0.035f, 0.09f, 0.08f}, look.jewel, {.at = lock - Vec3(0, 0.04f, 0)});
  } else {
    lid.Glow(0.4f).Rock(0.095f, look.jewel, {.at = lock - Vec3(0, 0.005f, 0.03f), .scale = {1, 1.1f, 0.6f}}, 0, 0);
  }
  if (look.finery == 2) {
    lid.Extrude({{-0.15f, 0}, {-0.2f, 0.2f}, {-0.08f, 0.11f}, {0, 0.25f}, {0.08f, 0.11f}, {0.2f, 0.2f}, {0.15f, 0}},
                0.06f, kGold, {.at = {0, 0.24f, -0.24f}, .turn = {15, 0, 0}});
  }
  return lid.Build();
}

}  // namespace pg
