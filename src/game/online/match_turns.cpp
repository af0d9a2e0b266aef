// Carries the turns of matches between friends, and clears up after those that end.
#include "backend/client/records.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/match_list.h"
#include "game/online/requests.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/match_rules.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

using backend::MatchEntry;

std::string EntryText(int state, const std::string& map) { return MatchEntry{state, map}.ToText(); }

// Who sends state n has played n holes, or all of them. The visit that follows shows the last two.
bool FitsState(const SaveDocument& turn, int state) {
  if (state < 1 || state > kHolesPerCourse + 1) return false;
  const auto hits = turn.Load<std::vector<int>>(ghost_key::Hits());
  if (std::ssize(hits) != std::min(state, kHolesPerCourse) || std::ranges::min(hits) < 1) return false;
  for (int hole = std::max(state - 2, 0); hole < std::ssize(hits); ++hole) {
    if (!FindTrack(turn, ghost_key::Track(typeOfRecord::MapRecord, hole))) return false;
  }
  return true;
}

// While a turn waits to be sent, its match may end or go on: a try that seemed to fail may have arrived. A challenge
// whose entries are written may still lack its file.
bool IsStillDue(const TurnUpload& turn, const std::optional<MatchEntry>& ownEntry) {
  if (turn.state == MatchEntry::kChallenged) return !ownEntry || ownEntry == MatchEntry{MatchEntry::kWaiting, turn.map};
  return turn.state > MatchEntry::kChallenged && ownEntry == MatchEntry{turn.state - 1, turn.map};
}

// Of two challenges that cross, the later one is not sent, and costs nothing.
void RefundCrossedChallenge(const TurnUpload& turn, const std::optional<MatchEntry>& ownEntry) {
  if (turn.state != MatchEntry::kChallenged || !ownEntry || ownEntry->state != MatchEntry::kChallenged) return;
  BigManager& profile = *BigManager::singleton;
  const LevelPtr level = Service<Assets>().Find<const Level>(LevelAddress(turn.map));
  if (level) profile.AddCoins(profile.depositFee + level->feeAmount, feedback::RewardPoint());
}

Routine Deleted(backend::Task<> deletion, const char* failure, const char* success) {
  co_await deletion;
  LogInfo("{}", Failed(deletion) ? failure : success);
}

}  // namespace

void BackendManager::UploadAsyncMatchData(const TurnUpload& turn) {
  SortAsyncMatches();
  if (!DBreference.IsReachable()) return BigManager::singleton->UploadFailedAsync(turn);
  StartForAccount(SendTurn(turn, true));
}

Routine BackendManager::ReuploadAsyncData(TurnUpload turn) {
  const RoutineHandle sending = StartForAccount(SendTurn(std::move(turn), false));
  co_await sending;
}

Routine BackendManager::SendTurn(TurnUpload turn, bool firstTry) {
  if (!turnsOnTheirWay.insert(turn.enemy).second) co_return;
  const auto read = co_await DBreference.Get(paths::Match(UserId(), turn.enemy));
  const auto ownEntry = read.Result().Exists() ? MatchEntry::Parse(read.Result().Text()) : std::nullopt;

  bool done = !Failed(read);
  const bool due =
      IsStillDue(turn, ownEntry) && GhostFile(ghost_path::MatchUploadCopy(turn.enemy, turn.fileCount)).Exists();
  // The entries of a later turn follow the file, so that nobody is sent to the file of an earlier turn. Those of a new
  // match come first, as the service takes a turn only for a match that both entries show.
  const bool opens = turn.state == MatchEntry::kChallenged;
  if (done && due && opens && !ownEntry) done = co_await UploadAsyncDatabase(turn);
  if (done && due) done = co_await UploadAsync(turn.enemy, turn.fileCount);
  if (done && due && !opens) done = co_await UploadAsyncDatabase(turn);
  turnsOnTheirWay.erase(turn.enemy);
  if (!BigManager::singleton) co_return;

  if (!done) {
    LogTry("FailedToUpload, starting Reupload routine");
    if (!firstTry) co_return;
    BigManager::singleton->UploadFailedAsync(turn);
    if (ScreenManager::singleton) ScreenManager::singleton->OpenPopupErrorUpload();
    co_return;
  }
  {
    // A refund is due exactly when its turn leaves the queue.
    const ProfileChange change;
    BigManager::singleton->RemoveQueuedTurn(turn);
    if (!due) RefundCrossedChallenge(turn, ownEntry);
  }
  if (due) co_return;
  LogInfo("Dropped a turn that the match against {} no longer waits for", turn.enemy);
  SortAsyncMatches();
}

RoutineOf<bool> BackendManager::UploadAsync(std::string enemy, int count) {
  const auto file = Service<SaveStore>().FullPath(ghost_path::MatchUploadCopy(enemy, count));
  const auto upload = co_await storageRef.PutFile(paths::MatchTurnFile(enemy, UserId()), file);
  if (Failed(upload)) co_return false;
  LogInfo("Upload Successfully");
  co_return true;
}

