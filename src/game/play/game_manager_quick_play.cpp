/*
 * Plays a match hole by hole, with the opponent's recorded run for the current hole put in the
 * extern file. FinishedCourse and GhostFinished each raise playersFinished: the first to end
 * starts the countdown, and the second, or the countdown at zero, closes the hole in BothFinished,
 * which begins the next hole or shows the result. Meanwhile a repeated connection check can freeze
 * the match, and a pause of the app is charged against the time that the hole had left. Both end
 * in LeaveMatch when the wait has been too long.
 */
#include "game/play/game_manager_quick_play.h"

#include "base/log.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera_brain.h"
#include "engine/core/platform.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/match_rules.h"
#include "game/play/match_stake.h"
#include "game/play/score_screen.h"
#include "game/profile/big_manager.h"
#include "game/shell/analytics.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr char kCountdown[] = "Countdown";  // The cup cancels it by this name.
constexpr char kConnectionCheck[] = "CheckInternetConnection";
constexpr int kAudibleCountdown = 5;
constexpr float kConnectionInterval = 3;
constexpr float kConnectionGrace = 0.5f;
// With the interval below, about 6 s of real time pass before the match is given up.
constexpr int kReconnectTries = 3;
constexpr float kReconnectInterval = 2;
constexpr std::chrono::minutes kTimeOnResult{10};

bool IsOnline() { return Service<backend::Client>().IsReachable(); }

}  // namespace

void GameManagerQuickPlay::OnCreate() {
  TakeOver();
  CollectHoleCameras(false);
  ReadMatchSetup();
  bahnenSelection = BigManager::singleton->currentBahnenSelection;
  hits.assign(bahnen->ChildCount(), 0);
  // The intro ends on the view of the first hole.
  if (const auto& camera = bahnenCams.at(bahnenSelection.at(0))) camera->SetActive(true);

  scoreScreen->SetActive(false);
  scoreButton->SetActive(false);
  scoreScreenQuickPlay->SetActive(true);
  scoreButtonQuickPlay->SetActive(true);
  CallEvery(kConnectionCheck, kConnectionInterval, kConnectionInterval, [this] { CheckInternetConnection(); });
  Service<Platform>().keepScreenAwake(true);
}

void GameManagerQuickPlay::OnStart() {
  LogSelectContent("game_quickplay");
  GameManager::OnStart();
}

Routine GameManagerQuickPlay::StartGameWaiting() {
  currentCourse = bahnenSelection.front();
  return GameManager::StartGameWaiting();
}

void GameManagerQuickPlay::SetUpGame() {
  // Must come first, as EnemyStrokes reads the file and the hole number that this sets.
  BeginHole(0);
  GameManager::SetUpGame();
  hitsEnemy = {EnemyStrokes()};
  hits.assign(bahnen->ChildCount(), 0);
}

void GameManagerQuickPlay::BeginHole(size_t position) {
  currentCourse = bahnenSelection[position];
  // Without this, a hole that has no run of its own could be played against the previous hole's.
  ExternFile().Delete();
  GhostFile(ghost_path::Extern(currentMap, currentCourse)).MoveTo(ExternFile().Path());
}

int GameManagerQuickPlay::EnemyStrokes() const {
  const auto strokes = ExternFile().Read().Load<std::vector<int>>(ghost_key::Hits());
  // The list is indexed by hole number, not by position in the selection. One too short for the
  // hole counts as 14 strokes.
  return currentCourse < std::ssize(strokes) ? strokes[currentCourse] : kTimeoutStrokes;
}

void GameManagerQuickPlay::FinishedCourse() {
  // Holds until BothFinished clears the flag, so a hole is counted once.
  if (playerFinished) return;
  LogInfo("Finished Course!");
  currentCourseTimer.Stop();
  CheckHoleRecord();
  hits[currentCourse] = currentHit;

  // The upload carries one hole: 4 strokes on hole 2 of a course of five give {0, 0, 4, 0, 0}.
  std::vector<int> thisHoleOnly(hits.size());
  thisHoleOnly[currentCourse] = currentHit;
  GhostFile(ghost_path::kTemp).Save(ghost_key::Hits(), thisHoleOnly);
  Recorder().SaveTemp();
  UploadCourse(currentCourse, currentHit);

  ScreenManager::singleton->BlockShooting(true);
  playerFinished = true;
  ++playersFinished;
  BothFinished();
}

