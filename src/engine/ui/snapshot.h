#pragma once

#include <vector>

#include "engine/ui/painter.h"

namespace pg::ui {

class Canvas;

class Control;
class Element;

// An element as it stands on the screen.
struct Item {
  Element* element;
  DrawState state;
  Area area;  // In its own plane.
  bool interactable = true;
  bool touchable = true;

  bool IsOpaque() const;
  Area ScreenArea() const { return state.projection.ToScreen(area); }
  bool Covers(Vec2 pixel) const { return state.clip.Contains(pixel) && area.Contains(state.projection.ToLocal(pixel)); }
};

// Every active element, back to front. It holds only until objects are destroyed.
class Snapshot {
 public:
  // Canvases in the world are included when the scene's view-projection is given.
  explicit Snapshot(const Mat4* worldToClip = nullptr);
  // Only the elements of that canvas on the screen.
  explicit Snapshot(const Canvas& screenCanvas);

  const std::vector<Item>& Items() const { return items; }
  const Item* Find(const Element& element) const;
  // Whether one opaque panel covers the whole window.
  bool CoversWindow() const;
  // The front-most item that stops a touch there.
  const Item* BlockerAt(Vec2 pixel) const;
  // The usable control that a touch there would press.
  Control* ControlAt(Vec2 pixel) const;

 private:
  void Collect(Object& object, Item inherited);

  Area window;
  std::vector<Item> items;
};

// How many pixels a canvas unit takes in a window of that size.
float PixelsPerUnit(Vec2 window);
// Those of a canvas on the screen, and its size in its units.
float PixelsPerUnit(const Canvas& canvas, Vec2 window);
Vec2 CanvasSize(const Canvas& canvas, Vec2 window);
// How many canvas units wide a landscape window is, as a canvas that keeps its size there has it; 0 for an upright one.
float LandscapeWidth(Vec2 window);
// The values of `Canvas::scroll` that keep the window within the canvas, and setting it within them.
struct ScrollSpan {
  float low = 0;
  float high = 0;
};
ScrollSpan ScrollRange(const Canvas& canvas, Vec2 window);
void Scroll(Canvas& canvas, float units, Vec2 window);
// Scrolls it, as far as it goes, to have the column's middle at that height of the canvas.
void ScrollToMiddle(Canvas& canvas, float middle, Vec2 window);
// Brings the canvas that the object stands on back to where it starts, as a new screen or popup on it wants.
void ScrollToStart(Object& object);
// Scrolls the canvas of the object to the lower end of its column.
void ScrollToEnd(Object& object);

}  // namespace pg::ui
