#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/save_document.h"
#include "engine/core/singleton.h"
#include "game/play/match_settlement.h"
#include "game/profile/enums.h"

namespace pg {

namespace ui {
class Text;
}
class GhostFile;
class Player;
class playerRecorder;
class UiMatchEvents;
class VirtualCamera;

// The player's name on tags and score cards, also before there is an account.
std::string OwnName();

// What the player is told before leaving a match in which something is at stake.
struct LeaveWarning {
  std::string title;
  std::string explanation;
  std::string answer;  // The button that leaves.
};

// Runs one match in a course scene. As it stands it plays the classic modes; every other mode is a subclass that puts
// the protected steps together in its own way.
class GameManager : public Component {
 public:
  static inline Singleton<GameManager> singleton;

  // Set by the scene. The two stand-ins wait, inactive, in the classic scenes and take over when they are switched on.
  Ref<GameManager> gameManagerAsync;
  Ref<GameManager> gameManagerQuickPlay;
  Ref<Object> bahnen;  // Its children are the holes; a hole's child 0 is its tee.
  Ref<Object> camTurnButtons;
  Ref<ui::Text> currentHitText;
  Ref<Object> personalBestObj;
  Ref<Object> gameplayCanvas;
  Template club, player, ballHighscore, playerName, spawnCam, matchEventsOverlay;
  float camTransitionTimeStandard = 1.2f;
  float camTransitionTimeScout = 0.35f;

  // The match.
  std::string currentMap;
  typeOfRecord recordType = typeOfRecord::HoleRecord;  // Never one of the online types; see `onlineGhost`.
  bool onlineGhost = false;
  bool asyncMatch = false;
  std::string enemyName;
  std::vector<Ref<Object>> course;
  std::vector<Ref<VirtualCamera>> bahnenCams;  // Null for a hole without a camera.
  std::vector<int> hits;
  std::vector<int> hitsEnemy;
  int currentHitTotal = 0;
  std::vector<std::string> matchEvents;
  bool tempClipsSaved = false;
  int bahnenAmount = 0;

  // The hole.
  int currentCourse = 0;
  int currentHit = 0;
  Stopwatch currentCourseTimer;
  Ref<Object> currentPlayer;
  Ref<Player> ball;
  Ref<Object> currentHighscoreBall;
  bool continueToNext = false;
  bool scout = false;

  Event<> shoot;
  Event<> newHighscoreHole;
  Event<> newHighscoreMap;

  virtual void StartGame();
  virtual void FinishedCourse();
  virtual void ShowMatchEvents();
  void ContinueToNextCourse();
  void NextCourse();
  // Flies to the hole `currentCourse` and puts the ball on its tee. The controls are hidden until the view is there.
  void FlyToNextHole();
  void AddMatchEvent(std::string matchEvent) { matchEvents.push_back(std::move(matchEvent)); }
  void Restart();
  // The player is leaving the scene or the app: pays, once, whatever has been won and not yet collected, also for a
  // last putt that has dropped and whose hole the cup has not closed yet.
  virtual void SettleUp();
  // Empty while leaving costs nothing that the match has not paid already.
  virtual std::optional<LeaveWarning> WarningBeforeLeaving() const { return std::nullopt; }
  // The player leaves by their own choice, having been told what it costs: nothing is reported at the next start.
  void LeaveKnowingly();

  // The buttons.
  virtual void StartShooting();
  virtual void RotateCam(float angle);
  virtual void ScoutMap();
  virtual void PauseGame(bool freeze);
  void ShowShootButton(bool shown);
  void ShowScoutButton(bool shown);
  void ShowTurnButtons(bool shown);

  // What ghosts, tags and buttons ask of a mode.
  virtual void GhostFinished() {}
  // The player object or, in a mode that shows replays, the replay: what ghosts and tags hang under.
  virtual Object* GhostAnchor() const { return currentPlayer; }
  virtual float SpeedUpTimeScale() const { return 1; }
  // The keys of what the opponent in a start slot wears.
  virtual std::string EnemySkin(int slot) const;
  virtual std::string EnemyHat(int slot) const;

  Object& Tee(int hole) const { return bahnen->Child(hole).Child(0); }
  // The player's records for this map, and the downloaded opponent's.
  GhostFile OwnFile() const;
  GhostFile ExternFile() const;

 protected:
  std::optional<MatchSettlement> settlement;  // Owed by the result, for the rewards screen to show and pay.
  void OnCreate() override;
  void OnStart() override;
  // The system ends the game: a paid match is reported at the next start.
  void OnQuit() override;
  // Once a frame, with `ball` up to date: shows the strokes and applies the cap.
  virtual void UpdateMatch();
  virtual Routine StartGameWaiting();
  virtual void SetUpGame();
  virtual void SpawnHighscoreGhost();
  virtual Routine NewMapHighscore();

  // Steps of creation.
  void TakeOver();        // Destroys the present manager's object and becomes the singleton.
  void ReadMatchSetup();  // `recordType`, `onlineGhost`, `asyncMatch` and `currentMap`.
  typeOfRecord ConvertRecord(typeOfRecord record);
  void CollectHoleCameras(bool firstOn);
  void DressOwnGhost();
  void LogLevelStart();

  // Steps of starting a hole. The collecting and the counting may be asked for any number of times.
  Routine HoleCameraSequence();  // Ends in `SetUpGame`.
  void CollectHoles();
  void CountStrokes();
  void Shoot();
  void SpawnPlayer(const Object& start);  // Keeps a ball that is already there.
  void SpawnGhost();                      // With its name tag, whether or not there is a record.
  void SpawnEnemyName(Object& parent, const std::string& name);
  void SetHoleBestUI();

  // Steps of ending a hole and the match, in the order in which `FinishedCourse` takes them.
  void CheckHoleRecord();
  void NewCourseHighscore(int hit);
  playerRecorder& Recorder() const;
  void ClearHole();  // Strokes, timer and player object.
  // The cup closes a hole some time after the ball has dropped; a player who leaves meanwhile has still played it.
  void CloseHoleInCup();
  bool IsLastHole() const { return currentCourse + 1 >= static_cast<int>(course.size()); }
  Routine NextCourseDelay();
  void SaveMatch();      // As the new map record, or else as the last match.
  void SendMapRecord();  // Once the new record is made; queues it and puts it in the map's file.
  Routine UploadLastGhost();
  // Makes this match's tracks the map record's, with what `alsoSave` saves, in one write in the background; sets
  // `tempClipsSaved` when that is done.
  void SaveTempClips(std::function<void(SaveDocument&)> alsoSave = nullptr);
  void ShowResult();  // "Completed", the outcome and the final score screen.
  void CheckIfIWon();

 private:
  void OnUpdate() final;

  void InstantiatePlayer(const Object& start);
  VirtualCamera* HoleCamera() const;
  Routine ShowNextHole();
  Routine FlightToNextHole();
  void ShowStrokeCount() const;
  Routine BlendToTee();
  Routine CopyInBackground(std::function<void()> copy);
  gameMode BoardMode() const;

  Ref<UiMatchEvents> rewardScreen;
  bool countingStrokes = false;
  // A new map record as the background made it, and its copy for the uploader, if that could be written.
  struct NewMapRecord {
    SaveDocument records;
    std::string copy;
  };
  std::shared_ptr<NewMapRecord> newMapRecord;
  bool mapRecordUnsent = false;
  Vec3 savedVelocity{0};
  Vec3 savedAngularVelocity{0};
};

}  // namespace pg
