#include "engine/ui/scroll_view.h"

#include "engine/ui/painter.h"

namespace pg::ui {
namespace {

// Canvas units and seconds.
constexpr float kWheelStep = 150;
constexpr float kFriction = 3;       // Of a fling, per second.
constexpr float kSpring = 14;        // Of the return from beyond an end, per second.
constexpr float kRestingSpeed = 20;  // Slower than this, a fling is over.
constexpr float kCatchSpeed = 400;   // Faster than this, a touch stops the list and presses nothing in it.
constexpr float kStretch = 0.35f;    // How much of a drag beyond an end the content follows.

}  // namespace

Vec2 ScrollView::Overhang() const { return content ? glm::max(content->Size() - GetRect().Size(), 0.f) : Vec2(0); }

Area ScrollView::Range() const { return {{-Overhang().x, 0}, {0, Overhang().y}}; }

Vec2 ScrollView::Offset() const { return content ? Vec2(content->Owner().LocalPosition()) : Vec2(0); }

void ScrollView::SetOffset(Vec2 offset) {
  if (content && offset != Offset()) content->Owner().SetLocalPosition({offset, 0});
}

Vec2 ScrollView::Limited(Vec2 offset) const {
  return movement == Movement::kUnrestricted ? offset : glm::clamp(offset, Range().min, Range().max);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Area range = Range();
  const Vec2 fraction = (range.max - Offset()) / glm::max(range.Size(), 1e-3f);
  return {range.Size().x > 0 ? fraction.x : 0, range.Size().y > 0 ? fraction.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  velocity = {0, 0};
  SetOffset(glm::mix(Offset(), Range().At(1.f - position), glm::greaterThan(Range().Size(), Vec2(0))));
}

bool ScrollView::IsBusy() const { return !grip && (velocity != Vec2(0) || Limited(Offset()) != Offset()); }

bool ScrollView::TakesDrag(Vec2 direction) const {
  const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
  return Axes()[axis] > 0 && (Overhang()[axis] > 0 || movement == Movement::kUnrestricted);
}

bool ScrollView::TakesPress(Vec2) const { return glm::length(velocity) > kCatchSpeed; }

void ScrollView::OnPress(Vec2 point) {
  grip = point * Axes() - Offset();
  lastOffset = Offset();
  velocity = {0, 0};
}

void ScrollView::OnDrag(Vec2 point) {
  if (!grip) return;
  const Vec2 wanted = point * Axes() - *grip;
  SetOffset(glm::mix(Limited(wanted), wanted, movement == Movement::kElastic ? kStretch : 0));
}

void ScrollView::OnRelease(bool) { grip.reset(); }

bool ScrollView::OnWheel(Vec2 notches) {
  const Vec2 step = vertical ? -notches : Vec2(notches.y - notches.x, 0);
  if (Overhang() * Axes() == Vec2(0) || grip) return false;
  velocity = {0, 0};
  SetOffset(Limited(Offset() + step * Axes() * kWheelStep));
  return true;
}

// A list that has become shorter shows its end at once, instead of springing back from far beyond it.
void ScrollView::OnLaidOut() {
  if (std::exchange(lastOverhang, Overhang()) != Overhang() && !grip) SetOffset(Limited(Offset()));
}

void ScrollView::OnUpdate() {
  const float dt = Service<Time>().unscaledDelta;
  // Before its first layout a view knows no range to keep to.
  if (dt <= 0 || GetRect().Size() == Vec2(0)) return;
  if (!grip) return Coast(dt);
  velocity = glm::mix(velocity, (Offset() - lastOffset) / dt, 1 - std::exp(-25 * dt));
  lastOffset = Offset();
}

void ScrollView::Coast(float dt) {
  Vec2 offset = Offset() + velocity * dt;
  const Vec2 beyond = offset - Limited(offset);
  const bool outside = beyond != Vec2(0);
  velocity *= std::exp(-(outside ? 3 * kSpring : kFriction) * dt);
  if (glm::length(velocity) < kRestingSpeed) velocity = {0, 0};
  const bool springs = movement == Movement::kElastic && glm::length(beyond) > 0.5f;
  SetOffset(Limited(offset) + beyond * (springs ? std::exp(-kSpring * dt) : 0));
}

void ScrollView::OnDisable() {
  grip.reset();
  velocity = {0, 0};
}

void ScrollView::Draw(Painter& painter, const DrawState& state) {
  constexpr float kBarWidth = 8, kShortestBar = 70;
  if (!vertical || barColor.a == 0 || Overhang().y < 1) return;
  const Area view = GetRect().LocalArea().Inset({0, kBarWidth});
  const float length = std::max(kShortestBar, view.Size().y * view.Size().y / content->Size().y);
  const Vec2 corner{view.max.x - kBarWidth, Lerp(view.min.y, view.max.y - length, NormalizedPosition().y)};
  painter.DrawPanel(state, {corner, corner + Vec2(kBarWidth, length)}, {.top = barColor, .radius = kRound});
}

}  // namespace pg::ui
