#pragma once

#include <chrono>
#include <optional>

#include "game/play/game_manager.h"

namespace pg {

class Animator;
class PlayerRecorderRoyale;

inline constexpr int kRaceSeconds = 180;
inline constexpr int kFewestStrokesOfARace = 4;  // The course takes that many; with fewer the player was away.

// The race royale: one long hole against the clock and a ghost from each of the other start slots. It goes from the
// entry screen through the search, the intro and the race to the results, and may then begin again.
class GameManagerShot : public GameManager {
 public:
  static constexpr char kMap[] = "IslandClimb";
  // Null outside the race's scene.
  static GameManagerShot* Current() { return dynamic_cast<GameManagerShot*>(singleton.Get()); }

  // Set by the scene.
  Ref<Object> preGameCanvas;
  Ref<Object> postGameCanvas;  // Carries the `RaceRoyalePlacements`.
  Ref<Object> freeEntryButton;
  Ref<Object> paidEntryButton;
  Ref<ui::Text> paidEntryAmountText;
  Ref<Object> searchText;
  Ref<ui::Text> timerText;
  Ref<Animator> camAnimation;
  std::vector<Ref<Object>> resetAnimations;  // Restarted with the race, so that every run meets them alike.
  int gameTimeEndSeconds = 0;
  bool setFixedStartingPositionTest = false;
  int setFixedStartingPosition = 0;

  Stopwatch timer;
  std::chrono::seconds timeMatch{0};
  int previousCountdown = 0;

  int amountOfPlayers = 0;
  int spawnPosition = 0;
  // By start slot; the gateway fills them.
  std::vector<std::string> enemysUid, enemysUsernames, enemysSkin, enemysHat;
  std::vector<bool> enemysDownloaded;
  std::vector<Ref<Object>> enemys;
  std::vector<std::string> finishedPlayers;  // User ids, the winner first.

  bool searching = false;
  bool started = false;
  bool ended = false;
  bool finished = false;
  bool payed = false;
  bool freeMatch = false;

  // Clears the last race away and offers the entry.
  void ShowEntry();
  void StartFreeGame();
  void StartPaidGame();
  // Also after a search that failed.
  void SearchGame();
  // Also ends a search: whatever still arrives starts no race and costs nothing.
  void SettleUp() override;
  std::optional<LeaveWarning> WarningBeforeLeaving() const override;

  void SpawnEnemy(int startingPos, const std::string& enemyUid);
  void CheckPlayersDownloaded();
  Routine StartGameDelay();
  void StartGame() override;
  void EnemyFinshed(const std::string& enemyUid);
  void FinishedCourse() override;
  void PauseGame(bool /*freeze*/) override {}

  std::string EnemySkin(int slot) const override { return enemysSkin.at(slot); }
  std::string EnemyHat(int slot) const override { return enemysHat.at(slot); }

  Object& Slot(int index) const { return Tee(0).Child(index); }
  double SecondsLeft() const { return static_cast<double>(timeMatch.count()) - timer.Seconds(); }
  // The player's index in `finishedPlayers`.
  std::optional<int> OwnPlace() const;

 private:
  void OnCreate() override;
  void OnStart() override { ShowEntry(); }
  void OnPause(bool paused) override;
  void SetUpGame() override;
  void UpdateMatch() override;

  void ClearField();
  void ChargeEntry();
  void ShowPlayerCamera(bool shown) const;
  void ShowTimeLeft() const;
  PlayerRecorderRoyale& RaceRecorder() const;
  Routine FinishedDelay();
  void TimeUp();
  void CloseRun(bool success);
  void RaceRoyaleUpload();
  void ShowResults();
  void PayReward();
  void ChangeRenderpath();

  bool rewardDue = false;
};

// One of the race's analytics events, all of which have just this parameter.
void LogRaceEvent(const std::string& name, bool success = true);

}  // namespace pg
