/*
 * Supplies what the builders share: checked reading of settings, floor patches with outline and
 * trigger, child objects for models and paint, and reactions to events. A builder normally names
 * its allowed fields first, reads its values with fallbacks, adds triggers and components, and
 * then connects sounds and pulses to their events. Bad values are reported through the node they
 * came from, by its Require. The listeners keep references to the objects they act on, so those
 * must live as long as the event can be raised.
 */
#include "scenes/course/obstacles/parts.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/data_math.h"
#include "scenes/course/course.h"

namespace pg::obstacles {

Livery LiveryOf(Setting setting) {
  switch (setting) {
    case Setting::kWoods: return {kRed, kWhite};
    case Setting::kCove: return {kOrange, kWhite};
    case Setting::kSnow: return {Rgb(0x8447e6), kWhite};
    // Foundry shares the return after the switch. With no default case, compilers can warn when a
    // new setting is not handled.
    case Setting::kFoundry: break;
  }
  return {kYellow, kIron};
}

void AllowOnly(const ObstacleSite& site, std::initializer_list<std::string_view> fields) {
  std::vector<std::string_view> all{"type", "at", "heading"};
  all.insert(all.end(), fields);
  site.settings.AllowOnly(all);
}

float ReadPositive(const DataNode& node, float fallback) {
  // The fallback is tested too, so a fallback of 0 makes the field compulsory.
  node.Require(node.Float(fallback) > 0, "must be more than 0");
  return node.Float(fallback);
}

float ReadBetween(const DataNode& node, float fallback, float least, float most) {
  const float value = node.Float(fallback);
  // Both limits are allowed, which lets a caller use 0 as the least value for "switched off".
  node.Require(value >= least && value <= most, fmt::format("must lie between {} and {}", least, most));
  return value;
}

Vec2 ReadSize(const DataNode& node, Vec2 fallback) {
  const Vec2 size = ReadVec2(node, fallback);
  node.Require(size.x > 0 && size.y > 0, "needs a width and a length of more than 0");
  return size;
}

// The point is given in the hole's space, so a target moves along with its hole.
Vec3 ReadTarget(const ObstacleSite& site) { return site.hole.ToWorld(ReadPoint(site.settings["to"])); }

Patch Patch::Read(const DataNode& settings) {
  // A radius wins over a size if both are given. With neither, the fallback of zero fails in
  // ReadSize, so a patch must state one of the two.
  if (settings["radius"]) return Circle(ReadPositive(settings["radius"], 0));
  return {ReadSize(settings["size"], Vec2(0))};
}

std::vector<Vec2> Patch::Outline(float inset) const {
  // A negative inset enlarges the outline. For a circle both halves are equal, and x serves as the
  // radius.
  const Vec2 half = size / 2.f - inset;
  if (round) return CircleOutline(half.x, 24);
  return {{-half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}, {half.x, -half.y}};
}

std::vector<Vec3> Patch::Scatter(float spacing, float inset) const {
  constexpr int kMost = 80;
  // Steps by the powers of the plastic number, which fill a square evenly without a visible pattern.
  constexpr Vec2 kStep{0.7548777f, 0.5698403f};
  // An inset larger than half the patch leaves no room instead of a negative one, and the loop
  // then yields no points.
  const Vec2 room = glm::max(size - 2 * inset, 0.f);
  std::vector<Vec3> points;
  // One point per square of `spacing`: a patch of 1 by 1 with inset 0.06 and spacing 0.1 has 0.88
  // * 0.88 / 0.01, so 77 points. Beyond 80 they simply lie further apart.
  for (int i = 1; i <= std::min<float>(room.x * room.y / (spacing * spacing), kMost); ++i) {
    // The fraction less a half lies between -0.5 and 0.5 around the middle; the first point is
    // (0.25, 0.07).
    const Vec2 unit = glm::fract(kStep * static_cast<float>(i)) - 0.5f;
    // For a circle the points in the corners of the square are dropped, about a fifth of them, so
    // the spacing stays the same.
    if (!round || glm::length(unit) < 0.5f) points.emplace_back(unit.x * room.x, 0, unit.y * room.y);
  }
  return points;
}

void Patch::AddTrigger(Object& object, float bottom, float top) const {
  // The cast gives both branches one type; the two colliders have no common type by themselves.
  Collider& trigger = round ? static_cast<Collider&>(object.Add<CylinderCollider>(size.x / 2, top - bottom))
                            : object.Add<BoxCollider>(Vec3(size.x, top - bottom, size.y));
  // Colliders are built around their centre, so a trigger from -0.12 to 0.0015 is 0.1215 high and
  // moved to -0.05925.
  trigger.center.y = (bottom + top) / 2;
  trigger.isTrigger = true;
}

Object& AddModel(Object& parent, const MeshBuilder& model, Material material) {
  return parent.AddChild("Model").Add<MeshRenderer>(model.Build(), material).Owner();
}

Object& AddDecal(Object& parent, const MeshBuilder& model, Material material) {
  // Differs from AddModel in casting no shadow, which paint this close to the floor does not need.
  return parent.AddChild("Decal").Add<MeshRenderer>(model.Build(), material, Shadow::kNone).Owner();
}

void AddBox(Object& object, Vec3 size, Vec3 center) { object.Add<BoxCollider>(size).center = center; }

void AddPost(Object& object, float radius, float height) {
  object.Add<CylinderCollider>(radius, height).center.y = height / 2;
}

void Chevron(MeshBuilder& model, float width, Color color, Vec3 at) {
  // The depth stops growing at 0.05, so wide arrows stay slim: a width of 0.2 gives 0.04, while
  // 0.4 gives 0.05 and not 0.08.
  const float half = width / 2, depth = std::min(width * 0.2f, 0.05f);
  model.Prism({{0, depth}, {half, 0}, {half, -depth}, {0, 0}, {-half, -depth}, {-half, 0}}, kDecal, color, {.at = at});
}

void PlayOn(Event<>& event, std::string group) {
  // The name is moved into the listener, which may run long after the caller's string is gone.
  event.Listen([group = std::move(group)] { Service<Audio>().Play(group); });
}

void PlayOn(Event<>& event, std::string group, Object& source) {
  event.Listen(source, [group = std::move(group), &source] { Service<Audio>().PlayFollowing(group, source); });
}

void PulseOn(Event<>& event, Object& model, Vec3 scale) {
  event.Listen(model, [&model, scale] {
    // An earlier pulse may still be running and would pull the scale its own way.
    CancelTweens(model);
    // The scale jumps at once and eases back within 0.4 seconds, slightly past the mark and back.
    // It ends at 1 whatever it was before, so a model that needs another resting scale must carry
    // it in its mesh.
    TweenScale(model.SetLocalScale(scale), 1, 0.4f).Eased(Ease::OutBack);
  });
}

}  // namespace pg::obstacles
