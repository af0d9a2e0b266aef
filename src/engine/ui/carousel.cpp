/*
 * Keeps one content offset per panel in `stops` and treats paging as a choice of index: input sets
 * `current`, Coast glides the offset to that stop, and OnLaidOut rebuilds the stops and scales the
 * panels. An index may lie outside the row until the next layout clamps it, so code that reads
 * `stops[current]` before then checks the range first.
 */
#include "engine/ui/carousel.h"

#include <algorithm>

namespace pg::ui {
namespace {

constexpr float kGlide = 12;        // Per second.
constexpr float kFlickSpeed = 350;  // Canvas units per second; a flick turns the page however short it is.
constexpr float kFlickLength = 120;
constexpr float kPopSeconds = 0.35f;

std::vector<Rect*> PanelsOf(const Rect* content) {
  std::vector<Rect*> panels;
  if (!content) return panels;
  for (Object* child : content->Owner().Children()) {
    if (Rect* rect = child->Get<Rect>(); rect && child->IsActiveSelf() && !child->IsDoomed()) panels.push_back(rect);
  }
  return panels;
}

}  // namespace

Carousel::Carousel() {
  horizontal = true;
  vertical = false;
}

int Carousel::PanelCount() const { return static_cast<int>(PanelsOf(content).size()); }

int Carousel::CurrentPanel() const { return current; }

void Carousel::JumpTo(int panel) {
  current = panel;
  jump = true;
}

void Carousel::SlideTo(int panel) { current = panel; }

int Carousel::NearestPanel(float offset) const {
  const auto nearer = [&](float a, float b) { return std::abs(a - offset) < std::abs(b - offset); };
  return static_cast<int>(std::min_element(stops.begin(), stops.end(), nearer) - stops.begin());
}

Area Carousel::Range() const {
  if (stops.empty()) return {};
  const auto [low, high] = std::minmax(stops.front(), stops.back());
  return {{low, 0}, {high, 0}};
}

// Content moves left to show a panel further right, so stops normally fall: panels at 0 and 900
// give stops 0 and -900, and a step of 1.
int Carousel::StepToTheRight() const { return !stops.empty() && stops.front() < stops.back() ? -1 : 1; }

bool Carousel::IsBusy() const { return current >= 0 && current < std::ssize(stops) && Offset().x != stops[current]; }

bool Carousel::TakesPress(Vec2 point) const { return !stops.empty() && NearestPanel(Offset().x - point.x) != current; }

void Carousel::OnPress(Vec2 point) {
  ScrollView::OnPress(point);
  pressedAt = point.x;
}

void Carousel::OnRelease(bool tapped) {
  ScrollView::OnRelease(tapped);
  if (current < 0 || current >= std::ssize(stops)) return;
  // A tap picks the panel under the finger: at offset 0, a press at 850 looks for the stop nearest
  // -850, which is panel 1 of stops 0 and -900.
  int chosen = NearestPanel(Offset().x - (tapped ? pressedAt : 0));
  const float pulled = Offset().x - stops[current];
  const bool flicked =
      std::abs(pulled) > kFlickLength || (std::abs(velocity.x) > kFlickSpeed && velocity.x * pulled > 0);
  if (!tapped && chosen == current && flicked) chosen += (pulled < 0 ? 1 : -1) * StepToTheRight();
  SlideTo(chosen);
}

bool Carousel::OnWheel(Vec2 notches) {
  // A touchpad sends many small turns; one page at a time is enough.
  const bool arriving = IsBusy() && std::abs(Offset().x - stops[current]) > kFlickLength;
  // While the glide has more than kFlickLength to go, the turn is dropped but still counts as
  // used.
  if (!arriving) SlideTo(current + (notches.x - notches.y > 0 ? 1 : -1) * StepToTheRight());
  return true;
}

void Carousel::Coast(float dt) {
  velocity = {0, 0};
  sincePop += dt;
  if (!IsBusy()) return;
  const float away = Offset().x - stops[current];
  // The distance shrinks by a factor that depends on time, not frame count, about 0.82 in 1/60 s.
  // Within one unit it snaps, since IsBusy compares exactly.
  SetOffset({stops[current] + (std::abs(away) > 1 ? away * std::exp(-kGlide * dt) : 0), 0});
}

void Carousel::OnLaidOut() {
  const std::vector<Rect*> panels = PanelsOf(content);
  const std::vector<float> oldStops = std::exchange(stops, {});
  for (const Rect* panel : panels)
    stops.push_back(-content->Owner().RestPosition().x - panel->Owner().RestPosition().x);
  if (panels.empty()) return;
  current = std::clamp(current, 0, static_cast<int>(panels.size()) - 1);
  // The exchange stands first so that the jump is always used up. Moved stops also place the row
  // at once, without a glide.
  if (std::exchange(jump, false) || stops != oldStops) SetOffset({stops[current], 0});
  for (size_t i = 0; i < panels.size(); ++i) {
    panels[i]->emphasis = Lerp(1, sideScale, std::abs(Offset().x - stops[i]) / std::max(1.f, panels[i]->Size().x));
  }
  panels[current]->emphasis *= 1 + 0.04f * std::sin(glm::pi<float>() * Clamp01(sincePop / kPopSeconds));
}

}  // namespace pg::ui
