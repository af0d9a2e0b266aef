#include "game/play/game_manager_campaign.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/core/save_store.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/board_tile.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "game/play/ui_match_events_campaign.h"
#include "game/profile/big_manager.h"
#include "game/shell/analytics.h"
#include "game/shell/screen_manager.h"

namespace pg {

void GameManagerCampaign::OnCreate() {
  if (!singleton.Claim(*this)) return;
  CollectHoleCameras(true);
  BigManager& setup = *BigManager::singleton;
  setup.currentGameMode = gameMode::Campaign;
  currentLevel = setup.currentCampaignLevel;
  currentMap = setup.currentMap;
  recordType = typeOfRecord::MapRecord;
  GhostFile(ghost_path::kTemp).Delete();
  DressOwnGhost();
}

void GameManagerCampaign::OnStart() {
  LogSelectContent("game_campaign");
  GameManager::OnStart();
  SetUpGame();
  DownloadBoard();
}

// The result screen ranks the run by it, and no tile has fetched it for a level that was locked when the menu was left.
void GameManagerCampaign::DownloadBoard() {
  BackendManager* gateway = BackendManager::singleton;
  if (gateway) StartRoutine(gateway->GetHighscoreCampaign(currentMap, Owner().GetOrAdd<BoardTile>()));
}

void GameManagerCampaign::SetUpGame() {
  if (stage != Stage::waiting) return;
  stage = Stage::playing;
  gameplayCanvas->SetActive(true);
  if (!onlineGhost) {
    LogInfo("Look for Highscore - Map: {} {}", currentMap, MemberName(recordType));
    if (const std::optional<int> best = OwnFile().Read().Find<int>(ghost_key::kPoints)) {
      LogInfo("Should Set Enemy Points");
      previousHighscore = *best;
    }
  }

  CollectHoles();
  currentCourse = currentHit = 0;
  currentLevelPoints = levelPointsStart = currentLevel->startingScore;
  hitPenalty = currentLevel->levelHitPenalty;

  SpawnPlayer(Tee(0));
  CountStrokes();
  SpawnHighscoreGhost();
  SetHoleBestUI();
  // A level keeps its record in points, not in strokes.
  if (personalBestObj && previousHighscore > 0) {
    personalBestObj->Child(0).Get<ui::Text>()->text = std::to_string(previousHighscore);
  }
  currentCourseTimer.Restart();
}

void GameManagerCampaign::SpawnHighscoreGhost() {
  // A best that was set on another device comes without its run.
  if (onlineGhost || FindTrack(OwnFile().Read(), ghost_key::Track(recordType, currentCourse))) SpawnGhost();
}

void GameManagerCampaign::UpdateMatch() {
  if (!ball || stage != Stage::playing) return;
  currentLevelPoints = PointsFor(currentHit, currentCourseTimer.Milliseconds());
  if (currentHitText) currentHitText->text = std::to_string(currentLevelPoints);
  if (currentLevelPoints <= 0 && ball->ready) FinishedCourse();
}

// Time costs points, but a paused level costs nothing.
void GameManagerCampaign::PauseGame(bool freeze) {
  GameManager::PauseGame(freeze);
  if (freeze && currentCourseTimer.IsRunning()) {
    currentCourseTimer.Stop();
    clockHeld = true;
  } else if (!freeze && std::exchange(clockHeld, false)) {
    currentCourseTimer.Start();
  }
}

void GameManagerCampaign::FinishedCourse() {
  if (stage != Stage::playing) return;
  stage = Stage::closed;
  LogInfo("Finished Course!");
  currentCourseTimer.Stop();
  clockHeld = false;
  // The cup ends the level 2 s after the ball drops, also behind the pause menu.
  ScreenManager::singleton->CloseAllPopups();
  currentLevelPoints <= 0 ? FailLevel() : CompleteLevel();
}

void GameManagerCampaign::FailLevel() {
  if (ball) ball->KillBall();
  gameplayCanvas->SetActive(false);
  if (Object* screen = ScreenManager::singleton->gameFailedScreen) screen->SetActive(true);
  Service<Audio>().Play("Match Lose");
  currentPlayer->Destroy();
}

// What the level pays is owed before its record is written, so that a kill leaves both or, as a start forgets a
// result whose record never came, neither.
void GameManagerCampaign::CompleteLevel() {
  Recorder().SaveTemp();
  currentPlayer->Destroy();
  const bool best = previousHighscore < currentLevelPoints;
  if (best) AddMatchEvent(match_event::kLevelHighscore);
  AddMatchEvent(match_event::kCompletedLevel);
  {
    const ProfileChange change;
    settlement = MatchSettlement::Owe(matchEvents);
    BigManager::singleton->OweCampaignResult(currentMap, best ? currentLevelPoints : 0,
                                             UiMatchEventsCampaign::LevelToOpen(currentMap, currentLevelPoints));
  }
  if (best) StartRoutine(NewMapHighscore());
  gameplayCanvas->SetActive(false);
  ShowMatchEvents();
}

Routine GameManagerCampaign::NewMapHighscore() {
  tempClipsSaved = false;
  SaveTempClips([points = currentLevelPoints](SaveDocument& records) { records.Save(ghost_key::kPoints, points); });
  co_await WaitUntil([this] { return tempClipsSaved; });

  if (BackendManager* gateway = BackendManager::singleton) {
    gateway->SetHighscoreCampaignMap(currentMap, currentLevelPoints, gameMode::Campaign);
  }
  currentLevel->currentHighscore = currentLevelPoints;
  newHighscoreMap.Raise();
}

}  // namespace pg
