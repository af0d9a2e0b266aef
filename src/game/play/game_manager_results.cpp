// The end of a hole and of a match: records, ghost files and the outcome.
#include <numeric>

#include "backend/client/analytics.h"
#include "backend/client/client.h"
#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "game/online/backend_manager.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/player_recorder.h"
#include "game/play/match_rules.h"
#include "game/play/match_stake.h"
#include "game/play/player.h"
#include "game/play/score_screen.h"
#include "game/play/ui_match_events.h"
#include "game/profile/big_manager.h"
#include "game/profile/local_folders.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

int Sum(const std::vector<int>& strokes) { return std::accumulate(strokes.begin(), strokes.end(), 0); }

bool IsQuickPlay() { return BigManager::singleton->currentGameMode == gameMode::QuickPlay; }

// Makes the tracks of a match those of the map record in `ghost`. A hole without a track is skipped.
void AdoptTracks(SaveDocument& ghost, const SaveDocument& match, int holes, bool asyncMatch) {
  for (int hole = 0; hole < holes; ++hole) {
    const std::string key = ghost_key::Track(typeOfRecord::MapRecord, hole);
    if (const auto track = FindTrack(match, asyncMatch ? key : ghost_key::Track(hole))) SaveTrack(ghost, key, *track);
  }
}

void SaveStrokes(SaveDocument& ghost, const std::vector<int>& hits, int total) {
  ghost.Save(ghost_key::kTotalHits, total);
  ghost.Save(ghost_key::Hits(), hits);
}

}  // namespace

void GameManager::FinishedCourse() {
  LogInfo("Finished Course!");
  currentCourseTimer.Stop();
  CheckHoleRecord();
  Recorder().SaveTemp();
  hits.push_back(currentHit);
  ScoreScreen::singleton->UpdateScore();
  ClearHole();

  if (IsLastHole()) {
    SaveMatch();
    ShowResult();
  } else {
    ++currentCourse;
    StartRoutine(NextCourseDelay());
  }
}

void GameManager::CheckHoleRecord() {
  if (currentHit >= kStrokeCap) return;
  if (currentHit == 1) AddMatchEvent(match_event::kHoleInOne);
  const SaveDocument records = OwnFile().Read();
  const int best = BestHoleShots(records, currentCourse);
  const bool faster = static_cast<float>(currentCourseTimer.Milliseconds()) < BestHoleTime(records, currentCourse);
  if (currentHit < best || (currentHit == best && faster)) NewCourseHighscore(currentHit);
}

void GameManager::NewCourseHighscore(int hit) {
  AddMatchEvent(match_event::kHoleHighscore);
  LogInfo("New Highscore!");
  // One write, so that a record never stands with another run's track.
  OwnFile().Edit([&](SaveDocument& records) {
    records.Save(ghost_key::HoleShots(currentCourse), hit);
    records.Save(ghost_key::HoleTime(currentCourse), static_cast<float>(currentCourseTimer.Milliseconds()));
    Recorder().SafeReplay(typeOfRecord::HoleRecord, records);
  });
  newHighscoreHole.Raise();
}

playerRecorder& GameManager::Recorder() const { return *currentPlayer->GetInChildren<playerRecorder>(); }

void GameManager::ClearHole() {
  currentHit = 0;
  currentCourseTimer.Reset();
  if (currentPlayer) currentPlayer->Destroy();
}

Routine GameManager::NextCourseDelay() {
  ScreenManager& screens = *ScreenManager::singleton;
  ScoreScreen& score = *ScoreScreen::singleton;
  screens.OpenOverlay(*score.overlay);
  if (!IsQuickPlay()) score.continueButton->SetActive(true);
  screens.shootingBlocked = false;
  screens.shootButton->SetActive(true);
  gameplayCanvas->SetActive(false);

  if (IsQuickPlay()) {
    co_await Wait(3.5f);
    ContinueToNextCourse();
  }
  co_await WaitUntil([this] { return continueToNext; });
  ScreenManager::singleton->ExitOverlay(*ScoreScreen::singleton->overlay);
  co_await ShowNextHole();

  continueToNext = false;
  NextCourse();
  gameplayCanvas->SetActive(true);
}

void GameManager::ContinueToNextCourse() {
  continueToNext = true;
  ScoreScreen::singleton->continueButton->SetActive(false);
}

void GameManager::SaveMatch() {
  StartRoutine(currentHitTotal < BestTotalHits(OwnFile().Read()) ? NewMapHighscore() : UploadLastGhost());
}

gameMode GameManager::BoardMode() const {
  return asyncMatch ? gameMode::Total : BigManager::singleton->currentGameMode;
}

// The whole record, strokes and tracks, is made in the background and written first as the copy for the uploader.
Routine GameManager::NewMapHighscore() {
  AddMatchEvent(match_event::kMapHighscore);
  bahnenAmount = bahnen->ChildCount();
  const auto record = std::make_shared<NewMapRecord>();
  newMapRecord = record;
  mapRecordUnsent = true;
  const GhostFile copy(ghost_path::UploadCopy(currentMap, ghost_path::CopiesIn(folder::kCourseBestUploads)));
  const std::function<void()> write = [record, copy, own = OwnFile(), temp = GhostFile(ghost_path::kTemp),
                                       holes = bahnenAmount, async = asyncMatch, strokes = hits,
                                       total = currentHitTotal] {
    SaveDocument records = own.Read();
    SaveStrokes(records, strokes, total);
    AdoptTracks(records, temp.Read(), holes, async);
    if (copy.Edit([&](SaveDocument& ghost) { ghost = records; })) record->copy = copy.Path();
    record->records = std::move(records);
  };
  co_await CopyInBackground(write);
  SendMapRecord();
}

