/*
 * Builds the campaign's tiles: it clears the old ones, loads the levels under the campaign label,
 * sorts them by number and scrolls to the last unlocked one. Loading ends in a callback, so
 * AddTiles runs apart from the ClearTiles call that precedes it.
 */
#include "game/menus/campaign_level_selection.h"

#include "base/log.h"
#include "engine/core/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/play/courses/level_container_campaign.h"
#include "game/profile/big_manager.h"
#include "game/shell/scroll_to_center.h"

namespace pg {

void ScreenCampaignLevelselection::BuildList() {
  ClearTiles();
  Service<Assets>().LoadAll<LevelCampaign>(kCampaignLabel).Then(*this, [this](std::vector<LevelCampaignPtr> levels) {
    AddTiles(std::move(levels));
  });
}

void ScreenCampaignLevelselection::ClearTiles() const {
  for (int index = 1; index < levelSpawn->ChildCount(); ++index) levelSpawn->Child(index).Destroy();
}

void ScreenCampaignLevelselection::AddTiles(std::vector<LevelCampaignPtr> levels) {
  LogInfo("Count of CampaignLevels: {}", levels.size());
  levelList = std::move(levels);
  std::ranges::sort(levelList, {}, [](const auto& level) { return BigManager::GetCampaignLevelNr(level->name); });

  const Object* furthest = nullptr;
  for (const LevelCampaignPtr& level : levelList) {
    const bool locked = std::ranges::count(BigManager::singleton->unlockedCampaignLevels, level->name) == 0;
    const auto assign = [&](Object& tile) {
      tile.Get<LevelContainerCampaign>()->level = level;
      tile.Get<LevelContainerCampaign>()->locked = locked;
    };
    const Object& tile = Instantiate(locked ? lockedTile : unlockedTile, {.parent = levelSpawn, .configure = assign});
    // Levels come in ascending order, so the last one kept here has the highest number: with 1, 2
    // and 4 unlocked, tile 4 is centred. With none unlocked, the view stays put.
    if (!locked) furthest = &tile;
  }
  if (scroll && furthest) scroll->CenterOnItem(*furthest->Get<ui::Rect>());
}

}  // namespace pg
