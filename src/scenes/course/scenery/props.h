#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/render/mesh_builder.h"

namespace pg {

// A flame or bulb that lights what stands near it. Lengths are the model's.
struct PropLight {
  Vec3 at;
  Color color;
  float range;
};

// A piece of scenery. Its model stands on the origin and shows its front to -Z, where the player comes from.
struct PropKind {
  std::string_view name;
  void (*model)(MeshBuilder& builder, int variant);
  float radius;  // Of the ground that it keeps to itself.
  // A part that turns about Z at `hub`.
  void (*wheel)(MeshBuilder& builder) = nullptr;
  Vec3 hub{0};
  std::optional<Vec3> smoke;
  std::optional<PropLight> light;  // Flickers.
};

// Null for an unknown name.
const PropKind* FindProp(std::string_view name);

std::span<const PropKind> WoodsProps();
std::span<const PropKind> CoveProps();
std::span<const PropKind> SnowProps();
std::span<const PropKind> FoundryProps();

// Shapes that props of several settings are made of.
namespace props {

constexpr Color kBark = Rgb(0x8a5a36);
constexpr Color kTimber = Rgb(0xc98f52);
constexpr Color kCream = Rgb(0xfff3dc);
constexpr Color kRed = Rgb(0xee4553);
constexpr Color kGold = Rgb(0xffc93a);
constexpr Color kStone = Rgb(0xaab0bd);
constexpr Color kInk = Rgb(0x2b2f48);
constexpr Color kWindowLight = Rgb(0xffd970);

inline Color Pick(int variant, std::initializer_list<Color> colors) { return colors.begin()[variant % colors.size()]; }
// A point `radius` from the Y axis, `degrees` round from +Z.
Vec3 Round(float degrees, float radius, float height = 0);

// Cones stacked on a trunk; `snow` lies on each.
void Conifer(MeshBuilder& builder, Color needles, std::optional<Color> snow = {});
// A big stone with a small one beside it.
void Boulders(MeshBuilder& builder, const Paint& paint, int variant);
// A house with a gable to the front, a door, lit windows and a chimney whose top is at (0.25, 1.25, 0.15).
void House(MeshBuilder& builder, Color walls, Color roof, Color beams);
// A cask 0.26 high.
void Cask(MeshBuilder& builder, Color staves, Color hoops, const Place& place);
// Two posts and a beam, wide enough for a lane to pass under.
void Gate(MeshBuilder& builder, const Paint& posts, const Paint& beam);

}  // namespace props
}  // namespace pg
