#pragma once

#include <optional>

#include "game/play/game_manager.h"

namespace pg {

// Three holes against a ghost that plays at the same time. Whoever holes out first starts a countdown for the other.
// `hits` has an entry for every hole of the course, `hitsEnemy` one for each hole played so far.
class GameManagerQuickPlay : public GameManager {
 public:
  static constexpr int kTimeoutStrokes = 14;

  // Set by the scene. The scene transition on this object leaves the match.
  Ref<Object> scoreScreen, scoreButton;
  Ref<Object> scoreScreenQuickPlay, scoreButtonQuickPlay;
  int countdownStart = 25;  // Seconds.

  std::vector<int> bahnenSelection;
  int playersFinished = 0;
  bool playerFinished = false;
  int countdown = 0;
  bool countdownActive = false;

  bool lostConnection = false;
  DateTime disconnectedTime;
  DateTime terminationTime;  // Coming back from a pause at this time or later ends the match.
  float currentHighscoreAnimationTime = 0;

  void FinishedCourse() override;
  void GhostFinished() override;
  std::optional<LeaveWarning> WarningBeforeLeaving() const override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPause(bool paused) override;
  void OnDestroy() override { Thaw(); }
  Routine StartGameWaiting() override;
  void SetUpGame() override;
  void SpawnHighscoreGhost() override { SpawnGhost(); }

  void BeginHole(size_t position);
  int EnemyStrokes() const;
  void UploadCourse(int hole, int strokes);
  void BothFinished();
  void StartCountdown();
  void Countdown();
  void ShowCountdown() const;
  bool IsCompleted() const;

  void CheckInternetConnection();
  Routine LostConnection();
  void Thaw();
  void PauseApplication(bool paused);
  std::chrono::milliseconds TimeAllowedAway() const;
  void Resume();
  void LeaveMatch();

  std::optional<float> frozenTimeScale;
};

}  // namespace pg
