#pragma once

#include "engine/core/assets.h"
#include "game/play/ui_match_events.h"
#include "game/profile/big_manager.h"
#include "scenes/economy/match_events.h"
#include "support/game_harness.h"

// Setting the stage for tests of the current game's economy.
namespace pg {

inline BigManager& Profile() { return *BigManager::singleton; }

inline ChestPtr ChestNamed(const std::string& name) { return Service<Assets>().Find<const Chest>(ChestAddress(name)); }

// Leaves the menu for the rewards screen of a match with these events.
inline UiMatchEvents& ShowMatchEvents(GameHarness& game, std::vector<std::string> events) {
  game.ShowScene([] {});
  UiMatchEvents& screen = *Instantiate(MatchEventsTemplate()).Get<UiMatchEvents>();
  screen.matchEventsNames = std::move(events);
  return screen;
}

}  // namespace pg