void GameManagerQuickPlay::UploadCourse(int hole, int strokes) {
  const GhostFile run(ghost_path::kTemp);
  if (BackendManager* gateway = BackendManager::singleton; run.CopyAsLastMatch(currentMap) && gateway) {
    StartRoutine(gateway->UploadQuickPlayCourse(currentMap, MemberName(gameMode::QuickPlay), hole, strokes));
  }
  // Deleted whether or not it was sent, so that the next hole's upload starts without this run.
  run.Delete();
}

void GameManagerQuickPlay::GhostFinished() {
  // The ghost of a hole that has just ended lives until the end of the frame.
  if (!currentPlayer || currentPlayer->IsDoomed()) return;
  // Counted after the reset in BothFinished, an old ghost would start the countdown of the next
  // hole.
  ++playersFinished;
  BothFinished();
}

void GameManagerQuickPlay::BothFinished() {
  if (playersFinished == 1) return StartCountdown();
  CancelCall(kCountdown);
  ScreenManager::singleton->countdownTimer->SetActive(false);
  ClearHole();
  playersFinished = 0;
  playerFinished = countdownActive = false;
  ScoreScreen::singleton->UpdateScore();

  // Strokes are pushed when a hole begins, so the size includes the hole just ended and is also
  // the position of the next one. With three holes selected, size 1 begins position 1 and size 3
  // ends the match.
  const size_t played = hitsEnemy.size();
  if (played >= bahnenSelection.size()) {
    CancelCall(kConnectionCheck);
    return ShowResult();
  }
  BeginHole(played);
  hitsEnemy.push_back(EnemyStrokes());
  StartRoutine(NextCourseDelay());
}

void GameManagerQuickPlay::StartCountdown() {
  // Resume may call this while the countdown runs, which must not start a second timer.
  if (std::exchange(countdownActive, true)) return;
  LogInfo("First player finished");
  countdown = countdownStart;
  ScreenManager::singleton->countdownTimer->SetActive(true);
  if (!playerFinished) Service<Audio>().Play("Tutorial Task completed");
  CallEvery(kCountdown, 1, 1, [this] { Countdown(); });
  // Counts at once, so a start value of 25 shows 24 straight away.
  Countdown();
}

void GameManagerQuickPlay::Countdown() {
  --countdown;
  ShowCountdown();
  if (countdown > kAudibleCountdown) return;
  Service<Audio>().Play(countdown > 0 ? "Countdown" : "Countdown TimeUp");
  if (countdown > 0) return;

  if (playerFinished) {
    // The last entry belongs to the current hole and held the strokes of the recorded run.
    hitsEnemy.back() = kTimeoutStrokes;
  } else {
    hits[currentCourse] = kTimeoutStrokes;
    // The total already holds the strokes played, so only the rest is added: after 3 strokes, 11
    // more. This has to precede BothFinished, which clears currentHit.
    currentHitTotal += kTimeoutStrokes - currentHit;
  }
  // Lets BothFinished close the hole instead of taking this for a first finish.
  playersFinished = 2;
  BothFinished();
}

void GameManagerQuickPlay::ShowCountdown() const {
  ScreenManager::singleton->countdownTimer->Child(0).Get<ui::Text>()->text = std::to_string(std::max(0, countdown));
}

bool GameManagerQuickPlay::IsCompleted() const { return std::ranges::count(matchEvents, match_event::kCompleted) > 0; }

void GameManagerQuickPlay::CheckInternetConnection() {
  // The flag keeps later checks from starting a second routine while one is waiting.
  if (!IsOnline() && !lostConnection) StartRoutine(LostConnection());
}

Routine GameManagerQuickPlay::LostConnection() {
  LogInfo("Lost Internet Connection");
  lostConnection = true;
  // Waits here run in real time, since game time stands still once the match is frozen.
  co_await WaitRealTime(kConnectionGrace);
  if (IsOnline() || IsCompleted()) {
    lostConnection = false;
    co_return;
  }

  // Both balls, the countdown and the checks stand still meanwhile, so a match that gets its connection back goes on
  // where it was; only a pause of the app lets the opponent's time run on.
  ScreenManager::singleton->connectionTimeout->SetActive(true);
  Service<Audio>().Play("Popup Error");
  frozenTimeScale = std::exchange(Service<Time>().scale, 0);
  for (int tries = 0; tries < kReconnectTries; ++tries) {
    co_await WaitRealTime(kReconnectInterval);
    if (!IsOnline()) continue;
    Thaw();
    lostConnection = false;
    ScreenManager::singleton->connectionTimeout->SetActive(false);
    co_return;
  }
  // lostConnection stays set, and LeaveMatch picks the noted ending by it.
  LeaveMatch();
}

