/*
 * Runs a race against recorded ghosts, from the entry screen to the prize. A start button leads to
 * SearchGame, which places the player and asks the backend for opponents; CheckPlayersDownloaded
 * charges the entry once all of them are there. StartGame starts the clock, the recorder and the
 * ghosts together, and UpdateMatch ends the race when the clock runs out. The flags from
 * `searching` to `ended` tell the stages apart, and `rewardDue` makes sure that a won prize is
 * paid once, by the normal ending or by an early departure.
 */
#include "game/play/race/game_manager_shot.h"

#include "backend/client/analytics.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/render/effects.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/play/ball_mounts.h"
#include "game/play/control_cam.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/match_stake.h"
#include "game/play/race/highscore_ball_royal.h"
#include "game/play/race/race_royale_placements.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr int kTickingSeconds = 5;
constexpr float kGhostDropHeight = 0.04f;

}  // namespace

void LogRaceEvent(const std::string& name, bool success) {
  Service<backend::Client>().LogEvent(name, {{backend::analytics::kSuccess, success ? 1 : 0}});
}

void GameManagerShot::OnCreate() {
  // An instance that does not get the singleton stops here, before it writes to the profile or
  // clears the field.
  if (!singleton.Claim(*this)) return;
  currentMap = BigManager::singleton->currentMap = kMap;
  BigManager::singleton->currentGameMode = gameMode::Royale;
  ClearField();
  Service<Platform>().keepScreenAwake(true);
  LogLevelStart();
  if (BackendManager::singleton) LogRaceEvent("royale_entered");
}

void GameManagerShot::OnPause(bool paused) {
  // Settles on the way out as well as on return, since the app may never come back from a pause. A
  // race is not resumed: the return leads to the menu.
  SettleUp();
  if (paused) return;
  MatchStake::NoteEnding(MatchStake::Ending::kAway);
  Service<Scenes>().Load(kMenuScene);
}

std::optional<LeaveWarning> GameManagerShot::WarningBeforeLeaving() const {
  const std::optional<MatchStake> stake = MatchStake::Current();
  // Only between the payment and the finish or the end of time is there an entry to lose.
  if (!stake || !payed || finished || ended) return std::nullopt;
  return LeaveWarning{"Leave the race?", stake->Entry() + " is spent already. If you leave now, you win nothing.",
                      "Leave"};
}

void GameManagerShot::SettleUp() {
  // Downloads that complete after this no longer start the race or charge the entry, as
  // CheckPlayersDownloaded tests the flag.
  searching = false;
  if (!rewardDue) return;
  ShowResults();
  PayReward();
}

void GameManagerShot::ShowEntry() {
  ClearField();
  course = {bahnen->Child(0)};
  gameplayCanvas->SetActive(false);
  preGameCanvas->SetActive(true);
  postGameCanvas->SetActive(false);
  camAnimation->SetActive(true);

  timeMatch = std::chrono::seconds(gameTimeEndSeconds);
  // For example, 3725 seconds are shown as 01:02:05.
  timerText->text = fmt::format("{:02}:{:02}:{:02}", gameTimeEndSeconds / 3600, gameTimeEndSeconds / 60 % 60,
                                gameTimeEndSeconds % 60);
  // A run left over from an earlier race must not be taken for the one to come.
  GhostFile(ghost_path::kTemp).Delete();
  currentHit = currentHitTotal = 0;

  const BigManager& profile = *BigManager::singleton;
  const bool free = profile.freeGameAvailable < Now();
  freeEntryButton->SetActive(free);
  paidEntryButton->SetActive(!free);
  paidEntryAmountText->text = std::to_string(profile.raceRoyaleEntryFee);
  searchText->SetActive(false);

  searching = started = ended = finished = payed = false;
  CallAfter("ChangeRenderpath", 0.2f, [this] { ChangeRenderpath(); });
}

// The cheap way of drawing: straight to the screen, with no pass over the finished picture.
void GameManagerShot::ChangeRenderpath() { Camera::Main()->Owner().GetOrAdd<CameraEffects>().postProcessing = false; }

void GameManagerShot::ClearField() {
  // The list is emptied before its ghosts are destroyed, so it holds no reference to them
  // afterwards.
  for (Object* ghost : std::exchange(enemys, {})) {
    if (ghost) ghost->Destroy();
  }
  if (currentPlayer) currentPlayer->Destroy();
  finishedPlayers.clear();
}

void GameManagerShot::StartFreeGame() {
  if (searching || payed) return;
  LogRaceEvent("royale_startFree");
  freeMatch = true;
  SearchGame();
}

