#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

class ScrollToCenter;

// The campaign's screen of the menu: a tile for each level, by number.
class ScreenCampaignLevelselection : public Component {
 public:
  Template unlockedTile, lockedTile;
  Ref<Object> levelSpawn;      // Its first child is no tile, and stays.
  Ref<ScrollToCenter> scroll;  // Brings the furthest unlocked level into view.
  std::vector<LevelCampaignPtr> levelList;

  // The new tiles appear in the next frame, by when an unlock that was asked for earlier has taken effect.
  void BuildList();

 private:
  void OnCreate() override { ClearTiles(); }
  void OnStart() override { BuildList(); }

  void ClearTiles() const;
  void AddTiles(std::vector<LevelCampaignPtr> levels);
};

}  // namespace pg
