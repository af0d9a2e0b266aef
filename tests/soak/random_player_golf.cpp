#include <algorithm>

#include "autoplay/stroke_book.h"
#include "engine/physics/rigid_body.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/race/game_manager_shot.h"
#include "game/play/tutorial/lesson_driver.h"
#include "game/play/tutorial/tour_driver.h"
#include "soak/checks.h"
#include "soak/random_player.h"
#include "support/golfer.h"
#include "support/par_golfer.h"

namespace pg::soak {
namespace {

Player* Ball() { return GameManager::singleton ? GameManager::singleton->ball.Get() : nullptr; }

bool CanSwing(GameHarness& game) {
  return Ball() && !Ball()->inCup && (Ball()->ready || Ball()->shooting) && game.CanTap(kShootButtonName);
}

std::string DescribeBall() {
  if (!Ball()) return "there is no ball";
  const Vec3 at = Ball()->Owner().LocalPosition();
  return fmt::format("the ball is {:.2f}, {:.2f}, {:.2f} from the tee, at speed {:.2f}", at.x, at.y, at.z,
                     Ball()->Body().Speed());
}

// The stored run from where this hole began.
std::optional<autoplay::Strokes> StoredStrokes(const GameManager& match) {
  const GameManagerShot* race = GameManagerShot::Current();
  const autoplay::Start start{match.currentCourse, race ? race->spawnPosition : -1};
  const auto book = autoplay::StrokeBook::Load(match.currentMap);
  const auto run = std::ranges::find(book.runs, start, &autoplay::Run::start);
  return run == book.runs.end() ? std::nullopt : std::optional(run->strokes);
}

// The controls that a match waits for, as opposed to those that are always there.
bool IsAskedFor(const ui::Target& target) {
  if (TutorialManager::singleton && !TutorialManager::singleton->scouted) return target.name != "menu";
  if (target.name == kScoutButtonName) return GameManager::singleton->scout;
  return !IsAnyOf(target, {"menu", "rotate_left", "rotate_right", "Replay Speed", "Score Button", kShootButtonName}) ||
         NameOf(target) == "MENU";
}

}  // namespace

// Takes the match one step further. However it has been treated, it must ask for a stroke or a tap before long.
void RandomPlayer::PlayOn() {
  constexpr float kLongestSilence = 150;  // Seconds; a race may run for two minutes after the player's finish.
  constexpr float kGlance = 0.5f;

  if (TutorialManager1::singleton) return FollowLesson(game, journal);
  for (float waited = 0; GameManager::singleton; waited += kGlance) {
    if (CanSwing(game)) return Chance(0.93f) ? StrikeWell() : SwingWildly();

    std::vector<ui::Target> asked = ui::HittableTargets();
    std::erase_if(asked, std::not_fn(IsAskedFor));
    if (!asked.empty()) {
      const auto onwards = std::ranges::find_if(asked, [](const ui::Target& target) {
        return IsAnyOf(target,
                       {"Resume", "Stay", "Continue", "Collect", "Try again", "RACE FOR FREE", "START", "NEXT"});
      });
      Operate(onwards != asked.end() ? *onwards : random.Pick(asked));
      return game.Run(kGlance);
    }
    if (waited > kLongestSilence) game.Fail("the match does not go on; " + DescribeBall());
    game.Run(kGlance);
  }
}

void RandomPlayer::SwingWildly() {
  Note("swings wildly");
  if (const auto button = ui::FindTarget(kShootButtonName); button && Ball() && !Ball()->shooting) {
    game.TapAt(button->point);
  }
  const Vec2 from = game.ScreenSize() * Vec2(0.5f, 0.62f);
  game.Drag(from, from * Vec2(1, random.Float(0.2f, 1)), 0.1f);
  game.Step(random.Int(0, 90));
}

// The stored run for as long as it lasts, and then by eye.
void RandomPlayer::StrikeWell() {
  const GameManager& match = *GameManager::singleton;
  Note(fmt::format("plays stroke {} of hole {} of {}", match.currentHit + 1, match.currentCourse + 1, scene));
  journal.Reach(scene);
  if (Ball()->shooting) return SwingWildly();

  const auto stored = StoredStrokes(match);
  try {
    if (stored && match.currentHit < std::ssize(*stored)) return PlayExactly(game, (*stored)[match.currentHit]);
    const Stroke stroke = PlanStroke();
    PlayExactly(game, {.heading = stroke.heading, .speed = stroke.speed});
  } catch (const HarnessError& error) {
    // A countdown, an outage or a popup may cut a stroke short.
    const std::string_view reason = error.what();
    Note(fmt::format("is interrupted: {}", reason.substr(0, reason.find('\n'))));
  }
}

}  // namespace pg::soak
