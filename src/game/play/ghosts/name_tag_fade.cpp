#include "game/play/ghosts/name_tag_fade.h"

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/play/match_screens.h"
#include "game/play/player.h"
#include "game/play/trigger_finished.h"

namespace pg {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kMargin = 0.25f;  // Of the label's height, round it: the ball and the cup are more than a point.

// Whether the point is seen within the label or its margin.
bool Covers(const ui::Area& label, Vec3 point) {
  const std::optional<Vec2> target = Camera::Main()->ToScreen(point, Service<Input>().ScreenSize());
  const float margin = kMargin * label.Size().y;
  return target && ui::Area{label.min - margin, label.max + margin}.Contains(*target);
}

}  // namespace

std::optional<ui::Area> NameTagFade::LabelOnScreen() const {
  const Camera& camera = *Camera::Main();
  const ui::Text* text = Owner().Child(0).GetInChildren<ui::Text>();
  const ui::Rect* label = text && text->Owner().Parent() ? text->Owner().Parent()->Get<ui::Rect>() : nullptr;
  if (!label) return std::nullopt;
  const Vec2 screen = Service<Input>().ScreenSize();
  const ui::Area area = label->LocalArea();
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const std::optional<Vec2> seen = camera.ToScreen(label->Owner().ToWorld({corner, 0}), screen);
    if (!seen) return std::nullopt;
    low = glm::min(low, *seen);
    high = glm::max(high, *seen);
  }
  return ui::Area{low, high};
}

// Any plate, pill or button of the match that is seen, where the label is.
bool NameTagFade::UnderControls(const ui::Area& label) const {
  const std::vector<CanvasGameplay*> matches = FindAll<CanvasGameplay>();
  const ui::Canvas* canvas = matches.empty() ? nullptr : matches.front()->Owner().Get<ui::Canvas>();
  if (!canvas) return false;
  const ui::Snapshot controls(*canvas);
  return std::any_of(controls.Items().begin(), controls.Items().end(), [&](const ui::Item& item) {
    const auto* panel = dynamic_cast<const ui::Panel*>(item.element);
    return panel && item.state.tint.a * panel->color.a > 0 && item.ScreenArea().Within(item.state.clip).Overlaps(label);
  });
}

void NameTagFade::OnLateUpdate() {
  const GameManager* match = GameManager::singleton;
  Object& label = Owner().Child(0);
  if (!match || !Camera::Main()) return;
  if (!label.IsActiveSelf()) {
    alpha = 1;  // Shown again, it starts afresh.
    return;
  }
  if (cupOfHole != match->currentCourse && match->bahnen && match->currentCourse < match->bahnen->ChildCount()) {
    const auto* found = match->bahnen->Child(match->currentCourse).GetInChildren<TriggerFinished>();
    // The trigger lies down in the cup; its parent is where the opening is seen.
    cup = found ? found->Owner().Parent() : nullptr;
    cupOfHole = match->currentCourse;
  }
  const std::optional<ui::Area> seen = LabelOnScreen();
  const bool covering = seen && ((match->ball && Covers(*seen, match->ball->Owner().Position())) ||
                                 (cup && Covers(*seen, cup->Position())) || UnderControls(*seen));
  const float goal = covering ? kCoveringAlpha : 1;
  const float step = DeltaTime() * (1 - kCoveringAlpha) / kFadeSeconds;
  alpha = goal < alpha ? std::max(goal, alpha - step) : std::min(goal, alpha + step);
  label.GetOrAdd<ui::Group>().alpha = alpha;
}

}  // namespace pg
