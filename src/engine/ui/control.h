#pragma once

#include "engine/ui/element.h"

namespace pg::ui {

// An element that takes touches on its rectangle and on what lies under its object. Points are in its own plane.
class Control : public Element {
 public:
  bool interactable = true;

  bool BlocksTouches() const override { return true; }
  virtual bool LooksDisabled() const { return !interactable; }
  // True while it moves by itself.
  virtual bool IsBusy() const { return false; }

  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  // `tapped` is false when the touch ended elsewhere, was cancelled or went over to another control.
  virtual void OnRelease(bool /*tapped*/) {}
  // Whether it takes over a touch that began on it or under it and now moves that way.
  virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
  // Whether it takes a touch under it from the start.
  virtual bool TakesPress(Vec2 /*point*/) const { return false; }
  // Whether it used the wheel; otherwise the controls above it are asked.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }
};

}  // namespace pg::ui
