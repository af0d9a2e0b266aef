#pragma once

#include "engine/core/component.h"

namespace pg::ui {

// The root of an interface. On screen it is kCanvasWidth wide and at least kCanvasHeight tall, with the origin in the
// middle and Y up, and scaled so that it is as large as in an upright window of the same short side
// (`PortraitHeight`). A landscape window shows it as a column in its middle, which is lower than the canvas there, so
// it scrolls by drag and wheel where no control takes them. One that keeps its size in landscape spans the window and
// is kCanvasWidth tall there instead. In the world it has the size of the object's Rect and is scaled like any object.
// A canvas inside another is drawn by itself, in its own order.
class Canvas : public Component {
 public:
  enum class Space { kScreen, kWorld };

  static constexpr int kPopupOrder = 100;

  explicit Canvas(int sortOrder = 0, Space space = Space::kScreen) : sortOrder(sortOrder), space(space) {}

  int sortOrder;  // Higher is in front. Of two equals, the one enabled later is.
  Space space;
  bool keepsSizeInLandscape = false;  // For an interface that is laid out to fit a landscape window too.
  // A show that must be seen whole at once, as a match's intro, shrinks into a landscape window instead of scrolling.
  bool shrinksInLandscape = false;
  // Where a column lower than the canvas starts: at its top, or at its middle for cards that are centred.
  bool startsInMiddle = false;
  float scroll = 0;  // Canvas units that the column has been moved down the canvas from where it starts.
};

// Fades or disables the object and everything under it.
class Group : public Component {
 public:
  float alpha = 1;
  bool interactable = true;   // False: controls ignore touches.
  bool blocksTouches = true;  // False: touches pass through.
  bool grey = false;
};

// Nothing under the object is seen or touched outside its rectangle.
class Mask : public Component {};

}  // namespace pg::ui
