#pragma once

#include "engine/core/assets.h"
#include "game/play/ui_match_events.h"
#include "game/profile/big_manager.h"
#include "scenes/economy/match_events.h"

// Setting the stage for tests of the current game's economy.
namespace pg {

inline BigManager& Profile() { return *BigManager::singleton; }

inline ChestPtr ChestNamed(const std::string& name) { return Service<Assets>().Find<const Chest>(ChestAddress(name)); }

// Opens the rewards screen over whatever is shown, as the end of a match does.
inline UiMatchEvents& ShowMatchEvents(std::vector<std::string> events) {
  UiMatchEvents& screen = *Instantiate(MatchEventsTemplate()).Get<UiMatchEvents>();
  screen.matchEventsNames = std::move(events);
  return screen;
}

}  // namespace pg
