/*
 * Flattens the object trees of the canvases into one list of elements, back to front, and finds
 * from it what a touch meets. Each canvas first gets a projection: from the camera when it stands
 * in the world, from the window's size and its scroll when it is on the screen. Collect then walks
 * down from the canvas and hands each child its own copy of the state gathered so far. The scroll
 * functions and the projection take their limits from the same ScrollRange, so they agree on where
 * a column ends.
 */
#include "engine/ui/snapshot.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/panel.h"

namespace pg::ui {
namespace {

// Emphasis multiplies the scale alone, so the object grows about its origin and stays where it is.
Mat4 LocalMatrix(const Object& object, float emphasis) {
  return ComposeMatrix(object.RestPosition() + object.LocalPosition(), object.LocalRotation(),
                       object.LocalScale() * emphasis);
}

// A canvas in the world is small, so the perspective at its origin serves for all of it.
std::optional<DrawState> InWorld(const Object& canvas, const Mat4& worldToClip, const Area& window) {
  const Mat4 toClip = worldToClip * canvas.DrawMatrix();
  const Vec4 origin = toClip[3];
  // The origin decides for the whole canvas: when it is behind the camera or outside the depth
  // range, nothing of the canvas is listed.
  if (origin.w <= 0 || std::abs(origin.z) > origin.w) return std::nullopt;
  const Vec2 center = Vec2(origin) / origin.w;
  const Vec2 half = window.Center();
  // The derivative of x / w at the origin. A step along a canvas axis also changes w, which
  // `center * step.w` accounts for; `half` turns the result into pixels.
  const auto axis = [&](Vec4 step) { return (Vec2(step) - center * step.w) / origin.w * half; };
  const Projection projection{half + center * half, axis(toClip[0]), axis(toClip[1])};
  return DrawState{.projection = projection, .clip = window, .depth = origin.z / origin.w};
}

// How far the canvas's middle stands below the column's before it scrolls: half of what is hidden when the column
// starts at its top.
float Lowered(const Canvas& canvas, ScrollSpan span) { return canvas.startsInMiddle ? 0 : (span.high - span.low) / 2; }

float FittingPixelsPerUnit(Vec2 window) { return std::min(window.x / kCanvasWidth, window.y / kCanvasHeight); }

DrawState OnScreen(const Canvas& canvas, const Area& window) {
  const float scale = PixelsPerUnit(canvas, window.max);
  const ScrollSpan span = ScrollRange(canvas, window.max);
  // Clamped here as well as in Scroll, because the span changes with the window while the stored
  // scroll stays as it was.
  const float moved = std::clamp(canvas.scroll, span.low, span.high);
  const Projection centered{window.Center() + Vec2(0, (moved - Lowered(canvas, span)) * scale), {scale, 0}, {0, scale}};
  // What of the canvas the window shows.
  const Vec2 size = CanvasSize(canvas, window.max) * scale;
  // A column that scrolls may use the window's full height; one that fits is clipped to its own
  // size.
  const Vec2 column{size.x, span.high > span.low ? window.max.y : size.y};
  return {centered.Then(LocalMatrix(canvas.Owner(), 1)), Area::Around(window.Center(), column)};
}

}  // namespace

float PixelsPerUnit(Vec2 window) {
  // In an upright window the fitting scale is the short side's share; written so, it rounds as it always has.
  return window.x <= window.y ? FittingPixelsPerUnit(window) : PortraitHeight(window) / kCanvasHeight;
}

float PixelsPerUnit(const Canvas& canvas, Vec2 window) {
  return canvas.shrinksInLandscape ? FittingPixelsPerUnit(window) : PixelsPerUnit(window);
}

// At the fitting scale a canvas has kCanvasWidth units across and at least kCanvasHeight down.
// Otherwise, in landscape, it either takes the window's size in units, never narrower than
// kCanvasWidth, or stays a fixed column that can be taller than the window and then scrolls.
Vec2 CanvasSize(const Canvas& canvas, Vec2 window) {
  const Vec2 units = window / PixelsPerUnit(canvas, window);
  const bool landscape = window.x > window.y;
  if (!landscape || canvas.shrinksInLandscape) return {kCanvasWidth, units.y};
  return canvas.keepsSizeInLandscape ? Vec2(std::max(kCanvasWidth, units.x), units.y)
                                     : Vec2(kCanvasWidth, kCanvasHeight);
}

float LandscapeWidth(Vec2 window) { return window.x > window.y ? window.x / PixelsPerUnit(window) : 0; }

// With 1000 units of column and 700 in view, 300 are hidden: the span is 0 to 300, or -150 to 150
// when it starts in the middle. When nothing is hidden both ends are 0, which pins the scroll.
ScrollSpan ScrollRange(const Canvas& canvas, Vec2 window) {
  const float hidden = std::max(0.f, CanvasSize(canvas, window).y - window.y / PixelsPerUnit(canvas, window));
  return canvas.startsInMiddle ? ScrollSpan{-hidden / 2, hidden / 2} : ScrollSpan{0, hidden};
}

void Scroll(Canvas& canvas, float units, Vec2 window) {
  const ScrollSpan span = ScrollRange(canvas, window);
  canvas.scroll = std::clamp(units, span.low, span.high);
}

// OnScreen shifts the canvas by scroll - Lowered, so the height `middle` reaches the window's
// centre when the scroll is Lowered - middle. With 300 hidden units, a start at the top and a
// middle of -100, that is 150 + 100 = 250, a shift of 100.
void ScrollToMiddle(Canvas& canvas, float middle, Vec2 window) {
  Scroll(canvas, Lowered(canvas, ScrollRange(canvas, window)) - middle, window);
}

void ScrollToStart(Object& object) {
  if (Canvas* canvas = object.GetInParents<Canvas>()) canvas->scroll = 0;
}

void ScrollToEnd(Object& object) {
  const Vec2 window = Service<Input>().ScreenSize();
  if (Canvas* canvas = object.GetInParents<Canvas>()) canvas->scroll = ScrollRange(*canvas, window).high;
}

Snapshot::Snapshot(const Mat4* worldToClip) : window{{0, 0}, Service<Input>().ScreenSize()} {
  std::vector<std::pair<const Canvas*, DrawState>> canvases;
  for (const Canvas* canvas : FindAll<Canvas>()) {
    if (canvas->space == Canvas::Space::kScreen) {
      canvases.emplace_back(canvas, OnScreen(*canvas, window));
    } else if (const auto state = worldToClip ? InWorld(canvas->Owner(), *worldToClip, window) : std::nullopt) {
      canvases.emplace_back(canvas, *state);
    }
  }
  // False sorts before true, so canvases in the world come first and those on the screen end up in
  // front. Then the lower sortOrder goes first, and among equals the greater depth.
  const auto order = [](const auto& entry) {
    return std::tuple(entry.first->space == Canvas::Space::kScreen, entry.first->sortOrder, -entry.second.depth);
  };
  // Stable, so canvases that tie keep the order in which FindAll gave them.
  std::stable_sort(canvases.begin(), canvases.end(), [&](auto& a, auto& b) { return order(a) < order(b); });
  for (const auto& [canvas, state] : canvases) {
    Collect(canvas->Owner(), {.state = state, .touchable = canvas->space == Canvas::Space::kScreen});
  }
}

Snapshot::Snapshot(const Canvas& screenCanvas) : window{{0, 0}, Service<Input>().ScreenSize()} {
  if (screenCanvas.Owner().IsActive()) Collect(screenCanvas.Owner(), {.state = OnScreen(screenCanvas, window)});
}

// `inherited` is a copy, so changes to it reach this object's elements and descendants but not its
// siblings. Own elements are added before the children, which puts children in front.
void Snapshot::Collect(Object& object, Item inherited) {
  const Rect* rect = object.Get<Rect>();
  if (rect) inherited.area = rect->LocalArea();
  // Drops the clipping of all masks above, so such a rectangle can cover the window from inside a
  // masked parent.
  if (rect && rect->size.x == kWindow) inherited.state.clip = window;
  // Alpha multiplies and the flags only tighten: a group cannot make usable again what a group
  // above it has disabled.
  if (const Group* group = object.Get<Group>(); group && group->IsEnabled()) {
    inherited.state.tint.a *= group->alpha;
    inherited.state.grey |= group->grey;
    inherited.interactable &= group->interactable;
    inherited.touchable &= group->blocksTouches;
  }
  if (const Control* control = object.Get<Control>()) inherited.state.grey |= control->LooksDisabled();

  for (const auto& component : object.Components()) {
    if (auto* element = dynamic_cast<Element*>(component.get()); element && element->IsEnabled()) {
      Item& item = items.emplace_back(inherited);
      item.element = element;
      // Changes this element's item only; the children still inherit the canvas's depth.
      if (!element->HidesBehindScenery()) item.state.depth = -1;
    }
  }

  if (object.Children().empty()) return;
  // Narrowed only after the object's own elements were added, so a mask clips its descendants and
  // not itself.
  if (object.Get<Mask>()) inherited.state.clip = inherited.state.clip.Within(inherited.ScreenArea());
  for (Object* child : object.Children()) {
    // A nested canvas has its own projection and place in the order, so it is not collected as
    // part of this one.
    if (!child->IsActiveSelf() || child->Get<Canvas>()) continue;
    const Rect* childRect = child->Get<Rect>();
    Item placed = inherited;
    placed.state.projection = inherited.state.projection.Then(LocalMatrix(*child, childRect ? childRect->emphasis : 1));
    Collect(*child, placed);
  }
}

const Item* Snapshot::Find(const Element& element) const {
  const auto item = std::find_if(items.begin(), items.end(), [&](auto& each) { return each.element == &element; });
  return item == items.end() ? nullptr : &*item;
}

// The gradient's fainter end counts: a panel whose bottom has an alpha of 0.9 is not opaque,
// whatever its top has.
bool Item::IsOpaque() const {
  const auto* panel = dynamic_cast<const Panel*>(element);
  return panel && state.tint.a * panel->color.a * std::min(panel->style.top.a, panel->style.bottom.a) >= 1;
}

bool Snapshot::CoversWindow() const {
  // Half a pixel of tolerance at each edge, so rounding in the projection does not make a full
  // panel fall short.
  const Area pixels = window.Inset(0.5f);
  return std::any_of(items.begin(), items.end(), [&](const Item& item) {
    const Area covered = item.ScreenArea().Within(item.state.clip);
    // IsOpaque must come before the cast below, as it is true only for a Panel.
    return covered.Contains(pixels.min) && covered.Contains(pixels.max) && item.IsOpaque() &&
           static_cast<const Panel*>(item.element)->style.radius == 0;
  });
}

const Item* Snapshot::BlockerAt(Vec2 pixel) const {
  const auto item = std::find_if(items.rbegin(), items.rend(), [&](const Item& each) {
    return each.touchable && each.element->BlocksTouches() && each.Covers(pixel);
  });
  return item == items.rend() ? nullptr : &*item;
}

// Walks from the blocker up through its parents. The nearest control is chosen, and one further
// out replaces it only if it takes the press: a scroll view in a fast fling takes it from the
// button under the finger.
Control* Snapshot::ControlAt(Vec2 pixel) const {
  const Item* blocker = BlockerAt(pixel);
  const Item* chosen = nullptr;
  for (Object* object = blocker ? &blocker->element->Owner() : nullptr; object; object = object->Parent()) {
    const Control* control = object->Get<Control>();
    const Item* item = control && control->BlocksTouches() ? Find(*control) : nullptr;
    if (item && (!chosen || control->TakesPress(item->state.projection.ToLocal(pixel)))) chosen = item;
  }
  // A chosen control that is unusable gives null instead of passing the touch to one further out.
  // Both the groups' flag and the control's own must allow it.
  auto* control = chosen && chosen->interactable ? static_cast<Control*>(chosen->element) : nullptr;
  return control && control->interactable ? control : nullptr;
}

}  // namespace pg::ui