// The own entry is the last to change, so it tells a retry whether the turn has arrived.
RoutineOf<bool> BackendManager::UploadAsyncDatabase(TurnUpload turn) {
  const bool handedOver =
      co_await Written(DBreference.Set(paths::Match(turn.enemy, UserId()), EntryText(turn.state, turn.map)),
                       fmt::format("AsyncMatchdata written: Map: {} - State: {}", turn.map, turn.state));
  if (!handedOver) co_return false;
  co_return co_await Written(
      DBreference.Set(paths::Match(UserId(), turn.enemy), EntryText(MatchEntry::kWaiting, turn.map)),
      fmt::format("OWN AsyncMatchdata written: Map: {} - Enemy: {}", turn.map, turn.enemy));
}

Routine BackendManager::DownloadAsync(std::string enemy, std::string map) {
  StartForAccount(DownloadEnemyUsername(enemy));
  const std::string source = paths::MatchTurnFile(UserId(), enemy);
  LogInfo("Should Download from path: {}", source);
  const GhostFile file(ghost_path::Extern(map));
  const auto download = co_await storageRef.GetFile(source, Service<SaveStore>().FullPath(file.Path()));
  if (Failed(download) || !FitsState(file.Read(), BigManager::singleton->currentAsyncMatch.state)) {
    LogTry("Download Failed");
    co_return;
  }
  LogInfo("Download Success");
  co_await FinishDownload();
}

void BackendManager::CancelAsyncMatch(std::string enemy, std::string mapName, std::string matchName, int state,
                                      bool onPurpose) {
  // The opponent has been paid by the verdict. The last replay can be watched another time.
  if (IsDecided(state)) {
    if (onPurpose) DeleteAsyncData(enemy);
    return;
  }
  StartForAccount(CancelAsyncMatchTask(std::move(enemy), std::move(mapName), std::move(matchName), state, onPurpose));
}

// Every request is made before the first wait, because the app may be quitting. The service takes them in order, and
// takes the result only while both sides still show the match.
Routine BackendManager::CancelAsyncMatchTask(std::string enemy, std::string mapName, std::string matchName, int state,
                                             bool onPurpose) {
  const std::string me = UserId();
  if (!onPurpose) {
    // Collecting the message removes the entry, without which the two could not play again.
    DBreference.Set(paths::Match(me, enemy), EntryText(MatchEntry::kAbandoned, mapName));
    DBreference.Set(paths::MatchMessage(me, enemy), EntryText(MatchEntry::kAbandoned, mapName));
  }
  const std::string result =
      EntryText(state == MatchEntry::kChallenged ? MatchEntry::kDeclined : MatchEntry::kSurrendered, mapName);
  DBreference.Set(paths::MatchMessage(enemy, me), result);
  const auto enemyEntry = DBreference.Set(paths::Match(enemy, me), result);
  if (onPurpose) DBreference.Remove(paths::Match(me, enemy));
  const auto timestamp = DBreference.Remove(paths::MatchTimestampNode(matchName, mapName));
  const auto enemyFile = storageRef.DeleteFile(paths::MatchTurnFile(me, enemy));
  const auto ownFile = storageRef.DeleteFile(paths::MatchTurnFile(enemy, me));
  GhostFile(ghost_path::Match(enemy)).Delete();

  co_await timestamp;
  LogInfo("{}", timestamp.IsFaulted() ? "Error Deleting Timestamp Data" : "Removed Database-Entry: Match Timestamp");
  co_await Written(enemyEntry, "Removed Database-Entry: Enemy Match");
  co_await Deleted(enemyFile, "Delete Failed", "Deleted Enemy Replay");
  co_await Deleted(ownFile, "Delete Failed", "Deleted My Replay");
  SortAsyncMatches();
}

void BackendManager::AbandonUnsentMatch(const std::string& enemy) {
  DBreference.Set(paths::MatchMessage(UserId(), enemy), std::to_string(MatchEntry::kAbandoned));
}

Routine BackendManager::DeleteAsyncMatchData(std::string enemy) {
  const std::string me = UserId();
  bool removed = co_await Written(DBreference.Remove(paths::Match(me, enemy)), "Removed Database-Entry: Own Match");
  if (!removed) co_return;
  removed = co_await Written(DBreference.Remove(paths::Match(enemy, me)), "Removed Database-Entry: Enemy Match");
  if (!removed) co_return;
  co_await Deleted(storageRef.DeleteFile(paths::MatchTurnFile(me, enemy)), "Deleted Failed", "Deleted Enemy Replay");
  co_await Deleted(storageRef.DeleteFile(paths::MatchTurnFile(enemy, me)), "Deleted Failed", "Deleted My Replay");
}

}  // namespace pg
