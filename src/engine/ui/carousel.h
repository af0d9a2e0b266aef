#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace pg::ui {

// A horizontal scroll view that comes to rest with one child of its content, a panel, in the middle.
class Carousel : public ScrollView {
 public:
  Carousel();

  float sideScale = 0.88f;  // Of the panels beside the current one.

  int PanelCount() const;
  int CurrentPanel() const;
  // What a panel's number changes by from left to right: 1, or -1 in a reversed row.
  int StepToTheRight() const;
  // Both keep to the panels that exist when they take effect, at the next layout.
  void JumpTo(int panel);
  void SlideTo(int panel);
  // Lets the current panel pop.
  void AnimateCurrentPanel() { sincePop = 0; }

  bool IsBusy() const override;
  bool TakesDrag(Vec2 direction) const override { return std::abs(direction.x) > std::abs(direction.y); }
  bool TakesPress(Vec2 point) const override;
  void OnPress(Vec2 point) override;
  void OnRelease(bool tapped) override;
  bool OnWheel(Vec2 notches) override;
  void OnLaidOut() override;

 private:
  Area Range() const override;
  void Coast(float dt) override;

  int NearestPanel(float offset) const;

  std::vector<float> stops;  // The content's local x that centres each panel.
  int current = 0;
  bool jump = true;
  float sincePop = 1;
  float pressedAt = 0;
};

}  // namespace pg::ui
