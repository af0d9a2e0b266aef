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

inline void CollectLevelUps(GameHarness& game) {
  game.Run(2);
  while (game.CanTap("COLLECT")) {
    game.Tap("COLLECT");
    game.Run(2);
  }
}

// From the home screen, and back to it. The first offer of the shop is a hat that costs coins.
inline std::string BuyAndWearAHat(GameHarness& game) {
  game.Tap("Shop");
  game.Tap("Balls & hats");
  game.Tap("Buy");
  game.Tap("Buy with coins");
  const std::string hat = Profile().unlockedSkins.back();
  game.Tap("Skins");
  game.Tap("Hats");
  game.Tap(hat);
  game.Tap("Home");
  return hat;
}

// The free rewards that need no advert, from the home screen and back to it.
inline void ClaimTheFreeRewards(GameHarness& game) {
  game.Tap("FREE");
  game.Tap("Claim");
  game.Run(1.5f);
  game.Tap("Claim");
  game.Run(1.5f);
  game.Tap("Back");
}

}  // namespace pg
