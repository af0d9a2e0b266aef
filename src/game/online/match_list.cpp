// Mirrors the player's matches into the profile, and announces what happens to them.
#include "game/online/match_list.h"

#include "backend/client/names.h"
#include "base/text.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/menus/async_match_list.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/requests.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

using backend::MatchEntry;

constexpr float kTimeReadDelay = 5;  // Seconds that the server gets to stamp a move.
constexpr int kTimeRereads = 2;
constexpr char kDepositsPaid[] = "depositsPaid";
constexpr char kVerdictsTaken[] = "verdictsTaken";

std::vector<std::string> PaidDeposits() { return ProfileSaveFile().Load<std::vector<std::string>>(kDepositsPaid); }

// Drops the note once the match is off the list or its state is no longer kChallenged, so that it
// does not count for a later challenge from the same opponent. Saves only when something was
// erased.
void ForgetAnsweredDeposits() {
  std::vector<std::string> paid = PaidDeposits();
  const auto answered = [](const std::string& enemy) {
    const std::optional<MatchEntry> entry = ListedMatch(enemy);
    return !entry || entry->state != MatchEntry::kChallenged;
  };
  if (std::erase_if(paid, answered) > 0) ProfileSaveFile().Save(kDepositsPaid, paid);
}

std::vector<std::string> TakenVerdicts() { return ProfileSaveFile().Load<std::vector<std::string>>(kVerdictsTaken); }

// Once the list shows the match undecided or not at all, a new one may come to the same state.
void ForgetGoneVerdicts() {
  std::vector<std::string> taken = TakenVerdicts();
  const auto gone = [](const std::string& enemy) {
    const std::optional<MatchEntry> entry = ListedMatch(enemy);
    return !entry || !IsDecided(entry->state);
  };
  if (std::erase_if(taken, gone) > 0) ProfileSaveFile().Save(kVerdictsTaken, taken);
}

std::optional<size_t> IndexIn(const std::vector<std::string>& list, const std::string& item) {
  const auto found = std::ranges::find(list, item);
  return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

std::optional<size_t> MatchIndex(const std::string& enemy) {
  return IndexIn(BigManager::singleton->matchesAllName, enemy);
}

// The opponent writes these too.
std::optional<MatchEntry> CheckedEntry(const std::string& enemy, const std::string& text) {
  const std::optional<MatchEntry> entry = MatchEntry::Parse(text);
  if (!entry || !backend::IsValidUserId(enemy)) return std::nullopt;
  if (Service<Assets>().Find<const Level>(LevelAddress(entry->map))) return entry;
  LogWarning("Skipped a match on the unknown course {}", entry->map);
  return std::nullopt;
}

// Pushes to all four lists, which keeps them aligned, and does not look for the opponent first:
// AsyncMatchList empties the lists beforehand, and SingleAsyncMatch calls this only when
// MatchIndex finds nothing.
void ListMatch(const std::string& me, const std::string& enemy, const std::string& text) {
  BigManager& profile = *BigManager::singleton;
  profile.matchesAllName.push_back(enemy);
  profile.matchesAllValue.push_back(text);
  profile.matchesAllTime.push_back(kNoMatchTime);
  profile.matchesAllMatchName.push_back(backend::MatchName(me, enemy));
}

// Where the match's time is kept; null once the match has gone.
std::string* TimeOf(const std::string& matchName) {
  // The pointer leads into a vector and may dangle once the list grows or shrinks, so callers
  // fetch it after each wait instead of holding it across one.
  BigManager& profile = *BigManager::singleton;
  const auto index = IndexIn(profile.matchesAllMatchName, matchName);
  return index ? &profile.matchesAllTime[*index] : nullptr;
}

// Empty when the match has no time, and nothing when the read fails.
RoutineOf<std::optional<std::string>> ReadTime(std::string matchName) {
  // The timestamp's path needs the course, which comes from the listed entry. A match that is not
  // listed, or whose text does not parse, gives an empty string without a request.
  const auto index = IndexIn(BigManager::singleton->matchesAllMatchName, matchName);
  const auto entry = index ? MatchEntry::Parse(BigManager::singleton->matchesAllValue[*index]) : std::nullopt;
  if (!entry) co_return std::string();
  const auto read = co_await Service<backend::Client>().Get(paths::MatchTimestamp(matchName, entry->map));
  if (Failed(read)) co_return std::nullopt;
  co_return read.Result().Text();
}

void AnnounceMove(const std::string& enemy, int state) {
  // States up to kWaiting ask nothing of the player, so they pass in silence.
  if (state <= MatchEntry::kWaiting) return;
  const char* news = state == MatchEntry::kChallenged ? " challenged you!" : " finished the round";
  feedback::Banner(ToUpper(FriendName(enemy)) + news);
}

// The match file marks an end that has not been announced yet.
void AnnounceEnd(const std::string& enemy, int state) {
  LogInfo("Found Abandoned Match");
  const GhostFile file(ghost_path::Match(enemy));
  if (!file.Exists()) return;
  // Deleted before the banner: a later sort that meets the same entry stops at the missing file,
  // so the end is announced once.
  file.Delete();
  const std::string name = ToUpper(FriendName(enemy));
  if (state == MatchEntry::kDeclined) feedback::Banner(fmt::format("<i>{}</i> denied match", name));
  if (state == MatchEntry::kSurrendered) feedback::Banner(fmt::format("<i>{}</i> surrendered", name));
}

// The entry still says that it is the player's turn, but that turn is played and on its way.
bool IsBeingAnswered(const std::string& enemy, int state) {
  // A turn carries the state that it will bring about, one above the entry it answers: a queued
  // turn with state 4 fits an entry with state 3.
  return std::ranges::any_of(BigManager::singleton->QueuedTurns(),
                             [&](const TurnUpload& turn) { return turn.enemy == enemy && turn.state - 1 == state; });
}

}  // namespace

