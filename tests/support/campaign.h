#pragma once

#include "engine/core/world.h"
#include "game/play/game_manager_campaign.h"
#include "game/play/ui_match_events_campaign.h"
#include "support/golfer.h"

// Playing the campaign. A tile's buttons are named with their level: "PLAY Level_2".
namespace pg {

inline GameManagerCampaign& CampaignMatch() { return *GameManager::singleton->Get<GameManagerCampaign>(); }

// From the list of levels until the ball is on the tee.
inline void StartLevel(GameHarness& game, const std::string& level) {
  game.Tap("PLAY " + level);
  game.WaitForScene(level);
  WaitForBall(game);
}

inline UiMatchEventsCampaign& WaitForResult(GameHarness& game) {
  const auto started = [] {
    const auto found = FindAll<UiMatchEventsCampaign>();
    return !found.empty() && found.front()->gmc;
  };
  game.WaitFor("the level's result", started);
  return *FindAll<UiMatchEventsCampaign>().front();
}

// Until everything on the result screen has been counted and paid.
inline UiMatchEventsCampaign& WatchResult(GameHarness& game) {
  UiMatchEventsCampaign& result = WaitForResult(game);
  game.WaitFor("the rewards", [&] { return result.rewarded; });
  return result;
}

// Feeble strokes until the points are gone.
inline void WastePoints(GameHarness& game) {
  while (!game.RunUntil([] { return !GameManager::singleton->ball; }, 1)) Play(game, {.heading = 0, .speed = 0.7f});
}

}  // namespace pg
