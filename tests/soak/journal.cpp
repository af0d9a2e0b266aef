/*
 * Names the place the player is in and keeps a record of the deeds done there. Note asks PlaceOf
 * for the place, adds it to the set of places reached and writes a line with the frame and the
 * balances. The lines are limited in number, while the places are kept for the whole run. The
 * functions on targets give the soak player and its checks one common way to name a control.
 */
#include "soak/journal.h"

#include <algorithm>
#include <cstdlib>
#include <ranges>

#include "base/text.h"
#include "engine/ui/popup.h"
#include "game/economy_ui/ui_level_up.h"
#include "game/play/game_manager.h"
#include "game/play/tutorial/lesson_driver.h"
#include "game/play/tutorial/tour_driver.h"
#include "game/play/ui_match_events.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/menu/navigation.h"

namespace pg::soak {

std::string PlaceOf(GameHarness& game) {
  game.Game();
  const auto popups = FindAll<ui::Popup>();
  // Searched from the end, so the last popup that is not closing gives the place. It is called by
  // the name of its source, which does not depend on the single instance.
  for (const ui::Popup* popup : popups | std::views::reverse) {
    if (!popup->IsClosing()) return popup->Owner().Source().name;
  }
  if (FindFirst<UiLevelUp>()) return "Level Up";
  if (FindFirst<UiMatchEvents>()) return "Rewards of " + MemberName(BigManager::singleton->currentGameMode);
  // An overlay counts only outside a match; during one, the match's mode is the better answer.
  if (const ScreenManager* screens = ScreenManager::singleton;
      screens && screens->currentOverlay && !GameManager::singleton) {
    return screens->currentOverlay->name;
  }
  if (const auto screens = FindAll<MenuScreen>(); !screens.empty()) return screens.back()->Owner().name;
  // Tutorials have a ball and a GameManager too, but they go by the name of their scene instead of
  // the mode.
  if (GameManager::singleton && !TutorialManager1::singleton && !TutorialManager::singleton) {
    return MemberName(BigManager::singleton->currentGameMode);
  }
  return game.Scene();
}

void Journal::Note(GameHarness& game, std::string_view deed) {
  constexpr size_t kDeedsKept = 40;
  // Static, so the environment is read once, at the first deed of the process.
  static const bool trace = std::getenv("PUTTERGEIST_SOAK_TRACE") != nullptr;

  const std::string place = PlaceOf(game);
  Reach(place);
  // There may be no profile yet, as before the first scene has loaded; the balances are then
  // written as 0.
  const BigManager* profile = BigManager::singleton;
  deeds.push_back(fmt::format("{} frame {}, {} coins, {} diamonds, in {}: {}", game.DataFolder().filename().string(),
                              Service<Time>().frame, profile ? profile->coins : 0, profile ? profile->diamonds : 0,
                              place, deed));
  if (trace) fmt::print(stderr, "{}\n", deeds.back());
  // The new line is added before the oldest is dropped, so the last 40 remain, in the order they
  // happened.
  if (deeds.size() > kDeedsKept) deeds.pop_front();
}

std::string Journal::LastDeeds() const { return Join(std::vector(deeds.begin(), deeds.end()), "\n"); }

std::string NameOf(const ui::Target& target) { return target.labels.empty() ? target.name : target.labels.front(); }

bool IsAnyOf(const ui::Target& target, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) {
    // The wanted name is lowered once and held by the lambda, which then serves the target's name
    // and all its labels.
    const auto matches = [wanted = ToLower(name)](const std::string& text) { return ToLower(text) == wanted; };
    return matches(target.name) || std::ranges::any_of(target.labels, matches);
  });
}

}  // namespace pg::soak
