#pragma once

#include "engine/core/component.h"

namespace pg {

namespace ui {
class Rect;
class ScrollView;
}  // namespace ui

// Scrolls the scroll view of its object so that an item is in the middle.
class ScrollToCenter : public Component {
 public:
  Ref<ui::Rect> maskTransform;  // The viewport; unset, the first mask on or under the object.

  // Lays the interface out first, so the item may be new. A list that fits its viewport stays as it is.
  void CenterOnItem(const ui::Rect& target);

 private:
  void OnCreate() override;

  Ref<ui::ScrollView> mScrollRect;
  Ref<ui::Rect> mScrollTransform;
  Ref<ui::Rect> mContent;
};

}  // namespace pg
