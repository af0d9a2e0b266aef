/*
 * Moves a scroll view so that a given item comes to the middle of its viewport. CenterWithin
 * expresses both centers in the space of this component's object, and CenterOnItem turns their
 * distance into a change of the normalized scroll position. OnCreate finds the parts this works
 * on.
 */
#include "game/shell/scroll_to_center.h"

#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/scroll_view.h"

namespace pg {
namespace {

// Goes up by local poses: through the world it would fail while a screen is scaled to nothing to pop in.
Vec2 CenterWithin(const ui::Rect& rect, const Object& ancestor) {
  Vec3 point{rect.LocalArea().Center(), 0};
  for (const Object* object = &rect.Owner(); object && object != &ancestor; object = object->Parent()) {
    point = object->RestPosition() + object->LocalPosition() + object->LocalRotation() * (object->LocalScale() * point);
  }
  return point;
}

}  // namespace

void ScrollToCenter::OnCreate() {
  mScrollRect = Get<ui::ScrollView>();
  mScrollTransform = mScrollRect->GetRect();
  mContent = mScrollRect->content;
  if (const ui::Mask* mask = maskTransform ? nullptr : Owner().GetInChildren<ui::Mask>())
    maskTransform = mask->Get<ui::Rect>();
}

void ScrollToCenter::CenterOnItem(const ui::Rect& target) {
  if (!mScrollRect) return;  // It has never been shown.
  Service<ui::Interface>().Refresh();
  const Vec2 item = CenterWithin(target, Owner());
  const Vec2 viewport = CenterWithin(maskTransform ? *maskTransform : *mScrollTransform, Owner());
  const Vec2 overhang = mContent->Size() - mScrollTransform->Size();

  Vec2 position = mScrollRect->NormalizedPosition();
  // The normalized position covers the overhang, so distances are divided by it: content of 1000
  // in a view of 400 leaves 600, and an item 150 right of the middle adds 0.25. Skipping an
  // overhang of 0 also avoids a division by zero.
  if (mScrollRect->horizontal && overhang.x > 0) position.x -= (viewport.x - item.x) / overhang.x;
  if (mScrollRect->vertical && overhang.y > 0) position.y -= (viewport.y - item.y) / overhang.y;
  if (mScrollRect->movement != ui::ScrollView::Movement::kUnrestricted) position = glm::clamp(position, 0.f, 1.f);
  mScrollRect->SetNormalizedPosition(position);
}

}  // namespace pg