void GameManagerQuickPlay::Thaw() {
  // Emptied on use, so the calls from LeaveMatch and OnDestroy cannot restore the scale twice.
  if (frozenTimeScale) Service<Time>().scale = *std::exchange(frozenTimeScale, std::nullopt);
}

void GameManagerQuickPlay::OnPause(bool paused) {
  LogInfo("PauseStateChanged");
  // A frozen match is paused already, and resumes with its connection.
  if (!frozenTimeScale) PauseApplication(paused);
}

void GameManagerQuickPlay::PauseApplication(bool paused) {
  // An allowance of zero, as between two holes, makes the return end the match.
  if (!paused) return Now() >= terminationTime ? LeaveMatch() : Resume();
  if (currentHighscoreBall) {
    currentHighscoreAnimationTime = currentHighscoreBall->Get<ClipPlayer>()->Playhead();
    LogInfo("HighscoreAnimation Time: {}", currentHighscoreAnimationTime);
  }
  disconnectedTime = Now();
  terminationTime = disconnectedTime + TimeAllowedAway();
}

// As long as the hole would have lasted with the player standing idle.
std::chrono::milliseconds GameManagerQuickPlay::TimeAllowedAway() const {
  if (currentHighscoreBall && playersFinished == 0 && !countdownActive) {
    LogInfo("Nobody finished yet");
    // The ghost's remaining run plus a full countdown: 30 s into a run of 40 s leaves 10 + 25 = 35
    // s. The playhead was stored just before by PauseApplication.
    const float ghostLeft = currentHighscoreBall->Get<ClipPlayer>()->Length() - currentHighscoreAnimationTime;
    return std::chrono::round<std::chrono::milliseconds>(Seconds(ghostLeft + countdownStart));
  }
  if (currentHighscoreBall && countdownActive) {
    LogInfo("One Player finished");
    return std::chrono::seconds(countdown);
  }
  if (IsCompleted()) {
    LogInfo("Match finished");
    return kTimeOnResult;
  }
  LogInfo("Mitten im Zwischenschritt");
  return {};
}

void GameManagerQuickPlay::Resume() {
  if (IsCompleted()) return;
  CheckInternetConnection();
  if (!currentHighscoreBall) return;
  if (ClipPlayer& ghost = *currentHighscoreBall->Get<ClipPlayer>(); ghost.IsPlaying()) {
    // A clock that was set back counts as no time away, so the ghost never rewinds.
    const float away = std::max(0.f, Seconds(Now() - disconnectedTime).count());
    ghost.Seek(currentHighscoreAnimationTime + away);
    LogInfo("HighscoreAnimation Return Time: {}", ghost.Playhead());
    LogInfo("Time AFK: {}", away);
  }
  // At most a full countdown left means that the ghost's run would have ended meanwhile, or that
  // the countdown was already running. With 35 s allowed and 15 s away, it goes on from 20.
  if (const float left = Seconds(terminationTime - Now()).count(); left <= countdownStart) {
    StartCountdown();
    // Set after StartCountdown, which would overwrite it with the full value.
    countdown = static_cast<int>(left);
    ShowCountdown();
  }
}

std::optional<LeaveWarning> GameManagerQuickPlay::WarningBeforeLeaving() const {
  const std::optional<MatchStake> stake = MatchStake::Current();
  if (!stake || IsCompleted()) return std::nullopt;
  return LeaveWarning{"Leave the match?",
                      stake->Entry() + " is spent already. If you leave now, you lose the match and win nothing.",
                      "Leave"};
}

void GameManagerQuickPlay::LeaveMatch() {
  LogInfo("Time is up!");
  MatchStake::NoteEnding(lostConnection ? MatchStake::Ending::kConnectionLost : MatchStake::Ending::kAway);
  // The time scale would otherwise stay at zero during the transition.
  Thaw();
  SettleUp();
  Get<ui::SceneTransition>()->PerformTransition();
}

}  // namespace pg
