#pragma once

#include "engine/core/math.h"

namespace pg::ui {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;  // At least; a taller window gives more.

// Sizes that layout works out.
inline constexpr float kFit = -1;     // As large as the content.
inline constexpr float kFill = -2;    // As large as the parent allows; in a row or column, a share of what is left.
inline constexpr float kWindow = -3;  // The whole window, also beside the canvas of a wide one.

// Points of a rectangle.
struct Anchor {
  static constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
  static constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
  static constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr Insets() = default;
  constexpr Insets(float all) : Insets(all, all) {}
  constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
  constexpr Insets(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  Vec2 Low() const { return {left, bottom}; }
  Vec2 High() const { return {right, top}; }
  Vec2 Sum() const { return Low() + High(); }
};

struct Area {
  Vec2 min{0};
  Vec2 max{0};

  static Area Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

  Vec2 Size() const { return max - min; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 Center() const { return At(Anchor::kCenter); }
  bool Empty() const { return !(min.x < max.x && min.y < max.y); }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Area Inset(const Insets& by) const { return {min + by.Low(), max - by.High()}; }
  Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Overlaps(const Area& other) const { return !Within(other).Empty(); }
  bool operator==(const Area&) const = default;
};

// Maps an object's plane to screen pixels, whose origin is at the bottom left.
struct Projection {
  Vec2 origin{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};

  Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
  // The smallest upright area around it.
  Area ToScreen(const Area& local) const {
    const Vec2 size = local.Size();
    return Area::Around(ToScreen(local.Center()), glm::abs(right) * size.x + glm::abs(up) * size.y);
  }
  // Not finite for an object that is seen edge-on or scaled to nothing.
  Vec2 ToLocal(Vec2 pixel) const { return glm::inverse(glm::mat2(right, up)) * (pixel - origin); }
  float PixelsPerUnit() const { return glm::max(glm::length(right), glm::length(up)); }
  // The projection of a child with that local matrix. Depth is dropped.
  Projection Then(const Mat4& child) const {
    const glm::mat2 axes(right, up);
    return {ToScreen(Vec2(child[3])), axes * Vec2(child[0]), axes * Vec2(child[1])};
  }
};

}  // namespace pg::ui
