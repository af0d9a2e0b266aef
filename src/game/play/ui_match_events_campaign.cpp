/*
 * Drives the campaign result screen through three stages: the points count up, the rank counts
 * down, and the inherited list and payment follow. `OnStart` reads the result and starts the
 * inherited routine, which here waits on `startMatchEvents` and `startRankEvents`. `OnUpdate`
 * starts the point count and lights stars from the displayed count, and the first star leads to
 * the unlock. `currentlyRunning` keeps the two counts apart. Leaving early goes through
 * `SettleUp`, which works from the final score instead of the count.
 */
#include "game/play/ui_match_events_campaign.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/background.h"
#include "engine/core/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/play/courses/campaign_env_loader.h"
#include "game/play/game_manager_campaign.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

constexpr int kStars = 3;
constexpr int kNoNextStar = 10000;

bool IsUnlocked(const std::string& level) {
  return std::ranges::count(BigManager::singleton->unlockedCampaignLevels, level) > 0;
}

bool AllUnlockedUpTo(int last) {
  for (int number = 1; number <= last; ++number) {
    if (!IsUnlocked(LevelAddress(std::to_string(number)))) return false;
  }
  return true;
}

}  // namespace

void UiMatchEventsCampaign::ReadResult() {
  gmc = GameManager::singleton->Get<GameManagerCampaign>();
  currentScore = gmc->currentLevelPoints;
  levelNR = BigManager::GetCampaignLevelNr(gmc->currentLevel->name);
  nextLevel = LevelAddress(std::to_string(levelNR + 1));
}

void UiMatchEventsCampaign::OnStart() {
  ReadResult();
  previousScore = currentStars = 0;
  hitsText->text = std::to_string(gmc->currentHit);
  timeText->text = std::to_string(std::lround(gmc->currentCourseTimer.Milliseconds()) / 1000);
  LogInfo("final score: {}", currentScore);

  nextStarScore = BigManager::singleton->starsScoreNeeded[0];
  for (Object* star : starsFilledParent->Children()) star->SetActive(false);
  UiMatchEvents::OnStart();

  previousHighscore = gmc->previousHighscore;
  previousHighscoreText->text = std::to_string(previousHighscore);
  FindRanks();
  currentRankText->text = std::to_string(previousRank);
}

// A score off the board takes the place after its end: with 100 entries that is 101. A player
// without an earlier score starts there. `previousHighscore` must be set by now, and the old
// `currentRank` has to be read before the new one replaces it.
void UiMatchEventsCampaign::FindRanks() {
  LevelCampaign& level = *gmc->currentLevel;
  const std::vector<int>& board = level.globalHighscoreValues;
  const int unlisted = static_cast<int>(board.size()) + 1;
  // After a start or a login the record holds no real rank, until a result has set it.
  const bool ranked = level.currentRank >= 1 && level.currentRank <= unlisted;
  previousRank = unlisted;
  if (previousHighscore > 0) previousRank = ranked ? level.currentRank : PlaceOnBoard(board, previousHighscore);

  currentRank = PlaceOnBoard(board, currentScore);
  if (currentRank != unlisted) level.currentRank = currentRank;
}

void UiMatchEventsCampaign::OnUpdate() {
  if (previousScore < currentScore && !currentlyRunning) StartRoutine(ScoreChange());
  LightStars();
  // The profile refuses a level for which the player's own is too low, and this screen's reward may raise that.
  if (currentStars > 0 && (!saved || playerLevelAtUnlock != BigManager::singleton->currentLvl)) UnlockNextLevel();

  if (previousScore > previousHighscore) {
    newBestMarker->SetActive(true);
    scoreHeaderText->SetActive(false);
    newHighscoreHeaderText->SetActive(true);
  }
  currentScoreText->text = std::to_string(previousScore);
  nextLevelButton->interactable = IsUnlocked(nextLevel);
}

void UiMatchEventsCampaign::LightStars() {
  // The comparison is strict, and at most one star lights per call: with 100 needed, 100 points
  // light none and 101 light the first.
  if (currentStars < kStars && previousScore > nextStarScore) {
    starsFilledParent->Child(currentStars++).SetActive(true);
    Service<Audio>().Play("Star");
    nextStarScore = currentStars < kStars ? BigManager::singleton->starsScoreNeeded[currentStars] : kNoNextStar;
  }
  nextStarScoreText->text = std::to_string(nextStarScore);
  nextStarScoreText->Owner().Parent()->SetActive(currentStars < kStars);
}

