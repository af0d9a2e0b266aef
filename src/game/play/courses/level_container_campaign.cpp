#include "game/play/courses/level_container_campaign.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "engine/ui/picture.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/menus/campaign_level_selection.h"
#include "game/menus/highscore.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr char kNothing[] = "---";

}  // namespace

void LevelContainerCampaign::OnCreate() {
  backgroundImage->image = level->backgroundImage;
  Get<ui::SceneTransition>()->scene = level->name;
  levelNr = BigManager::GetCampaignLevelNr(level->name);
  levelNrText->text = std::to_string(levelNr);
  if (highscoreText) highscoreText->text = kNothing;
  if (locked) return ShowLock();

  if (const std::optional<int> best = GhostFile(ghost_path::Own(level->name)).Read().Find<int>(ghost_key::kPoints)) {
    LogInfo("Should Set Enemy Points");
    ShowHighscore(*best);
  }
}

// Also after a request that was cut short, since it ends when the list is left.
void LevelContainerCampaign::OnEnable() {
  if (locked) return;
  dataSet = downloadFinished = false;
  StartRoutine(BackendManager::singleton->GetHighscoreCampaign(level->name, *this));
}

void LevelContainerCampaign::OnUpdate() {
  if (locked) ShowLock();  // The player's level may rise while the list is open.
  if (downloadFinished && !dataSet) SetData();
}

bool LevelContainerCampaign::LevelReached() const { return BigManager::singleton->currentLvl >= level->levelToUnlock; }

void LevelContainerCampaign::ShowLock() {
  levelNeededText->text = std::to_string(level->levelToUnlock);
  levelNeededText->Owner().Parent()->SetActive(!LevelReached());
  earlyUnlockText->text = std::to_string(BigManager::singleton->diamondsToUnlockEarly);
  earlyUnlockText->Owner().Parent()->SetActive(LevelReached());
}

void LevelContainerCampaign::ShowHighscore(int points) {
  highscore = points;
  highscoreText->text = std::to_string(highscore);
  SetStars();
}

void LevelContainerCampaign::SetStars() {
  const std::vector<int>& needed = BigManager::singleton->starsScoreNeeded;
  for (Object* star : starFilled->Children()) star->SetActive(highscore >= needed.at(star->SiblingIndex()));
}

void LevelContainerCampaign::SetData() {
  dataSet = true;
  const auto own = std::ranges::find(globalHighscoreNames, BigManager::singleton->username);
  SendUnlistedBest(own == globalHighscoreNames.end() ? 0 : globalHighscoreScore[own - globalHighscoreNames.begin()]);
  if (own == globalHighscoreNames.end()) {
    rankText->text = kNothing;
    return;
  }
  rank = static_cast<int>(own - globalHighscoreNames.begin()) + 1;
  rankText->text = std::to_string(rank);
  ShowHighscore(globalHighscoreScore[rank - 1]);

  // A best from another device: unless the file knows of it, the next run would replace it on the board, however poor.
  const GhostFile file(ghost_path::Own(level->name));
  if (file.Read().Load(ghost_key::kPoints, 0) < highscore) file.Save(ghost_key::kPoints, highscore);
}

// The board entry follows the level's file, so a best played offline, or cut short by a kill, is not on the board. The
// board was read whole, so `onBoard` is the account's entry there.
void LevelContainerCampaign::SendUnlistedBest(int onBoard) const {
  const int best = GhostFile(ghost_path::Own(level->name)).Read().Load(ghost_key::kPoints, 0);
  if (best <= onBoard || !BackendManager::singleton) return;
  LogInfo("Sending the best of {}, which the board lacks", level->name);
  BackendManager::singleton->SetHighscoreCampaignMap(level->name, best, gameMode::Campaign);
}

void LevelContainerCampaign::LoadLevel() {
  BigManager& setup = *BigManager::singleton;
  setup.currentMap = level->name;
  setup.currentLevelrecordType = typeOfRecord::MapRecord;
  setup.currentCampaignLevel = level;
  setup.currentGameMode = gameMode::Campaign;
  Get<ui::SceneTransition>()->PerformTransition();
}

void LevelContainerCampaign::OpenHighscore() {
  ScreenManager::singleton->highscoreScreen->Get<ScreenHighscore>()->Open(WithoutPrefix(level->name, "Level_"), *this);
}

void LevelContainerCampaign::UnlockEarly() {
  BigManager& profile = *BigManager::singleton;
  if (!LevelReached() || Owner().IsDoomed()) return;
  if (profile.diamonds < profile.diamondsToUnlockEarly) return feedback::Banner("Not enough Diamonds");
  const ProfileChange change;
  profile.RemoveDiamonds(profile.diamondsToUnlockEarly, "levelUnlock");
  profile.UnlockCampaignLevel(level->name);
  Owner().GetInParents<ScreenCampaignLevelselection>()->BuildList();
}

}  // namespace pg