std::optional<MatchEntry> ListedMatch(const std::string& enemy) {
  const auto index = MatchIndex(enemy);
  return index ? MatchEntry::Parse(BigManager::singleton->matchesAllValue[*index]) : std::nullopt;
}

bool HasBeenGivenUp(const std::string& enemy) {
  const std::optional<MatchEntry> entry = ListedMatch(enemy);
  return entry && entry->state < MatchEntry::kWaiting;
}

void UnlistMatch(const std::string& enemy) {
  const auto index = MatchIndex(enemy);
  if (!index) return;
  BigManager& profile = *BigManager::singleton;
  // One index serves all four lists; erasing from only some would pair later opponents with
  // another match's entry and time.
  for (auto* list :
       {&profile.matchesAllName, &profile.matchesAllValue, &profile.matchesAllTime, &profile.matchesAllMatchName}) {
    list->erase(list->begin() + *index);
  }
}

bool IsDepositPaid(const std::string& enemy) { return IndexIn(PaidDeposits(), enemy).has_value(); }

void NoteDepositPaid(const std::string& enemy) {
  std::vector<std::string> paid = PaidDeposits();
  paid.push_back(enemy);
  ProfileSaveFile().Save(kDepositsPaid, paid);
}

void NoteVerdictTaken(const std::string& enemy) {
  std::vector<std::string> taken = TakenVerdicts();
  if (IndexIn(taken, enemy)) return;
  taken.push_back(enemy);
  ProfileSaveFile().Save(kVerdictsTaken, taken);
}

bool IsVerdictTaken(const std::string& enemy) { return IndexIn(TakenVerdicts(), enemy).has_value(); }

std::string FriendName(const std::string& uid) {
  const auto index = IndexIn(BigManager::singleton->friendsList, uid);
  return index ? BigManager::singleton->friendsListNames[*index] : uid;
}

void BackendManager::ListenToMatches() {
  const auto download = std::bind_front(&BackendManager::DownloadAsyncMatchList, this);
  const auto remove = std::bind_front(&BackendManager::DeleteLocalMatch, this);
  accountListeners.push_back(DBreference.Listen(paths::Matches(UserId()), {download, download, remove}));
}

void BackendManager::ForgetMatches() {
  // With matchListDownloaded false again, the event that brings on the first download raises no
  // banner, and the saved notes are left alone until a list has been read.
  matchListBlock = matchListDownloaded = false;
  maxRedownloadTests = 0;
  blockedMatchEvents.clear();
  turnsOnTheirWay.clear();
  finishingMatches.clear();
}