std::string UiMatchEventsCampaign::LevelToOpen(const std::string& level, int points) {
  const BigManager& profile = *BigManager::singleton;
  if (profile.starsScoreNeeded.empty() || points <= profile.starsScoreNeeded[0]) return "";
  const int number = BigManager::GetCampaignLevelNr(level);
  // On level 3, with 1, 2 and 3 unlocked, this opens 4; with 1, 3 and 4 unlocked, the missing 2
  // stops it. `UnlockNextLevel` applies the same condition, so change both together.
  if (std::ssize(profile.unlockedCampaignLevels) >= number && !AllUnlockedUpTo(number)) return "";
  return LevelAddress(std::to_string(number + 1));
}

void UiMatchEventsCampaign::UnlockNextLevel() {
  BigManager& profile = *BigManager::singleton;
  // Both are noted even when nothing is unlocked; `OnUpdate` then asks again only after the
  // player's level has changed, not in every frame.
  saved = true;
  playerLevelAtUnlock = profile.currentLvl;
  if (std::ssize(profile.unlockedCampaignLevels) < levelNR || AllUnlockedUpTo(levelNR)) {
    profile.UnlockCampaignLevel(nextLevel);
  }
}

// During a count this does nothing. Otherwise `OnUpdate` starts the count again for a score above
// 0, and the stars already lit stay lit.
void UiMatchEventsCampaign::AddScore() {
  if (!currentlyRunning) previousScore = 0;
}

Routine UiMatchEventsCampaign::ScoreChange() {
  constexpr int kStride = 50;
  currentlyRunning = true;
  for (;;) {
    // For 120 the count goes to 50, to 100 and then on by ones, so a stride never passes the
    // score.
    previousScore += previousScore < currentScore - kStride ? kStride : 1;
    if (previousScore >= currentScore) break;
    co_await Wait(0.0155f);
  }
  currentlyRunning = false;
  startMatchEvents = true;
}

// The steps shrink with the gap: 85 places go as 60, 20 and five times 1. Where the rank has not
// improved, the loop is skipped. An override must also set `startRankEvents`, or the list never
// comes.
Routine UiMatchEventsCampaign::RankChange() {
  currentlyRunning = true;
  while (currentRank < previousRank) {
    const int gap = previousRank - currentRank;
    previousRank -= gap > 60 ? 60 : gap > 20 ? 20 : 1;
    currentRankText->text = std::to_string(previousRank);
    co_await Wait(0.0255f);
  }
  currentlyRunning = false;
  startRankEvents = true;
}

Routine UiMatchEventsCampaign::SetMatchEvents() {
  co_await WaitUntil([this] { return startMatchEvents; });
  StartRoutine(RankChange());
  co_await WaitUntil([this] { return startRankEvents; });
  co_await UiMatchEvents::SetMatchEvents();
}

// A player who does not wait for the count has earned its star all the same.
void UiMatchEventsCampaign::SettleUp() {
  const ProfileChange change;
  Service<BackgroundJobs>().Finish();  // The level's record, before what it earns is paid.
  if (!gmc) ReadResult();
  RewardPlayer();
  if (currentScore > BigManager::singleton->starsScoreNeeded[0]) UnlockNextLevel();
}

void UiMatchEventsCampaign::Retry() {
  SettleUp();
  gmc->Restart();
}

void UiMatchEventsCampaign::NextLevel() {
  Service<BackgroundJobs>().Finish();
  RewardPlayer();
  StartRoutine(NextLevelLoad(nextLevel));
}

Routine UiMatchEventsCampaign::NextLevelLoad(std::string name) {
  const LevelCampaignPtr level = co_await LoadAsset<LevelCampaign>(name);
  // Without the level the screen stays as it is, with the profile's current level and map
  // unchanged.
  if (!level) co_return;
  BigManager::singleton->currentCampaignLevel = level;
  BigManager::singleton->currentMap = name;
  ui::SceneTransition& transition = *Get<ui::SceneTransition>();
  transition.scene = name;
  transition.PerformTransition();
}

void UiMatchEventsCampaign::FinishMatch() {
  SettleUp();
  if (Object* loader = FindObject(CampaignEnvLoader::kObjectName)) loader->Destroy();
  UiMatchEvents::FinishMatch();
}

}  // namespace pg
