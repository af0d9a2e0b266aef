#pragma once

#include <limits>

#include "engine/core/component.h"
#include "engine/ui/geometry.h"

namespace pg::ui {

// Gives an object a rectangle inside its parent's. Layout decides where the object rests; its local position, rotation
// and scale count from there, so tweens work on anything, also inside a list.
class Rect : public Component {
 public:
  Vec2 size{kFill, kFill};  // Canvas units, or kFit, kFill or kWindow.
  Vec2 minSize{0};
  Vec2 maxSize{std::numeric_limits<float>::max()};
  Vec2 anchor = Anchor::kCenter;  // This point of the rectangle rests on the same point of the parent's.
  Vec2 pivot = Anchor::kCenter;   // Where the object's origin lies, about which it turns and scales.
  Insets margin;
  float share = 1;         // Its weight among the kFill children of a row or column.
  bool floating = false;   // Placed by its anchor even in a row, column or grid, and no part of the parent's content.
  bool overflows = false;  // kFit may be wider than the parent, as the content of a scroll view is.
  float emphasis = 1;      // A scale for controls to animate, which leaves the local scale to the game.

  // As of the last layout; see Interface::Refresh.
  Vec2 Size() const { return laidOut; }
  Area LocalArea() const { return {-pivot * laidOut, (1.f - pivot) * laidOut}; }
  Vec3 WorldCenter() const;

 private:
  friend class LayoutNode;
  Vec2 laidOut{0};
};

// Lines up the object's active children, from the top left.
class Layout : public Component {
 public:
  enum class Kind { kRow, kColumn, kGrid };

  explicit Layout(Kind kind = Kind::kColumn, float spacing = 0) : kind(kind), spacing(spacing) {}

  Kind kind;
  float spacing;
  Insets padding;
  Vec2 align = Anchor::kCenter;  // Where children go that leave room.
  int columns = 1;               // Of a grid. They share the width; each row is as tall as its tallest child.
  bool reversed = false;         // The last child of a row or column comes first.
};

}  // namespace pg::ui
