#include "game/play/game_manager_async.h"

#include <numeric>

#include "base/log.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/save_store.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/match_list.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/match_rules.h"
#include "game/play/score_screen.h"
#include "game/profile/big_manager.h"
#include "game/shell/analytics.h"
#include "game/shell/screen_manager.h"

namespace pg {

void GameManagerAsync::OnCreate() {
  TakeOver();
  CollectHoleCameras(true);
  ReadMatchSetup();
  enemyName = BigManager::singleton->currentEnemy;
  currentAsyncMatch = BigManager::singleton->currentAsyncMatch;
}

void GameManagerAsync::OnStart() {
  LogSelectContent("game_asyncMatch");
  GameManager::OnStart();
}

void GameManagerAsync::OnDestroy() {
  if (turn == currentTurn::replayTurn) Service<Time>().scale = 1;
}

GhostFile GameManagerAsync::MatchFile() const { return GhostFile(ghost_path::Match(enemyName)); }

// The intro ends above the first hole, which a later visit has left behind.
void GameManagerAsync::StartGame() {
  currentCourse = std::max(currentAsyncMatch.state - 2, 0);
  if (currentCourse > 0 && bahnenCams.front()) {
    bahnenCams.front()->SetActive(false);
    Camera::Main()->Get<CameraBrain>()->CutToNext();
  }
  StartRoutine(HoleCameraSequence());
}

void GameManagerAsync::SetUpGame() {
  gameplayCanvas->SetActive(true);
  if (BigManager::singleton->newAsyncMatch) {
    MatchFile().Delete();
  } else {
    LoadStrokes();
  }
  matchEvents = MatchFile().Read().Load(ghost_key::kMatchEvents, matchEvents);
  CollectHoles();
  SetHoleBestUI();
  CountStrokes();
  StartAsync();
}

void GameManagerAsync::LoadStrokes() {
  hitsEnemy = ExternFile().Read().Load<std::vector<int>>(ghost_key::Hits());
  if (hitsEnemy.empty()) LogInfo("No enemyHits Found");
  if (hitsEnemy.size() == 1) MatchFile().Delete();  // That of an earlier match.
  hits = MatchFile().Read().Load<std::vector<int>>(ghost_key::Hits());
  if (hits.empty()) LogInfo("No Hits of Player Found");
  // Holes that were played on another device are not in the file. They count as unfinished, so that losing the file
  // neither wins the match nor shifts the later holes.
  hits.resize(std::max(currentAsyncMatch.state - 1, 0), kStrokeCap);
  currentHitTotal = std::accumulate(hits.begin(), hits.end(), 0);
}

void GameManagerAsync::StartAsync() {
  asyncMatch = true;
  if (std::exchange(BigManager::singleton->newAsyncMatch, false)) {
    StartNewAsync();
  } else if (hitsEnemy.size() >= 2) {
    ContinueAsync();
  } else if (hitsEnemy.size() == 1) {
    AnswerToNewAsync();
  } else {
    LogError("Problem with -enemyHits-, it is: 0");
  }
}

void GameManagerAsync::StartNewAsync() {
  LogInfo("Starting New Async Game");
  currentCourse = 0;
  YourTurnExclusive();
}

void GameManagerAsync::ContinueAsync() {
  LogInfo("Continue Async Game");
  currentCourse = currentAsyncMatch.state - 2;
  ShowReplay();
}

void GameManagerAsync::AnswerToNewAsync() {
  LogInfo("Answer To New Async Game");
  currentCourse = 0;
  YourTurnParallel();
}

void GameManagerAsync::YourTurnExclusive() {
  LogInfo("Starting Exclusive Turn");
  turn = currentTurn::exclusiveTurn;
  StartRoutine(NextCourseDelay());
}

void GameManagerAsync::YourTurnParallel() {
  LogInfo("Starting Parallel Turn");
  turn = currentTurn::parallelTurn;
  StartRoutine(NextCourseDelay());
}

void GameManagerAsync::SpawnHighscoreGhost() {
  if (turn != currentTurn::exclusiveTurn) GameManager::SpawnHighscoreGhost();
}

void GameManagerAsync::ShowReplay() {
  turn = currentTurn::replayTurn;
  const Object& tee = Tee(currentCourse);
  currentReplay = Instantiate(replayLastRound, {.position = tee.Position(), .rotation = tee.Rotation()});
  for (const highscoreBallAsync* ghost : currentReplay->GetAllInChildren<highscoreBallAsync>()) {
    SpawnEnemyName(ghost->Owner(), ghost->ownPlayer ? OwnName() : "");
  }
  // A ball without a track never reports that it has finished.
  if (!FindTrack(MatchFile().Read(), ghost_key::Track(recordType, currentCourse))) ++playersFinished;

  Service<Time>().scale = speedUpTimeScale;
  gameplayCanvas->SetActive(false);
  canvasSpectate->SetActive(true);
}

void GameManagerAsync::EndReplay() {
  Service<Time>().scale = 1;
  canvasSpectate->SetActive(false);
  std::exchange(currentReplay, nullptr)->Destroy();
}

// The player's own turns end with the player's ball, whatever the ghost does.
void GameManagerAsync::PlayerFinished() {
  if (currentReplay && ++playersFinished == 2) FinishedCourse();
}

void GameManagerAsync::FinishedCourse() {
  if (!IsLastHole()) {
    EndTurn();
  } else if (turn == currentTurn::replayTurn) {
    FinishLastReplay();
  } else {
    FinishLastHole();
  }
}

void GameManagerAsync::KeepHole() {
  Recorder().SaveTemp();
  hits.push_back(currentHit);
}

void GameManagerAsync::EndTurn() {
  turn == currentTurn::replayTurn ? EndReplay() : KeepHole();
  ScoreScreen::singleton->UpdateScore();
  ClearHole();
  playersFinished = 0;
  if (turn == currentTurn::exclusiveTurn) return FinishedRound();
  ++currentCourse;
  turn == currentTurn::replayTurn ? YourTurnParallel() : YourTurnExclusive();
}

// The records come before the visit is saved: who opens this hole collects their events only at the next visit.
void GameManagerAsync::FinishLastHole() {
  LogInfo("Finished Course!");
  finishedMap = true;
  currentCourseTimer.Stop();
  KeepHole();
  CheckHoleRecord();
  ScoreScreen::singleton->UpdateScore();
  ClearHole();
  MatchFile().CopyTo(ghost_path::kTemp);
  SaveMatch();
  // The turn is queued in the save that owes what the verdict pays, so that a kill from the score card on leaves both
  // to the next start.
  const ProfileChange change;
  FinishedRound();
  if (turn == currentTurn::parallelTurn && ShowVerdict()) settlement = MatchSettlement::Owe(matchEvents);
}

// The verdict is owed in the save that notes it taken, which keeps the match from being replayed for it again.
void GameManagerAsync::FinishLastReplay() {
  EndReplay();
  ScoreScreen::singleton->UpdateScore();
  {
    const ProfileChange change;
    if (ShowVerdict()) settlement = MatchSettlement::Owe(matchEvents);
    NoteVerdictTaken(enemyName);
  }
  BackendManager::singleton->DeleteAsyncData(enemyName);
  finishedRound = true;
}

bool GameManagerAsync::ShowVerdict() {
  ShowResult();
  // The win is then waiting in the inbox.
  if (HasBeenGivenUp(enemyName)) {
    ScoreScreen::singleton->menuButton->SetActive(true);
    return false;
  }
  AddMatchEvent(match_event::kDepositReturn);
  ScoreScreen::singleton->collectRewardButton->SetActive(true);
  return true;
}

void GameManagerAsync::FinishedRound() {
  LogInfo("Finished Round");
  gameplayCanvas->SetActive(false);
  finishedRound = true;
  MatchFile().Edit([this](SaveDocument& match) {
    match.Save(ghost_key::Hits(), hits);
    match.Save(ghost_key::kMatchEvents, matchEvents);
  });
  MatchFile().CopyForMatchUpload(enemyName);
  BigManager::singleton->currentAsyncMatch.state = ++currentAsyncMatch.state;
  BigManager::singleton->UploadMatchAsync(enemyName, true);

  if (!finishedMap) feedback::Banner("Game send to " + FriendName(enemyName));
  if (turn != currentTurn::exclusiveTurn) return;
  ScoreScreen::singleton->menuButton->SetActive(true);
  ScreenManager::singleton->OpenOverlay(*ScoreScreen::singleton->overlay);
}

std::optional<LeaveWarning> GameManagerAsync::WarningBeforeLeaving() const {
  // Once the last hole is answered, the opponent has had the verdict. Only the replay is left, and that can wait.
  if (finishedRound || currentAsyncMatch.state > bahnen->ChildCount()) return std::nullopt;
  return LeaveWarning{"Give up?", kGiveUpCost, "Give up"};
}

void GameManagerAsync::OnQuit() {
  SettleUp();
  if (!WarningBeforeLeaving()) return;
  LogInfo("Match Cancled by exiting App!");
  Abandon();
}

void GameManagerAsync::Abandon() {
  if (std::exchange(finishedRound, true)) return;
  BackendManager& gateway = *BackendManager::singleton;
  if (currentAsyncMatch.state == 0) return gateway.AbandonUnsentMatch(enemyName);
  // The opponent may have given up first, and must not be paid for that.
  if (HasBeenGivenUp(enemyName)) return;
  gateway.CancelAsyncMatch(enemyName, currentMap, currentAsyncMatch.matchName, currentAsyncMatch.state, false);
}

}  // namespace pg