void GameManagerShot::StartPaidGame() {
  // Ignores a second press while the search runs or after the entry has been charged.
  if (searching || payed) return;
  const BigManager& profile = *BigManager::singleton;
  // Only a check: the diamonds are taken in ChargeEntry, when all opponents have arrived, so a
  // failed search costs nothing.
  if (profile.diamonds < profile.raceRoyaleEntryFee) return feedback::Banner("Not enough diamonds");
  freeMatch = false;
  SearchGame();
  LogRaceEvent("royale_startPaid");
}

void GameManagerShot::SearchGame() {
  if (payed) return;
  LogRaceEvent("royale_pressStart");
  searching = true;
  freeEntryButton->SetActive(false);
  paidEntryButton->SetActive(false);
  searchText->SetActive(true);
  timer.Reset();

  ClearField();
  // The tee has one child per starting slot. The lists below are sized by it before opponents are
  // requested.
  amountOfPlayers = Tee(0).ChildCount();
  enemysUid = enemysUsernames = enemysSkin = enemysHat = std::vector<std::string>(amountOfPlayers);
  enemysDownloaded.assign(amountOfPlayers, false);
  // A test position outside 0 to amountOfPlayers - 1 is ignored, and the slot is drawn at random.
  const bool fixed =
      setFixedStartingPositionTest && setFixedStartingPosition >= 0 && setFixedStartingPosition < amountOfPlayers;
  spawnPosition = fixed ? setFixedStartingPosition : Service<Random>().Int(0, amountOfPlayers);
  SetUpGame();

  if (!BackendManager::singleton) return ScreenManager::singleton->OpenPopupErrorNoInternet();
  BackendManager::singleton->RaceRoyaleGetEnemys(spawnPosition, amountOfPlayers);
}

void GameManagerShot::SetUpGame() {
  currentCourse = 0;
  SpawnPlayer(Slot(spawnPosition));
  // Held until StartGame, so the wait for opponents does not become part of the run.
  RaceRecorder().recordingPaused = true;
  ShowPlayerCamera(false);
  CountStrokes();
}

PlayerRecorderRoyale& GameManagerShot::RaceRecorder() const {
  return *currentPlayer->GetInChildren<PlayerRecorderRoyale>();
}

void GameManagerShot::ShowPlayerCamera(bool shown) const {
  currentPlayer->GetInChildren<ControlCam>()->camGameplay->SetActive(shown);
}

void GameManagerShot::SpawnEnemy(int startingPos, const std::string& enemyUid) {
  // The racer, its skin and its hat belong to the same slot, so all three get its number together.
  const auto assign = [&](Object& ghost) {
    auto& racer = *ghost.Get<HighscoreBallRoyal>();
    racer.startingPos = startingPos;
    racer.enemyUid = enemyUid;
    ghost.Get<PlayerSkin>()->externPlayerStartingPos = startingPos;
    ghost.GetInChildren<PlayerHat>()->externPlayerStartingPos = startingPos;
  };
  const Object& slot = Slot(startingPos);
  enemys.emplace_back(Instantiate(
      ballHighscore,
      {.position = slot.Position() + kUp * kGhostDropHeight, .rotation = slot.Rotation(), .configure = assign}));
}

void GameManagerShot::CheckPlayersDownloaded() {
  // Clearing `searching` below makes further calls return here, so the match starts once per
  // search.
  if (!searching || std::count(enemysDownloaded.begin(), enemysDownloaded.end(), false) > 0) return;
  LogInfo("All downlaoded!");
  searching = false;
  preGameCanvas->SetActive(false);
  camAnimation->SetTrigger("MatchStart");
  Service<Audio>().Play("New Hope_Drums Only");
  if (!std::exchange(payed, true)) ChargeEntry();
}

void GameManagerShot::ChargeEntry() {
  const ProfileChange change;  // A kill leaves the entry unpaid, or paid and told of.
  BigManager& profile = *BigManager::singleton;
  freeMatch ? profile.FreeRoundStarted() : profile.RemoveDiamonds(profile.raceRoyaleEntryFee, "RaceRoyale_Entry");
  // A free round is noted with a stake of 0 diamonds.
  MatchStake::Begin({.kind = MatchStake::Kind::kRace, .diamonds = freeMatch ? 0 : profile.raceRoyaleEntryFee});
}

Routine GameManagerShot::StartGameDelay() {
  ShowPlayerCamera(true);
  co_await Wait(2);
  StartGame();
}

void GameManagerShot::StartGame() {
  LogRaceEvent("royale_started");
  started = true;
  timer.Start();
  ShowTimeLeft();
  gameplayCanvas->SetActive(true);
  // Switched off first, because activating an object that is active already would change nothing.
  for (Object* animated : resetAnimations) {
    animated->SetActive(false);
    animated->SetActive(true);
  }
  RaceRecorder().StartRecording();
  for (Object* ghost : enemys) {
    auto& racer = *ghost->Get<HighscoreBallRoyal>();
    racer.Playback().Play(std::to_string(currentCourse));
    racer.matchstarted = true;
  }
}

