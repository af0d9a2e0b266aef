// The player's fingers and eyes.

#include <algorithm>

#include "base/text.h"
#include "engine/ui/query.h"
#include "engine/ui/scroll_view.h"
#include "support/game_harness.h"

namespace pg {
namespace {

// Shared by all touches, so a down, its moves and its up form one gesture.
constexpr int kFinger = 0;
constexpr size_t kLogLinesInFailure = 12;
constexpr int kLongestFieldText = 128;

// A view moves by dragging away from the target; a slow end leaves it no speed.
void ScrollTowards(GameHarness& game, const ui::Target& target) {
  const Vec2 axis = target.scrolledAwayIn->horizontal ? Vec2(1, 0) : Vec2(0, 1);
  const Vec2 reach = game.ScreenSize() * 0.4f;
  const Vec2 from = target.scrollPoint;
  // The finger moves away from the target by at most 0.4 of the screen, and stays a pixel inside
  // it. On 540 by 960, a target 500 pixels below the scroll point gives a drag of 384 pixels up;
  // Locate looks again and scrolls the rest.
  const Vec2 to =
      glm::clamp(from + glm::clamp((from - target.point) * axis, -reach, reach), Vec2(1), game.ScreenSize() - 1.f);
  game.TouchDown(from);
  for (int i = 1; i <= 8; ++i) game.TouchMove(glm::mix(from, to, static_cast<float>(i) / 8));
  game.Step(10);
  game.TouchUp(to);
  game.Step(10);
}

}  // namespace

void GameHarness::TouchDown(Vec2 point) {
  Game();
  Service<Input>().FeedTouchDown(kFinger, point);
  Step();
}

void GameHarness::TouchMove(Vec2 point) {
  Game();
  Service<Input>().FeedTouchMove(kFinger, point);
  Step();
}

void GameHarness::TouchUp(Vec2 point) {
  Game();
  Service<Input>().FeedTouchUp(kFinger, point);
  Step();
}

void GameHarness::TapAt(Vec2 point) {
  TouchDown(point);
  TouchUp(point);
  Step();
}

void GameHarness::Drag(Vec2 from, Vec2 to, float seconds) {
  // At least one move, even for 0 s. The default 0.3 s gives 18 moves, and down and up add a frame
  // each.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  TouchDown(from);
  for (int i = 1; i <= frames; ++i) TouchMove(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  TouchUp(to);
}

// Returns the point once two looks in a row find the control less than 1.5 pixels apart and it can
// be hit. Losing sight of it clears `before`, so a control that comes back has to prove itself
// still again. The deadline is a time and not a count of looks, because one scroll alone takes 30
// frames.
Vec2 GameHarness::Locate(std::string_view control, float seconds) {
  constexpr float kStill = 1.5f;  // Pixels per frame; a button may wiggle gently for attention.
  Game();
  const double deadline = Service<Time>().unscaledNow + seconds;
  std::optional<Vec2> before;
  while (Service<Time>().unscaledNow <= deadline) {
    const auto target = ui::FindTarget(control);
    const bool still = target && before && glm::distance(*before, target->point) < kStill;
    if (still && target->hittable) return target->point;
    before = target ? std::optional(target->point) : std::nullopt;
    if (still) {
      ScrollTowards(*this, *target);
    } else {
      Step(target ? 1 : 3);
    }
  }
  Fail(fmt::format("waited {} s to tap \"{}\"", seconds, control));
}

void GameHarness::Tap(std::string_view control, float seconds) { TapAt(Locate(control, seconds)); }

void GameHarness::Type(std::string_view field, const std::string& text) {
  Tap(field);
  Press(Key::End);
  // No frame passes between these key-downs, so clearing the field costs one frame in all; the
  // text is fed only after it.
  for (int i = 0; i < kLongestFieldText; ++i) Service<Input>().FeedKeyDown(Key::Backspace);
  Service<Input>().FeedKeyUp(Key::Backspace);
  Step();
  Service<Input>().FeedText(text);
  Step(2);
}

void GameHarness::Press(Key key, float seconds) {
  Game();
  Service<Input>().FeedKeyDown(key);
  Run(std::max(seconds, kFrame));
  Service<Input>().FeedKeyUp(key);
  Step();
}

std::vector<std::string> GameHarness::Texts() {
  Game();
  return ui::VisibleTexts();
}

bool GameHarness::Shows(std::string_view part) {
  return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

void GameHarness::WaitForText(std::string_view part, float seconds) {
  const auto shown = [&] { return Shows(part); };
  WaitFor(fmt::format("the text \"{}\"", part), shown, seconds);
}

bool GameHarness::CanTap(std::string_view control) {
  Game();
  // Being found is enough here; unlike Locate, this asks neither for stillness nor whether a touch
  // would hit.
  return ui::FindTarget(control).has_value();
}

void GameHarness::Fail(std::string_view problem) {
  std::vector<std::string> controls;
  Game();
  for (const ui::Target& target : ui::Targets()) {
    controls.push_back(fmt::format("{} [{}]", target.name, Join(target.labels, ", ")));
  }
  std::string report = fmt::format("{}\n  scene: {}\n  texts: {}\n  controls: {}\n  log:", problem, Scene(),
                                   Join(Texts(), " | "), Join(controls, " | "));
  // Locked only now: Game() above may start a world that logs, and the log listener takes the same
  // mutex, which a thread cannot lock twice.
  const std::scoped_lock lock(logMutex);
  // With 20 lines it begins at index 8. The min keeps the unsigned start from wrapping below zero
  // when there are fewer than 12.
  for (size_t i = log.size() - std::min(log.size(), kLogLinesInFailure); i < log.size(); ++i) {
    report += "\n    " + log[i].second;
  }
  throw HarnessError(report);
}

}  // namespace pg
