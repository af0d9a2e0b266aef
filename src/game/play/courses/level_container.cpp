/*
 * Fills a course tile from its level and turns the downloaded leaderboard into ranks, totals and
 * the next opponents to hunt. Creation sets the art and starts a delayed board request; OnUpdate
 * then polls downloadFinished and runs SetData and SetText once, with dataSet marking the board as
 * used. The quick play tile switches that polling off and instead checks level and coins whenever
 * it is enabled, while the classic tile does both. StartMatch hands over to the
 * LevelContainerStartGame on the same object or, for asynchronous matches, to the map selection
 * screen above it.
 */
#include "game/play/courses/level_container.h"

#include "base/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/menus/async_match_create.h"
#include "game/menus/highscore.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/play/courses/level_container_start_game.h"
#include "game/play/courses/overlay_map_info.h"
#include "game/play/courses/standing.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr float kBoardDelay = 0.01f;
constexpr Color kGrey = Rgb(0x7b8296);

void Show(ui::Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

// Ranks count from 1, so 3 gives "3." and 0, the value before a board lists the player, gives "-".
std::string RankText(int rank) { return rank > 0 ? fmt::format("{}.", rank) : "-"; }

}  // namespace

void LevelContainer::OnCreate() {
  if (!level) return;
  for (ui::Text* label : {globalRankText, globalRankTotalText, friendRankText, friendRankTotalText}) Show(label, "...");
  SetUp();
}

// Reloads the board when the tile is shown again. The first enabling does nothing, because dataSet
// is still false and OnCreate has sent the request itself. Both flags must fall before the new
// request, or OnUpdate would skip its result.
void LevelContainer::OnEnable() {
  if (!dataSet) return;
  dataSet = downloadFinished = false;
  OnCreate();
}

void LevelContainer::SetUp() {
  Owner().name = CourseTileName(level->MapName());
  Get<ui::SceneTransition>()->scene = level->sceneName;
  // The call is virtual, so a derived tile picks its own board by overriding getHighscoreLate.
  StartRoutine(getHighscoreLate());

  titleText->text = level->showName;
  titleText->style.color = level->titleColor;
  backgroundImage->image = level->backgroundImage;
  // The cutout, the frame image and the frame are optional; the title and the background are used
  // unchecked, so each tile must have them.
  if (backgroundImageCutout) backgroundImageCutout->image = level->backgroundImageCutout;
  if (frameImage) frameImage->image = level->frameImage;
  if (frame) frame->color = level->frameColor;
  for (ui::Panel* shadow : shadows) shadow->color = level->shadowColor;
}

Routine LevelContainer::getHighscoreLate() {
  co_await Wait(kBoardDelay);
  BackendManager::singleton->GetHighscoreTotalMap(level->MapName());
}

void LevelContainer::OnUpdate() {
  if (!downloadFinished || dataSet) return;
  // SetText shows the ranks that SetData works out, so the order matters.
  SetData();
  SetText();
  dataSet = true;
}

void LevelContainer::SetData() {
  const std::string& player = BigManager::singleton->username;
  // The friends' board is the global one filtered in order, with names and scores kept at matching
  // indexes. From Ann, the player and Bob, with only Bob a friend, it keeps the player and Bob,
  // and the totals become 3 and 2.
  friendsHighscoreNames.clear();
  friendsHighscoreScore.clear();
  for (size_t i = 0; i < globalHighscoreNames.size(); ++i) {
    if (!IsPlayerOrFriend(globalHighscoreNames[i])) continue;
    friendsHighscoreNames.push_back(globalHighscoreNames[i]);
    friendsHighscoreScore.push_back(globalHighscoreScore[i]);
  }

  Random& random = Service<Random>();
  const Standing global = FindStanding(globalHighscoreNames, globalHighscoreScore, player, BoardScope::global, random);
  const Standing friends =
      FindStanding(friendsHighscoreNames, friendsHighscoreScore, player, BoardScope::friends, random);
  // With the player not on the board, the ranks and scores keep what they held, which is 0 on a
  // new tile.
  if (global.rank > 0) {
    globalRank = global.rank;
    friendRank = friends.rank;
    myScore = myHighscore = global.score;
    LogInfo("Your Highscore among Friends: {} - {} - {}", level->showName, friendRank, myScore);
    LogInfo("Your Highscore: {} - {} - {}", level->showName, globalRank, myHighscore);
  }
  // From here on a missing record is kNoHighscore, while before the board arrives it is 0. myScore
  // is left at 0, which the map overlay reads as not played.
  if (myHighscore == 0) myHighscore = kNoHighscore;
  globalRankTotal = static_cast<int>(globalHighscoreNames.size());
  friendRankTotal = static_cast<int>(friendsHighscoreNames.size());
  LogInfo("my rank: {}", globalRank);
  LogInfo("Friend Rang: {}", friendRank);
  LogInfo("Friend highscore count: {}", friendRankTotal);
  // Taken even when the player has no rank, so someone who is not on the board can still hunt. An
  // empty name makes the hunt fall back to the personal best.
  nextPlayerGlobal = global.target;
  nextPlayerFriends = friends.target;
}

