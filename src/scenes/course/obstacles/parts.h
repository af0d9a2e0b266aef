#pragma once

#include "base/data_node.h"
#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/course/obstacles/builders.h"
#include "scenes/play/ball.h"

// What the builders of obstacles have in common.
namespace pg::obstacles {

constexpr float kDecal = 0.003f;  // How far paint lies above the floor.

constexpr Color kWhite = Rgb(0xfffaf0);
constexpr Color kRed = Rgb(0xee4553);
constexpr Color kOrange = Rgb(0xff8a1e);
constexpr Color kYellow = Rgb(0xffd23a);
constexpr Color kBlue = Rgb(0x2b7fe8);
constexpr Color kWood = Rgb(0xc98f52);
constexpr Color kDarkWood = Rgb(0x83522f);
constexpr Color kIron = Rgb(0x363b58);
constexpr Color kSteel = Rgb(0x9aa5c2);

// Two colours that stand out from the floor of the setting, for what moves.
struct Livery {
  Color main;
  Color trim;
};
Livery LiveryOf(Setting setting);

// Reading settings. `AllowOnly` adds the fields that every obstacle has.
void AllowOnly(const ObstacleSite& site, std::initializer_list<std::string_view> fields);
float ReadPositive(const DataNode& node, float fallback);
float ReadBetween(const DataNode& node, float fallback, float least, float most);
Vec2 ReadSize(const DataNode& node, Vec2 fallback);
// The required point "to", in the world.
Vec3 ReadTarget(const ObstacleSite& site);

// A rectangle or a circle on the floor.
struct Patch {
  static Patch Read(const DataNode& settings);

  Vec2 size{0};
  bool round = false;

  std::vector<Vec2> Outline(float inset = 0) const;
  // Points spread evenly over it, about `spacing` apart; the same every time.
  std::vector<Vec3> Scatter(float spacing, float inset) const;
  // A trigger between two heights.
  void AddTrigger(Object& object, float bottom, float top) const;
};

inline Patch Circle(float radius) { return {Vec2(2 * radius), true}; }

// A child that shows a model, and one that is only paint on the floor.
Object& AddModel(Object& parent, const MeshBuilder& model, Material material = {});
Object& AddDecal(Object& parent, const MeshBuilder& model, Material material = {});

void AddBox(Object& object, Vec3 size, Vec3 center);
void AddPost(Object& object, float radius, float height);

// An arrowhead that lies on the floor and points along Z.
void Chevron(MeshBuilder& model, float width, Color color, Vec3 at);

// Plays a sound group whenever the event is raised; the second is heard from where `source` is.
void PlayOn(Event<>& event, std::string group);
void PlayOn(Event<>& event, std::string group, Object& source);
// Swells for a moment whenever the event is raised.
void PulseOn(Event<>& event, Object& model, Vec3 scale);

}  // namespace pg::obstacles