void BackendManager::ReloadMatchList() {
  matchListDownload.Stop();
  matchListDownload = StartForAccount(AsyncMatchList());
}

void BackendManager::DownloadAsyncMatchList(const backend::ChildEvent& event) {
  if (event.error || !BigManager::singleton) return;
  const std::string enemy = event.snapshot.Key(), value = event.snapshot.Text();
  if (matchListBlock) {
    // Only the latest value per opponent is kept: three changes within the block come out as one
    // when BlockTriggerMatches goes through the map.
    blockedMatchEvents[enemy] = value;
    return;
  }
  // A value held during an earlier block may still be waiting for the download to end; this newer
  // one replaces it.
  blockedMatchEvents.erase(enemy);
  LogInfo("Start Downloading Matches");
  StartForAccount(BlockTriggerMatches());
  if (!BigManager::singleton->matchesAllName.empty()) return SingleAsyncMatch(enemy, value);

  // What the listener finds at the sign-in is no news.
  if (const auto entry = CheckedEntry(enemy, value); entry && matchListDownloaded) AnnounceMove(enemy, entry->state);
  ReloadMatchList();
}

Routine BackendManager::BlockTriggerMatches() {
  matchListBlock = true;
  co_await Wait(kListBlockTime);
  matchListBlock = false;

  // Held values are compared with the list only when the download is over; against a list that is
  // still empty every one would look new.
  co_await WaitUntil([this] { return matchListDownload.IsCompleted() && BigManager::singleton; });
  // The exchange empties the member before the loop, so another of these routines that is waiting
  // too finds nothing to repeat. Only values whose parsed entry differs from the listed one are
  // passed on.
  for (const auto& [enemy, value] : std::exchange(blockedMatchEvents, {})) {
    if (ListedMatch(enemy) != MatchEntry::Parse(value)) SingleAsyncMatch(enemy, value);
  }
}

Routine BackendManager::AsyncMatchList() {
  co_await WaitUntil([this] { return friendsListUpdated; });
  LogInfo("Downloading Matches");
  const auto read = co_await DBreference.Get(paths::Matches(UserId()));
  // A failed read leaves the old lists as they were.
  if (Failed(read) || !BigManager::singleton) co_return;

  BigManager& profile = *BigManager::singleton;
  profile.matchesAllName = profile.matchesAllValue = profile.matchesAllTime = profile.matchesAllMatchName = {};
  for (const backend::Snapshot& child : read.Result().Children()) {
    if (CheckedEntry(child.Key(), child.Text())) ListMatch(UserId(), child.Key(), child.Text());
  }
  matchListDownloaded = true;
  // The names are passed by value, because the list may gain or lose matches during the reads.
  co_await AsyncMatchesTime(profile.matchesAllName);
}

Routine BackendManager::AsyncMatchesTime(std::vector<std::string> matchesEnemy) {
  LogInfo("Downloading Times");
  for (const std::string& enemy : matchesEnemy) {
    const std::string matchName = backend::MatchName(UserId(), enemy);
    const std::optional<std::string> time = co_await ReadTime(matchName);
    if (!BigManager::singleton) co_return;
    // The match is looked up again by name, as its index may have shifted during the read. A
    // failed or empty read keeps what was stored.
    if (std::string* stored = TimeOf(matchName); stored && time && !time->empty()) *stored = *time;
  }
  LogInfo("Finished Downloading Times");
  SortAsyncMatches();
}

void BackendManager::SingleAsyncMatch(const std::string& enemy, const std::string& value) {
  const std::optional<MatchEntry> entry = CheckedEntry(enemy, value);
  if (!entry) return;
  LogInfo("Download Single Match");
  if (const auto index = MatchIndex(enemy)) {
    LogInfo("Match already exists {}", value);
    BigManager::singleton->matchesAllValue[*index] = value;
  } else {
    LogInfo("New Match Found! {}", value);
    ListMatch(UserId(), enemy, value);
  }
  AnnounceMove(enemy, entry->state);
  SortAsyncMatches();  // So that the badges and the list agree with the banner.
  StartForAccount(SingleAsyncMatchTime(backend::MatchName(UserId(), enemy)));
}