void LevelContainer::SetText() {
  Show(globalRankText, RankText(globalRank));
  Show(globalRankTotalText, fmt::format("{} Total", globalRankTotal));
  Show(friendRankText, RankText(friendRank));
  Show(friendRankTotalText, fmt::format("{} Total", friendRankTotal));
}

// Checks coins before level, so a player short of both hears only about the coins. Exactly the fee
// is enough. Nothing is deducted here; quick play takes the fee after the ghosts have arrived.
bool LevelContainer::MayPlayForStake() const {
  const BigManager& profile = *BigManager::singleton;
  if (profile.coins < level->feeAmount) {
    feedback::Banner("Not enough coins");
  } else if (profile.currentLvl < level->levelUnlock) {
    feedback::Banner(fmt::format("Not yet level {}", level->levelUnlock));
  } else {
    return true;
  }
  return false;
}

void LevelContainer::StartMatch() {
  LevelContainerStartGame& start = *Get<LevelContainerStartGame>();
  const BigManager& profile = *BigManager::singleton;
  if (profile.currentGameMode == gameMode::AsyncClassic) {
    if (!MayPlayForStake()) return;
    // Its own map choice, which is hidden when the challenge screen's drop-down chooses through this tile.
    auto* selection = Owner().GetInParents<ScreenAsyncMapSelection>();
    if (!selection) return LogInfo("ScreenAsyncMapSelection not found");
    selection->amc->levelObject = Owner();
    selection->SelectLevel(level);
  } else if (profile.currentGameMode == gameMode::QuickPlay) {
    if (MayPlayForStake()) start.QuickPlay();
  } else {
    // Other modes carry no stake, so coins and level are not checked.
    start.StartAgainst(profile.currentEnemyType);
  }
}

void LevelContainer::OpenMapInfo() {
  ScreenManager& screens = *ScreenManager::singleton;
  screens.OpenOverlay(*screens.mapInfoOverlay);
  screens.mapInfoOverlay->Get<OverlayMapInfo>()->Describe(*this);
}

void LevelContainer::OpenHighscore() {
  ScreenManager::singleton->highscoreScreen->Get<ScreenHighscore>()->Open(level->showName, *this, invertList);
}

void LevelContainerQuickPlay::OnCreate() {
  if (level) SetUp();
}

// Coins and level may have changed since the list was last open, so the lock is worked out again.
// The board is not requested again here.
void LevelContainerQuickPlay::OnEnable() {
  if (level) CheckLevel();
}

Routine LevelContainerQuickPlay::getHighscoreLate() {
  LogInfo("Get QuickplayHigshcore");
  co_await Wait(kBoardDelay);
  BackendManager::singleton->GetHighscoreQuickplay(level->MapName());
}

void LevelContainerQuickPlay::CheckLevel() {
  const BigManager& profile = *BigManager::singleton;
  const bool unlocked = profile.currentLvl >= level->levelUnlock;
  const bool affordable = profile.coins >= level->feeAmount;
  Show(winPriceText, std::to_string(level->winAmount));
  Show(feePriceText, std::to_string(level->feeAmount));
  Show(levelToUnlockText, std::to_string(level->levelUnlock));

  // Either the fee or the required level is visible, never both. With a fee of 100 and an unlock
  // level of 3, a player at level 4 with 80 coins sees the fee in red and a disabled start button,
  // but can still open the map info.
  feePriceText->Owner().Parent()->SetActive(unlocked);
  levelToUnlockText->Owner().Parent()->SetActive(!unlocked);
  feePriceText->style.color = affordable ? feedback::kWhite : feedback::kRed;
  startButton->interactable = unlocked && affordable;
  backgroundImage->color = startButton->interactable ? feedback::kWhite : kGrey;
  // The overlay starts matches too.
  if (mapInfoButton) mapInfoButton->interactable = unlocked;
}

void LevelContainerQuickPlay::OpenHighscore() {
  // Has to be set before the screen opens. The classic tile calls the base version directly and so
  // leaves the flag alone.
  ScreenManager::singleton->highscoreScreen->Get<ScreenHighscore>()->showCoinSymbol = true;
  LevelContainer::OpenHighscore();
}

void LevelContainerClassic::SetText() {
  LevelContainer::SetText();
  // Both forms of a missing record show as "-": 0 and the kNoHighscore that SetData puts in its
  // place.
  myRecordText->text = myHighscore == kNoHighscore || myHighscore == 0 ? "-" : std::to_string(myHighscore);
  globalRecordText->text = globalHighscoreScore.empty() ? "-" : std::to_string(globalHighscoreScore.front());
}

}  // namespace pg
