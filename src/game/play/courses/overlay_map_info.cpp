/*
 * Shows one course tile's figures in a shared overlay and starts matches through that tile.
 * Describe must run before a button is used, since Starter follows the tile it stored.
 */
#include "game/play/courses/overlay_map_info.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/play/courses/level_container.h"
#include "game/play/courses/level_container_start_game.h"
#include "game/shell/screen_manager.h"

namespace pg {

void OverlayMapInfo::OnCreate() {
  ScreenManager::singleton->mapInfoOverlay = Owner();
  SetActive(false);
}

void OverlayMapInfo::Describe(LevelContainer& tile) {
  level = tile;
  globalRank = tile.globalRank;
  globalRankTotal = tile.globalRankTotal;
  titleText->text = tile.titleText->text;
  // The texts are copied once, so a board that arrives later does not show until the tile is
  // described again.
  globalRankText->text = tile.globalRankText->text;
  globalRankTotalText->text = tile.globalRankTotalText->text;
  friendRankText->text = tile.friendRankText->text;
  friendRankTotalText->text = tile.friendRankTotalText->text;

  const int par = tile.level->parAmount;
  const bool played = tile.myScore > 0;
  myScoreText->text = played ? std::to_string(tile.myScore) : "-";
  // With par 30, a score of 27 shows "Par -3", a score of 30 "Par +0" and an unplayed course "Par
  // 30".
  myScoreParText->text = played ? fmt::format("Par {:+}", tile.myScore - par) : fmt::format("Par {}", par);
}

LevelContainerStartGame& OverlayMapInfo::Starter() const { return *level->Get<LevelContainerStartGame>(); }

// Draws a name from the tile's board and takes no fee, unlike the starter's own QuickPlay.
void OverlayMapInfo::QuickPlay() { Starter().RandomEnemy(); }
void OverlayMapInfo::PersonalBest() { Starter().PersonalBest(); }
void OverlayMapInfo::HuntGlobal() { Starter().HuntGlobal(); }
void OverlayMapInfo::HuntFriends() { Starter().HuntFriends(); }
void OverlayMapInfo::Training() { Starter().Training(); }

}  // namespace pg
