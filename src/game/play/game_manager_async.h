#pragma once

#include "game/play/game_manager.h"
#include "game/profile/records.h"

namespace pg {

enum class currentTurn {
  replayTurn,     // Both players' runs on the hole that the opponent has answered.
  parallelTurn,   // The answer on the hole that the opponent has opened, against the ghost.
  exclusiveTurn,  // The opening of the next hole, alone.
};

// What giving up a match between friends costs, as the player is told before.
inline constexpr char kGiveUpCost[] =
    "A turn cannot be played again. If you leave now, you lose the match and the coins that you have put in.";

// One visit to a match between friends. With state n it replays hole n - 2, answers hole n - 1 and opens hole n, as far
// as the course has these, and sends state n + 1.
class GameManagerAsync : public GameManager {
 public:
  Template replayLastRound;  // Holds a highscoreBallAsync for each player.
  Ref<Object> currentReplay;
  Ref<Object> canvasSpectate;
  float speedUpTimeScale = 2.5f;

  AsyncMatch currentAsyncMatch;
  currentTurn turn = currentTurn::exclusiveTurn;
  int playersFinished = 0;
  bool finishedMap = false;
  bool finishedRound = false;  // The visit is saved, or the match has ended.

  void StartGame() override;
  void FinishedCourse() override;
  void PlayerFinished();
  // Gives the match up, unless the visit is over.
  void Abandon();

  std::optional<LeaveWarning> WarningBeforeLeaving() const override;
  void GhostFinished() override { PlayerFinished(); }
  Object* GhostAnchor() const override { return currentPlayer ? currentPlayer : currentReplay; }
  float SpeedUpTimeScale() const override { return speedUpTimeScale; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void OnQuit() override;
  void SetUpGame() override;
  void SpawnHighscoreGhost() override;

  GhostFile MatchFile() const;
  void LoadStrokes();
  void StartAsync();
  void StartNewAsync();
  void ContinueAsync();
  void AnswerToNewAsync();

  void YourTurnExclusive();
  void YourTurnParallel();
  void ShowReplay();
  void EndReplay();
  void KeepHole();
  void EndTurn();
  void FinishLastHole();
  void FinishLastReplay();
  void FinishedRound();
  // Gives whether the verdict pays, through the rewards screen.
  bool ShowVerdict();
};

}  // namespace pg
