// The two uploads that must not be lost, course bests and turns, and the saved queues that retry them.

#include <set>

#include "backend/client/client.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/online/requests.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "game/profile/local_folders.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

using Names = std::vector<std::string>;

// Seconds.
constexpr float kRelayDelay = 1;
constexpr float kFirstRetry = 10;
constexpr float kRetryInterval = 100;

constexpr char kReupload[] = "Reupload";
constexpr char kReuploadAsync[] = "ReuploadAsync";

void EmptyFolder(const char* path) {
  Service<SaveStore>().DeleteFolder(path);
  Service<SaveStore>().CreateFolder(path);
}

bool RetryMayStart(const RoutineHandle& drain) {
  LogTry("ReuploadTriggered");
  const bool reachable = Service<backend::Client>().IsReachable();
  if (!reachable) NoteUnreachable();
  return drain.IsCompleted() && reachable;
}

// A new course best is written as its copy, then queued, then put in the map's file: a queued copy that beats the
// map's file is a best whose last write a kill prevented.
void FinishQueuedCourseBests(const Names& queue) {
  std::set<std::string> maps;
  for (const std::string& entry : queue) {
    if (const Names words = Split(entry, ' '); !words.empty() && !words[0].empty()) maps.insert(words[0]);
  }
  for (const std::string& map : maps) {
    const std::string copy = ghost_path::NewestCopy(folder::kCourseBestUploads, map);
    if (copy.empty()) continue;
    const SaveDocument queued = GhostFile(copy).Read();
    const GhostFile own(ghost_path::Own(map));
    if (BestTotalHits(queued) >= BestTotalHits(own.Read())) continue;
    LogInfo("Taking the course best of {} from its queued copy", map);
    own.Edit([&](SaveDocument& records) { AdoptBetterRecords(records, queued); });
  }
}

}  // namespace

void BigManager::RestoreUploadQueues() {
  const SaveDocument saved = ProfileSaveFile().Read();
  missingUpload = saved.Load<Names>(save_key::kUploadQueue);
  if (missingUpload.empty()) {
    EmptyFolder(folder::kCourseBestUploads);
  } else {
    FinishQueuedCourseBests(missingUpload);
    ScheduleReupload();
  }

  missingUploadAsync = saved.Load<Names>(save_key::kTurnQueue);
  missingUploadAsyncValue = saved.Load<std::vector<int>>(save_key::kTurnQueueNumbers);
  missingUploadAsyncMap = saved.Load<Names>(save_key::kTurnQueueMaps);
  missingUploadAsyncState = saved.Load<std::vector<int>>(save_key::kTurnQueueStates);
  if (QueuedTurns().empty()) {
    EmptyFolder(folder::kTurnUploads);
  } else {
    ScheduleReuploadAsync();
  }
}

void BigManager::UploadGhost(std::string map, gameMode mode, int score, bool delay) {
  QueueCourseBest(map, MemberName(mode), score);  // Queued until it has arrived, because the app may end at any moment.
  if (!delay) return SendCourseBest(map, mode, score);
  CallAfter("UploadGhost", kRelayDelay, [=, this] { SendCourseBest(map, mode, score); });
}

void BigManager::UploadMatchAsync(std::string enemy, bool delay) {
  const int newestCopy = static_cast<int>(Service<SaveStore>().FileNames(folder::kTurnUploads).size()) - 1;
  const TurnUpload turn{std::move(enemy), newestCopy, currentMap, currentAsyncMatch.state};
  UploadFailedAsync(turn);  // Queued until it has arrived, because the app may end at any moment.
  if (!delay) return SendTurn(turn);
  CallAfter("UploadMatchAsync", kRelayDelay, [turn, this] { SendTurn(turn); });
}

void BigManager::QueueCourseBest(const std::string& map, const std::string& mode, int score) {
  missingUpload.push_back(fmt::format("{} {} {}", map, mode, score));
  ProfileSaveFile().Save(save_key::kUploadQueue, missingUpload);
  ScheduleReupload();
}

// A map's newest copy holds its best, and a best is only ever bettered, so a copy stands for every entry of as many
// strokes or more. An entry without strokes comes from no known version, and goes too.
void BigManager::RemoveSentCourseBests(const std::string& map, const std::string& mode, int strokes) {
  const size_t erased = std::erase_if(missingUpload, [&](const std::string& entry) {
    const Names words = Split(entry, ' ');
    const std::optional<int> queued = words.size() > 2 ? ParseInt(words[2]) : std::nullopt;
    return words.size() > 1 && words[0] == map && words[1] == mode && queued.value_or(strokes) >= strokes;
  });
  if (erased == 0) return;
  ++courseBestsDequeued;
  ProfileSaveFile().Save(save_key::kUploadQueue, missingUpload);
}

