#pragma once

#include "game/play/race/game_manager_shot.h"
#include "support/game_harness.h"

// Taking part in a race, by touches.
namespace pg {

inline GameManagerShot& Race() { return *GameManagerShot::Current(); }

// From the main menu to the entry screen.
inline void OpenRace(GameHarness& game) {
  game.Tap("Royale");
  game.WaitForScene(GameManagerShot::kMap);
}

inline void WaitForTheStart(GameHarness& game) {
  game.WaitFor("the race to start", [] { return Race().started; });
}

// Until the reward, if there is one, has been paid.
inline void WaitForResults(GameHarness& game) {
  game.WaitFor(
      "the results", [] { return !Race().currentPlayer; }, Race().gameTimeEndSeconds + 5.f);
}

}  // namespace pg
