#include "game/play/ghosts/name_tag_fade.h"

#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "game/play/trigger_finished.h"

namespace pg {
namespace {

constexpr float kFadeSeconds = 0.15f;
constexpr float kMargin = 0.25f;  // Of the label's height, round it: the ball and the cup are more than a point.

}  // namespace

bool NameTagFade::Covers(Vec3 point) const {
  const Camera& camera = *Camera::Main();
  const ui::Text* text = Owner().Child(0).GetInChildren<ui::Text>();
  const ui::Rect* label = text && text->Owner().Parent() ? text->Owner().Parent()->Get<ui::Rect>() : nullptr;
  if (!label) return false;
  const Vec2 screen = Service<Input>().ScreenSize();
  const ui::Area area = label->LocalArea();
  Vec2 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const std::optional<Vec2> seen = camera.ToScreen(label->Owner().ToWorld({corner, 0}), screen);
    if (!seen) return false;
    low = glm::min(low, *seen);
    high = glm::max(high, *seen);
  }
  const std::optional<Vec2> target = camera.ToScreen(point, screen);
  const float margin = kMargin * (high.y - low.y);
  return target && ui::Area{low - margin, high + margin}.Contains(*target);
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
  const bool covering = (match->ball && Covers(match->ball->Owner().Position())) || (cup && Covers(cup->Position()));
  const float goal = covering ? kCoveringAlpha : 1;
  const float step = DeltaTime() * (1 - kCoveringAlpha) / kFadeSeconds;
  alpha = goal < alpha ? std::max(goal, alpha - step) : std::min(goal, alpha + step);
  label.GetOrAdd<ui::Group>().alpha = alpha;
}

}  // namespace pg
