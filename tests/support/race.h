#pragma once

#include <string>
#include <vector>

#include "game/play/ghosts/player_recorder.h"
#include "game/play/race/game_manager_shot.h"
#include "support/backend_admin.h"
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

// A race's run of six seconds straight ahead, with these events at these times. An empty list is left out of the file.
std::string RunFile(const std::vector<PlayerRecorderEvents>& events, const std::vector<float>& times);
// Puts a racer named "<uid>Name" with that run into a slot of the pool; without a file, the slot has none.
void AddRacer(const backend::BackendAdmin& admin, int slot, const std::string& uid, const std::string& file);

}  // namespace pg