void GameManagerShot::UpdateMatch() {
  if (!started || ended) return;
  ShowTimeLeft();
  const double left = SecondsLeft();
  // Rounded up and compared with the last tick, so each second sounds once: 4.2 and 4.1 both give
  // 5, and 3.9 gives 4 and the next tick.
  if (const int second = static_cast<int>(std::ceil(left)); second <= kTickingSeconds && second != previousCountdown) {
    Service<Audio>().Play("Countdown");
    previousCountdown = second;
  }
  if (left > 0) return;
  TimeUp();
  Service<Audio>().Play("Countdown TimeUp");
  started = false;
  ended = true;
}

void GameManagerShot::ShowTimeLeft() const {
  // Cuts off the fraction and stops at zero: 65.9 is shown as 1:05, and a clock that has run over
  // as 0:00.
  const int seconds = std::max(0, static_cast<int>(SecondsLeft()));
  timerText->text = fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

// The place is the index in order of arrival, so 0 is the winner. It is empty until the player has
// finished.
std::optional<int> GameManagerShot::OwnPlace() const {
  const auto found = std::ranges::find(finishedPlayers, BigManager::singleton->userID);
  if (found == finishedPlayers.end()) return std::nullopt;
  return static_cast<int>(found - finishedPlayers.begin());
}

void GameManagerShot::EnemyFinshed(const std::string& enemyUid) {
  // A forged run could otherwise take every place.
  if (std::ranges::count(finishedPlayers, enemyUid) > 0) return;
  finishedPlayers.push_back(enemyUid);
  Service<Audio>().Play("Tutorial Task completed");
}

void GameManagerShot::FinishedCourse() {
  // A finish counts once, and not before the start or after time is up.
  if (!started || std::exchange(finished, true)) return;
  // Has to come before OwnPlace is dereferenced below, which would be empty without this entry.
  finishedPlayers.push_back(BigManager::singleton->userID);
  {
    const ProfileChange change;  // The place is won, and its prize owed: leaving or a kill from now on pays it.
    MatchStake::Forget();
    postGameCanvas->Get<RaceRoyalePlacements>()->OwePrize(*OwnPlace());
  }
  // From here on FinishedDelay or SettleUp pays the prize, whichever gets there first.
  rewardDue = true;
  RaceRecorder().SaveEvent(PlayerRecorderEvents::finished);
  StartRoutine(FinishedDelay());
}

Routine GameManagerShot::FinishedDelay() {
  co_await Wait(2);
  CloseRun(true);
  co_await Wait(1);
  ShowResults();
  Service<Audio>().Play("RaceRoyale Match Finished");
  co_await Wait(0.2f);
  PayReward();
  Service<Audio>().Play("MatchEvents Applause");
  // Destroyed last, since CloseRun still needs the recorder on the player.
  currentPlayer->Destroy();
}

void GameManagerShot::PayReward() {
  // The flag is cleared as it is read, so a second caller pays nothing.
  if (std::exchange(rewardDue, false)) postGameCanvas->Get<RaceRoyalePlacements>()->GetReward();
}

void GameManagerShot::TimeUp() {
  timer.Stop();
  LogInfo("TimeUp!");
  // For a player who has finished, FinishedDelay closes the run and shows the results, so doing it
  // here would upload and report it twice.
  if (OwnPlace()) return LogInfo("TimeUp! - Player already finished");
  LogInfo("TimeUp! - Player not finished");
  MatchStake::Forget();
  RaceRecorder().recordingPaused = true;
  CloseRun(false);
  currentPlayer->Destroy();
  ShowResults();
  Service<Audio>().Play("Match Lose");
}

void GameManagerShot::CloseRun(bool success) {
  LogRaceEvent("royale_finished", success);
  gameplayCanvas->SetActive(false);
  // Comes before the upload, which copies the temporary run file.
  RaceRecorder().SaveTemp();
  RaceRoyaleUpload();
}

void GameManagerShot::RaceRoyaleUpload() {
  // Too few strokes: the run is not uploaded, and its file stays until ShowEntry deletes it.
  if (currentHit < kFewestStrokesOfARace) return LogInfo("Player was AFK");
  const GhostFile run(ghost_path::kTemp);
  if (run.CopyAsLastMatch(currentMap)) BackendManager::singleton->RaceRoyaleUpload(currentMap, spawnPosition);
  run.Delete();
}

void GameManagerShot::ShowResults() {
  ui::CloseAllPopups();  // The race runs on behind the in-match menu.
  camAnimation->SetActive(true);
  postGameCanvas->SetActive(true);
}

}  // namespace pg
