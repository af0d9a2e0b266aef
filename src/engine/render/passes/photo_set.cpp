/*
 * Turns a model and a photo's settings into a draw list, a view and a ball for shadows, and inks
 * the edge of icons. Arrange works in a space turned like the camera, where the eye stands either
 * at a given distance from the focus or at the nearest place that fits every vertex. An atmosphere
 * brings sky and sun; without one, studio light and ink lines are used.
 */
#include "engine/render/passes/photo_set.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

namespace pg::render {
namespace {

constexpr float kFill = 0.93f;  // Leaves room for the ink.
constexpr Color kInk = Rgb(0x16264d);
constexpr Solid::Line kInkLine{kInk, 0.006f};
constexpr float kInkBorder = 0.016f;  // Like the line, a share of the picture's width.

// The nearest place, in the turned space, from which every vertex is within the given slopes of the view axis.
Vec3 FittingEye(const Model& model, const glm::mat3& worldToTurned, Vec2 slope) {
  Vec2 high(std::numeric_limits<float>::lowest()), low(std::numeric_limits<float>::max());
  for (const ModelPart& part : model) {
    const Mat4 toTurned = Mat4(worldToTurned) * part.pose;
    for (const Vertex& vertex : part.mesh->vertices) {
      const Vec3 point = toTurned * Vec4(vertex.position, 1);
      // An eye at x and z has the vertex within its slopes if x - slope * z is at least high and x
      // + slope * z is at most low.
      high = glm::max(high, Vec2(point) - slope * point.z);
      low = glm::min(low, Vec2(point) + slope * point.z);
    }
  }
  // Vertices at x of -1 and 1, both at z of 0, with a slope of 0.5 give a distance of 2. The axis
  // that needs more room decides.
  const Vec2 distance = (high - low) / (2.0f * slope);
  return {(high + low) * 0.5f, -std::max(distance.x, distance.y)};
}

}  // namespace

PhotoSet Arrange(const Model& model, const Photo& photo) {
  const Bounds bounds = BoundsOf(model);
  const glm::mat3 worldToTurned = glm::transpose(glm::mat3_cast(FromEuler(photo.viewAngles)));
  const float aspect = static_cast<float>(photo.size.x) / static_cast<float>(photo.size.y);
  const Vec2 slope = Vec2(aspect, 1) * std::tan(glm::radians(photo.fieldOfView) / 2);

  PhotoSet set{.focus = photo.target.value_or(bounds.Center())};
  const Vec3 focus = worldToTurned * set.focus;
  // A radius of zero leaves nothing to fit, so the photo's own distance is used.
  const Vec3 eye = photo.target || bounds.Radius() == 0 ? focus - Vec3(0, 0, photo.distance)
                                                        : FittingEye(model, worldToTurned, slope * kFill * photo.zoom);
  const float distance = glm::distance(eye, focus);
  const float farthest = glm::distance(eye, worldToTurned * bounds.Center()) + 2 * bounds.Radius();
  // A close view needs shadows only near its focus, and a smaller range gives finer texels.
  set.range = std::min(bounds.Radius(), distance);
  // The eye is given in turned space, so the rotation has to come before the shift.
  set.view = {.worldToEye = glm::translate(Mat4(1), -eye) * Mat4(worldToTurned),
              .projection = glm::perspectiveLH_NO(glm::radians(photo.fieldOfView), aspect, distance / 20, farthest)};

  for (const ModelPart& part : model) set.list.Add(part, Solid::Casts::kIntoMap);
  if (photo.atmosphere) {
    set.list.hasSky = true;
    set.list.lighting = {.atmosphere = *photo.atmosphere,
                         .sunDirection = FromEuler(photo.sunAngles) * Vec3(0, 0, 1),
                         .sunColor = Vec3(photo.sunColor)};
  } else {
    set.list.lighting = StudioLighting(Eye(set.view));
    for (Solid& solid : set.list.solids) solid.outline = kInkLine;
  }
  return set;
}

Bitmap WithInkBorder(const Bitmap& icon) {
  const float radius = kInkBorder * static_cast<float>(icon.width);
  // An icon 128 wide has a radius of 2.048 and a reach of 3. Full cover 2 pixels away then gives
  // full ink, and 3 away 0.048, so the line ends softly.
  const int reach = static_cast<int>(radius) + 1;
  const auto inkAt = [&](int x, int y) {
    float ink = 0;
    for (int v = std::max(y - reach, 0); v <= std::min(y + reach, icon.height - 1) && ink < 1; ++v) {
      for (int u = std::max(x - reach, 0); u <= std::min(x + reach, icon.width - 1); ++u) {
        const std::uint8_t cover = icon.At(u, v).a;
        if (cover > 0) ink = std::max(ink, radius + cover / 255.0f - glm::length(Vec2(u - x, v - y)));
      }
    }
    return std::min(ink, 1.0f);
  };

  Bitmap inked = icon;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if (icon.At(x, y).a == 255) continue;
      const Color color = Color(icon.At(x, y)) / 255.0f;
      // The cover is read from icon and not from inked, or ink would spread from pixel to pixel.
      inked.At(x, y) = Color(glm::mix(Vec3(kInk), Vec3(color), color.a), inkAt(x, y)) * 255.0f;
    }
  }
  return inked;
}

}  // namespace pg::render