Routine BackendManager::SingleAsyncMatchTime(std::string matchN) {
  // Suppose "100" is stored and the server is slow to stamp the move, so that reads after about 5,
  // 10 and 15 seconds all give "100". The count goes from 0 to 1 to 2; at the third read 2 < 2 is
  // false, which resets the count to 0 and ends the loop. A changed time ends it at once.
  for (bool again = true; again;) {
    LogInfo("Downloading Single Time of: {}", matchN);
    co_await Wait(kTimeReadDelay);
    if (!BigManager::singleton) co_return;
    const std::optional<std::string> time = co_await ReadTime(matchN);
    if (!BigManager::singleton) co_return;
    std::string* stored = TimeOf(matchN);
    if (!stored) break;

    const bool unchanged = time == *stored;
    if (unchanged) LogInfo("Time not yet updated");
    again = unchanged && maxRedownloadTests < kTimeRereads;
    if (time) maxRedownloadTests = again ? maxRedownloadTests + 1 : 0;
    // Text replaces the stored time, an empty one leaves it, and a failed read puts kNoMatchTime
    // there. A failed read also ends the loop, as an empty optional never equals the stored text.
    if (time != "") *stored = time.value_or(kNoMatchTime);
  }
  SortAsyncMatches();
}

void BackendManager::SortAsyncMatches() {
  if (!BigManager::singleton) return;
  BigManager& profile = *BigManager::singleton;
  // The three groups are views of the raw lists, rebuilt from nothing on each call, so a change to
  // the raw lists shows in them only after another call.
  profile.matchesWaiting = profile.matchesYourTurn = profile.matchesNew = {};
  for (size_t i = 0; i < profile.matchesAllName.size(); ++i) {
    const std::string& enemy = profile.matchesAllName[i];
    const std::optional<MatchEntry> entry = MatchEntry::Parse(profile.matchesAllValue[i]);
    if (!entry) continue;
    if (entry->state < MatchEntry::kWaiting) {
      AnnounceEnd(enemy, entry->state);
      continue;
    }
    if (IsDecided(entry->state) && IsVerdictTaken(enemy)) {
      // Sorting may run many times while the entry is still on the account; the insert succeeds
      // only the first time, so the deletion is requested once until ForgetMatches clears the set.
      if (finishingMatches.insert(enemy).second) DeleteAsyncData(enemy);
      continue;
    }
    const int state = IsBeingAnswered(enemy, entry->state) ? MatchEntry::kWaiting : entry->state;
    // A decided match whose verdict is not yet taken falls through to matchesYourTurn, so its last
    // replay can still be watched.
    auto& group = state == MatchEntry::kWaiting      ? profile.matchesWaiting
                  : state == MatchEntry::kChallenged ? profile.matchesNew
                                                     : profile.matchesYourTurn;
    group.push_back({.enemy = enemy,
                     .enemyUsername = FriendName(enemy),
                     .state = state,
                     .map = entry->map,
                     .timeInteracted = profile.matchesAllTime[i],
                     .matchName = profile.matchesAllMatchName[i]});
  }
  if (matchListDownloaded) {
    // Before the list has been read, matches could look gone that are not, and the notes that keep
    // a deposit or verdict from counting twice would be lost.
    ForgetAnsweredDeposits();
    ForgetGoneVerdicts();
  }
  if (AsyncMatchMatches* list = AsyncMatchMatches::Shown()) list->ReloadMatches();
}

void BackendManager::DeleteLocalMatch(const backend::ChildEvent& event) {
  const std::string enemy = event.snapshot.Key();
  // Otherwise BlockTriggerMatches could list the match again after the block.
  blockedMatchEvents.erase(enemy);
  // Read before UnlistMatch, since the banner depends on the last listed state. An opponent who is
  // not listed gives no banner.
  const std::optional<MatchEntry> entry = BigManager::singleton ? ListedMatch(enemy) : std::nullopt;
  if (!entry) return;
  feedback::Banner(entry->state == MatchEntry::kWaiting ? ToUpper(FriendName(enemy)) + " finished match"
                                                        : "Match finished!");
  UnlistMatch(enemy);
  SortAsyncMatches();
}

}  // namespace pg