// The copy and its queue entry are written before the map's file, each in one write. A restart sweeps away a copy
// that nothing queues, and gives the map's file the records of a queued copy that beats it, so that a kill leaves
// the old best with nothing queued or the new one with its ghost and its queue entry.
void GameManager::SendMapRecord() {
  if (!std::exchange(mapRecordUnsent, false)) return;
  const NewMapRecord& record = *newMapRecord;
  if (!record.copy.empty()) {
    BigManager::singleton->UploadGhost(currentMap, BoardMode(), currentHitTotal, true);
    if (GhostFile(record.copy).CopyTo(OwnFile().Path())) return;
  }
  OwnFile().Edit([&](SaveDocument& own) { own = record.records; });
  // Without a copy to send, the board entry goes alone.
  if (BackendManager* gateway = BackendManager::singleton; gateway && record.copy.empty()) {
    gateway->SetHighscoreTotalMap(currentMap, currentHitTotal, BoardMode());
  }
}

// The copy is the map's file with this match in the place of the record; the file itself keeps the best run.
Routine GameManager::UploadLastGhost() {
  bahnenAmount = bahnen->ChildCount();
  const GhostFile copy(ghost_path::LastMatchCopy(currentMap, ghost_path::CopiesIn(folder::kLastMatchUploads)));
  const std::function<void()> write = [copy, own = OwnFile(), temp = GhostFile(ghost_path::kTemp), holes = bahnenAmount,
                                       async = asyncMatch, strokes = hits] {
    copy.Edit([&](SaveDocument& ghost) {
      ghost = own.Read();
      SaveStrokes(ghost, strokes, Sum(strokes));
      AdoptTracks(ghost, temp.Read(), holes, async);
    });
  };
  co_await CopyInBackground(write);
  if (BackendManager* gateway = BackendManager::singleton) {
    StartRoutine(gateway->UploadLastGhost(currentMap, MemberName(BoardMode()), currentHitTotal, false, ""));
  }
}

void GameManager::SaveTempClips(std::function<void(SaveDocument&)> alsoSave) {
  bahnenAmount = bahnen->ChildCount();
  StartRoutine(CopyInBackground([own = OwnFile(), temp = GhostFile(ghost_path::kTemp), holes = bahnenAmount,
                                 async = asyncMatch, alsoSave = std::move(alsoSave)] {
    own.Edit([&](SaveDocument& ghost) {
      if (alsoSave) alsoSave(ghost);
      AdoptTracks(ghost, temp.Read(), holes, async);
    });
  }));
}

Routine GameManager::CopyInBackground(std::function<void()> copy) {
  tempClipsSaved = false;
  const auto job = Service<BackgroundJobs>().Run(std::move(copy));
  co_await job;
  tempClipsSaved = true;
}

// The score card shows the match done, so what it pays is owed from here, in the save that forgets its stake. A turn
// between friends is settled by its own manager.
void GameManager::ShowResult() {
  const ProfileChange change;
  MatchStake::Forget();
  ScoreScreen& score = *ScoreScreen::singleton;
  score.FinishedMatch();
  AddMatchEvent(match_event::kCompleted);
  CheckIfIWon();
  if (!asyncMatch) settlement = MatchSettlement::Owe(matchEvents);
  if (!asyncMatch) score.collectRewardButton->SetActive(true);
  gameplayCanvas->SetActive(false);
  ScreenManager::singleton->OpenOverlay(*score.overlay);
}

void GameManager::CheckIfIWon() {
  if (const int sum = Sum(hits); sum != currentHitTotal) {
    LogError("Hits not equal! - {} to {}", currentHitTotal, sum);
    currentHitTotal = sum;
  }
  const int enemyTotal = Sum(hitsEnemy);
  const bool success = currentHitTotal <= enemyTotal;
  if (success) AddMatchEvent(currentHitTotal < enemyTotal ? match_event::kMatchWin : match_event::kMatchTie);
  Service<Audio>().Play(success ? "Match Won" : "Match Lose");

  if (auto* client = FindService<backend::Client>()) {
    namespace analytics = backend::analytics;
    const std::string level = success ? BigManager::singleton->currentMap : Service<Scenes>().ActiveName();
    client->LogEvent(analytics::kLevelEnd, {{analytics::kLevelName, level}, {analytics::kSuccess, success ? 1 : 0}});
  }
  if (IsQuickPlay()) BigManager::singleton->SaveStatistic(success);
}

void GameManager::ShowMatchEvents() {
  const auto handOver = [this](Object& screen) {
    rewardScreen = screen.GetInChildren<UiMatchEvents>();
    rewardScreen->matchEventsNames = matchEvents;
    rewardScreen->settlement = settlement;
  };
  Instantiate(matchEventsOverlay, {.configure = handOver});
}

void GameManager::CloseHoleInCup() {
  // A turn is settled by its own manager, which sends it too.
  if (!asyncMatch && ball && ball->inCup && !ball->Owner().IsDoomed()) FinishedCourse();
}

void GameManager::SettleUp() {
  CloseHoleInCup();
  if (mapRecordUnsent) {
    // The routine that would send it ends with the scene.
    Service<BackgroundJobs>().Finish();
    SendMapRecord();
  }
  const ScoreScreen* score = ScoreScreen::singleton;
  if (!rewardScreen && score && score->collectRewardButton->IsActiveSelf()) {
    score->collectRewardButton->SetActive(false);
    ShowMatchEvents();
  }
  if (rewardScreen) rewardScreen->SettleUp();
}

void GameManager::LeaveKnowingly() {
  MatchStake::Forget();
  SettleUp();
}

void GameManager::OnQuit() {
  MatchStake::NoteEnding(MatchStake::Ending::kClosed);
  SettleUp();
}

}  // namespace pg
