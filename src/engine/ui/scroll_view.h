#pragma once

#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/style.h"

namespace pg::ui {

// Moves its content by drag, fling and wheel. Its object also carries a Mask. The content is a child that is anchored
// at the top (or on the left), so its local position is how far it has been scrolled: 0 at the start.
class ScrollView : public Control {
 public:
  enum class Movement { kElastic, kClamped, kUnrestricted };

  Ref<Rect> content;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::kElastic;
  Color barColor = kClear;  // Of a thin bar on the right that shows where a long list stands.

  // 0 shows the left or bottom end of the content, 1 the right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // How much larger the content is than the view; 0 on an axis where it is not.
  Vec2 Overhang() const;

  void Draw(Painter& painter, const DrawState& state) override;
  bool LooksDisabled() const override { return false; }
  bool IsBusy() const override;
  bool TakesDrag(Vec2 direction) const override;
  bool TakesPress(Vec2 point) const override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool tapped) override;
  bool OnWheel(Vec2 notches) override;
  void OnLaidOut() override;

 protected:
  // The local positions that the content may rest at.
  virtual Area Range() const;
  // Moves the content while no finger holds it.
  virtual void Coast(float dt);
  void OnUpdate() override;
  void OnDisable() override;

  Vec2 Offset() const;
  void SetOffset(Vec2 offset);

  Vec2 velocity{0};

 private:
  Vec2 Axes() const { return {horizontal, vertical}; }
  Vec2 Limited(Vec2 offset) const;

  std::optional<Vec2> grip;  // The point of the content that the finger holds.
  Vec2 lastOffset{0};
  Vec2 lastOverhang{0};
};

}  // namespace pg::ui