void BigManager::RemoveQueuedCourseBest(const std::string& entry) {
  const auto queued = std::ranges::find(missingUpload, entry);
  if (queued == missingUpload.end()) return;
  missingUpload.erase(queued);
  ++courseBestsDequeued;
  ProfileSaveFile().Save(save_key::kUploadQueue, missingUpload);
}

void BigManager::UploadFailedAsync(const TurnUpload& turn) {
  std::vector<TurnUpload> turns = QueuedTurns();
  const auto queued = std::ranges::find(turns, turn.enemy, &TurnUpload::enemy);
  (queued != turns.end() ? *queued : turns.emplace_back()) = turn;
  SaveTurnQueue(turns);
  ScheduleReuploadAsync();
}

void BigManager::RemoveQueuedTurn(const TurnUpload& turn) {
  std::vector<TurnUpload> turns = QueuedTurns();
  if (std::erase(turns, turn) > 0) SaveTurnQueue(turns);
}

// Should the saved lists differ in length, only complete entries count.
std::vector<TurnUpload> BigManager::QueuedTurns() const {
  const size_t count = std::min({missingUploadAsync.size(), missingUploadAsyncValue.size(),
                                 missingUploadAsyncMap.size(), missingUploadAsyncState.size()});
  std::vector<TurnUpload> turns;
  for (size_t i = 0; i < count; ++i) {
    turns.push_back(
        {missingUploadAsync[i], missingUploadAsyncValue[i], missingUploadAsyncMap[i], missingUploadAsyncState[i]});
  }
  return turns;
}

void BigManager::SaveTurnQueue(const std::vector<TurnUpload>& turns) {
  missingUploadAsync.clear();
  missingUploadAsyncValue.clear();
  missingUploadAsyncMap.clear();
  missingUploadAsyncState.clear();
  for (const TurnUpload& turn : turns) {
    missingUploadAsync.push_back(turn.enemy);
    missingUploadAsyncValue.push_back(turn.fileCount);
    missingUploadAsyncMap.push_back(turn.map);
    missingUploadAsyncState.push_back(turn.state);
  }
  ProfileSaveFile().Edit([this](SaveDocument& profile) {
    profile.Save(save_key::kTurnQueue, missingUploadAsync);
    profile.Save(save_key::kTurnQueueNumbers, missingUploadAsyncValue);
    profile.Save(save_key::kTurnQueueMaps, missingUploadAsyncMap);
    profile.Save(save_key::kTurnQueueStates, missingUploadAsyncState);
  });
}

void BigManager::ScheduleReupload() {
  if (!std::exchange(reuploadActive, true)) CallEvery(kReupload, kFirstRetry, kRetryInterval, [this] { Reupload(); });
}

void BigManager::ScheduleReuploadAsync() {
  if (std::exchange(reuploadAsyncActive, true)) return;
  CallEvery(kReuploadAsync, kFirstRetry, kRetryInterval, [this] { ReuploadAsync(); });
}

void BigManager::Reupload() {
  if (RetryMayStart(courseBestDrain)) courseBestDrain = StartRoutine(DrainCourseBests());
}

void BigManager::ReuploadAsync() {
  if (RetryMayStart(turnDrain)) turnDrain = StartRoutine(DrainTurns());
}

Routine BigManager::DrainCourseBests() {
  while (!missingUpload.empty()) {
    // Entries may repeat, so comparing heads would not tell a success from a failure.
    const int dequeuedBefore = courseBestsDequeued;
    co_await ResendCourseBest();
    if (missingUpload.empty()) break;
    if (courseBestsDequeued == dequeuedBefore) {
      LogTry("Unable to handle Upload");
      co_return;
    }
    LogInfo("Upload Handled, go next");
    if (!RetryMayStart(RoutineHandle())) co_return;
  }
  CancelCall(kReupload);
  reuploadActive = false;
}

Routine BigManager::DrainTurns() {
  const std::vector<TurnUpload> turns = QueuedTurns();
  for (const TurnUpload& turn : turns) co_await ResendTurn(turn);
  if (!QueuedTurns().empty()) co_return;
  CancelCall(kReuploadAsync);
  reuploadAsyncActive = false;
}

}  // namespace pg
