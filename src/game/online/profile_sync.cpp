#include "backend/client/names.h"
#include "engine/core/assets.h"
#include "engine/core/platform.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/requests.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/account_backlog.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/big_manager.h"
#include "game/profile/local_folders.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr char kRestoreFailed[] = "Could not restore everything";
constexpr float kBacklogRetrySeconds = 30;

bool ProfileBelongsToAnother(const std::string& uid) {
  return ProfileSaveFile().Load(save_key::kProfileOwner, uid) != uid;
}

std::vector<std::string> AllBalances() {
  return {std::begin(account_field::kBalances), std::end(account_field::kBalances)};
}

void DeleteKeys(std::initializer_list<const char*> keys) {
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    for (const char* key : keys) saved.Delete(key);
  });
}

// The queue goes too, as its copies lie in the same folder.
void DeleteCourseBests(BigManager& profile) {
  Service<SaveStore>().DeleteFolder(folder::kOwnMaps);
  Service<SaveStore>().CreateFolder(folder::kCourseBestUploads);
  profile.missingUpload.clear();
  DeleteKeys({save_key::kUploadQueue});
}

std::vector<std::string> CourseMaps() {
  std::vector<std::string> maps;
  if (!ScreenManager::singleton) return maps;
  for (const LevelPtr& level : ScreenManager::singleton->levels) maps.push_back(level->MapName());
  return maps;
}

void ResetCampaignScores(const std::vector<LevelCampaignPtr>& levels) {
  for (const LevelCampaignPtr& level : levels) level->currentHighscore = level->currentRank = 0;
}

std::vector<std::string> Unlocks(const backend::Snapshot& node, const char* alwaysUnlocked) {
  std::vector<std::string> keys;
  for (const backend::Snapshot& child : node.Children()) {
    if (backend::IsValidIdentifier(child.Key())) keys.push_back(child.Key());
  }
  if (!std::ranges::count(keys, alwaysUnlocked)) keys.push_back(alwaysUnlocked);
  return keys;
}

// What the account has of a list, and what this device has kept for it meanwhile.
std::vector<std::string> Merged(const backend::Snapshot& node, const char* alwaysUnlocked,
                                std::string (*field)(const std::string&), const std::vector<std::string>& local) {
  std::vector<std::string> keys = Unlocks(node, alwaysUnlocked);
  const std::vector<std::string> backlog = account_backlog::Fields();
  for (const std::string& key : local) {
    if (!std::ranges::count(keys, key) && std::ranges::count(backlog, field(key))) keys.push_back(key);
  }
  return keys;
}

void RestoreRecord(const backend::Snapshot& record, BigManager& profile) {
  for (const char* balance : account_field::kBalances) {
    if (const std::optional<std::int64_t> value = record.Child(balance).Int64()) {
      profile.TakeAccountBalance(balance, *value);
    }
  }
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    saved.Delete(save_key::kRestorePending);
    saved.Delete(save_key::kBalancesUnheard);
    profile.unlockedCampaignLevels = Merged(record.Child("unlockedCampaignLevels"), kFirstCampaignLevel,
                                            account_field::UnlockedCampaignLevel, profile.unlockedCampaignLevels);
    saved.Save(save_key::kUnlockedCampaignLevels, profile.unlockedCampaignLevels);
    if (record.HasChild("unlockedSkins")) {
      profile.unlockedSkins =
          Merged(record.Child("unlockedSkins"), kDefaultSkin, account_field::UnlockedSkin, profile.unlockedSkins);
      saved.Save(save_key::kUnlockedSkins, profile.unlockedSkins);
    }
  });
}

constexpr std::pair<SkinType, const char*> kWornItems[] = {{SkinType::Ball, save_key::kSkin},
                                                           {SkinType::Hat, save_key::kHat}};

}  // namespace

void BackendManager::LoginDownloadData() {
  feedback::OpenLoading();
  ProfileSaveFile().Edit([](SaveDocument& saved) {
    saved.Save(save_key::kRestorePending, true);
    saved.Save(save_key::kBalancesUnheard, AllBalances());
  });
  // The profile is this account's by now, so what it holds of course bests, sent or not, is kept and compared.
  for (const std::string& map : CourseMaps()) StartForAccount(RestoreCourseBest(map));
  restoring = StartForAccount(LoginDownloadOther(true));
}

void BackendManager::ResumeRestore(bool atStart) {
  if (!restoring.IsCompleted() || !ProfileSaveFile().Has(save_key::kRestorePending) ||
      ProfileBelongsToAnother(UserId()) || !Service<Platform>().isNetworkReachable()) {
    return;
  }
  for (const std::string& map : CourseMaps()) StartForAccount(RestoreCourseBest(map));
  restoring = StartForAccount(LoginDownloadOther(atStart));
}

// All modes share the course's one file, so they take turns, "Total" first, and the first that has a best wins.
Routine BackendManager::RestoreCourseBest(std::string map) {
  for (int mode = 0; mode < std::ssize(MemberNames(gameMode{})); ++mode) {
    const bool absent = co_await LoginRedownload(map, static_cast<gameMode>(mode));
    if (!absent) break;
  }
}

RoutineOf<bool> BackendManager::LoginRedownload(std::string map, gameMode mode) {
  const GhostFile accounts(ghost_path::AccountBest(map));
  const auto file = Service<SaveStore>().FullPath(accounts.Path());
  const auto download = co_await storageRef.GetFile(paths::HighscoreGhostFile(map, MemberName(mode), UserId()), file);
  if (download.Succeeded()) {
    LogInfo("Download Success");
    // A best that this device has yet to send may be the better one.
    const SaveDocument best = accounts.Read();
    if (!best.values.empty()) {
      GhostFile(ghost_path::Own(map)).Edit([&](SaveDocument& own) { AdoptBetterRecords(own, best); });
    }
    accounts.Delete();
    co_return false;
  }
  // A course without a best is no fault, and each retry of the restore asks again.
  if (IsOutage(download.Fault())) NoteOutcome(&download.Fault());
  LogTry("Download Failed, THIS IS A PROBLEM, or simply no MapRecord yet");
  const bool absent = download.Fault().code == backend::ErrorCode::notFound;
  if (!absent) feedback::Banner(kRestoreFailed);
  co_return absent;
}

Routine BackendManager::LoginDownloadOther(bool restartMenu) {
  const WaitUntil sent([this] { return backlogSending.IsCompleted(); });
  co_await sent;
  // The record must not bring back values older than this device's.
  const bool caughtUp = co_await SendBacklog();
  bool restored = false;
  if (caughtUp) {
    const auto record = co_await DBreference.Get(paths::User(UserId()));
    restored = !Failed(record);
    if (restored) {
      // Not under a campaign level that is being played; the scores of another account went with its progress.
      if (restartMenu) ResetCampaignScores(co_await Service<Assets>().LoadAll<LevelCampaign>(kCampaignLabel));
      RestoreRecord(record.Result(), *BigManager::singleton);
    }
    // What has changed while the record was on its way.
    [[maybe_unused]] const bool sentSince = co_await SendBacklog();
  }
  // A restore that has failed stays pending, and is tried again when the backend comes back in reach, and now and
  // then besides; what changes meanwhile is kept, and sent.
  if (!restored && !restartMenu) co_return;
  if (!restored) feedback::Banner(kRestoreFailed);
  if (caughtUp) {
    co_await CheckMySkinsTask(restartMenu);
  } else {
    FinishRestore();
  }
}

void BackendManager::CheckMySkins() { StartForAccount(CheckMySkinsTask(true)); }

Routine BackendManager::CheckMySkinsTask(bool restartMenu) {
  const auto skins = co_await DBreference.Get(paths::Skins(UserId()));
  if (Failed(skins)) feedback::Banner(kRestoreFailed);
  // A choice made while the restore waited is newer than the account's.
  const std::vector<std::string> backlog = account_backlog::Fields();
  for (const auto& [type, key] : kWornItems) {
    const backend::Snapshot& worn = skins.Result().Child(MemberName(type));
    if (worn.HasValue() && !std::ranges::count(backlog, account_field::Worn(type))) {
      ProfileSaveFile().Save(key, worn.Text());
    }
  }
  if (DisplayName().empty()) {
    const std::optional<std::string> name = co_await ReadUsername(UserId());
    if (name) Failed(co_await auth.SetDisplayName(*name));
  }
  if (restartMenu) FinishRestore();
}

void BackendManager::FinishRestore() {
  feedback::CloseLoading();
  RestartMainMenu();
}

void BackendManager::RestartMainMenu() {
  // Under an object of this scene the profile goes with it, so no handler ever runs without one.
  if (BigManager::singleton) BigManager::singleton->Owner().SetParent(&NewObject("Outgoing profile"));
  Service<Scenes>().Load(kMenuScene);
}

void BackendManager::ForgetOtherAccountsProgress() {
  BigManager* profile = BigManager::singleton;
  if (!profile || !ProfileBelongsToAnother(UserId())) return;
  using namespace save_key;
  // A remembered sign-in comes without a login: the player has gone back to a backend used before.
  ProfileSaveFile().Save(kRestorePending, true);
  DeleteKeys({kCoins, kDiamonds, kXp, kRewardedLevel, kSkin, kHat, kUnlockedSkins, kNewSkins, kUnlockedCampaignLevels,
              kLastMatches, kRank, kWins, kMessages, kTurnQueue, kTurnQueueNumbers, kTurnQueueMaps, kTurnQueueStates,
              kAccountBacklog, kAccountChanges});
  ProfileSaveFile().Save(kBalancesUnheard, AllBalances());
  profile->coins = profile->diamonds = profile->currentXP = 0;
  profile->CalculateLevelXP();
  profile->unlockedSkins = {kDefaultSkin};
  profile->unlockedCampaignLevels = {kFirstCampaignLevel};
  profile->missingUploadAsync = profile->missingUploadAsyncMap = {};
  profile->missingUploadAsyncValue = profile->missingUploadAsyncState = {};
  ResetCampaignScores(Service<Assets>().FindAll<LevelCampaign>(kCampaignLabel));
  DeleteCourseBests(*profile);
  Service<SaveStore>().DeleteFolder(folder::kOwnMatches);
  Service<SaveStore>().CreateFolder(folder::kTurnUploads);
}

void BackendManager::AdoptProfile() { ProfileSaveFile().Save(save_key::kProfileOwner, UserId()); }

// What was earned before the first sign-in has never been mirrored. It is owed in one save, all of it or none.
void BackendManager::GiveProfileToNewAccount() {
  const ProfileChange change;
  // The menu still shows the look and the level of the account before.
  if (ProfileBelongsToAnother(UserId())) RestartMainMenu();
  AdoptProfile();
  DeleteKeys({save_key::kRestorePending, save_key::kBalancesUnheard});

  const BigManager& profile = *BigManager::singleton;
  std::vector<std::string> fields{account_field::kCoins, account_field::kDiamonds, account_field::kXp};
  for (const std::string& item : profile.unlockedSkins) fields.push_back(account_field::UnlockedSkin(item));
  for (const std::string& level : profile.unlockedCampaignLevels) {
    fields.push_back(account_field::UnlockedCampaignLevel(level));
  }
  for (const auto& [type, key] : kWornItems) {
    if (ProfileSaveFile().Has(key)) fields.push_back(account_field::Worn(type));
  }
  for (const std::string& field : fields) account_backlog::Add(field);
  CatchUpAccount();
}

void BackendManager::UploadSkinData(SkinType type, const std::string& /*skinName*/) {
  // The wardrobe has saved the selection, which is what goes up.
  if (account_backlog::Add(account_field::Worn(type))) CatchUpAccount();
}

void BackendManager::CatchUpAccount() {
  // The account hears only of what is on the disk, so that a kill cannot leave it ahead of the device.
  SaveStore& store = Service<SaveStore>();
  if (store.HoldsProfileWrites()) return store.AfterProfileWrite([this] { CatchUpAccount(); });
  // A restore sends the backlog before it reads the record.
  if (!User || !backlogSending.IsCompleted() || !restoring.IsCompleted() || !Service<Platform>().isNetworkReachable()) {
    return;
  }
  const SaveFile saved = ProfileSaveFile();
  const bool due = saved.Has(save_key::kAccountBacklog) || saved.Has(save_key::kAccountChanges) || balancesToRead;
  if (!due || saved.Load<std::string>(save_key::kProfileOwner) != UserId()) {
    return;
  }
  backlogSending = StartForAccount(CatchUp());
}

Routine BackendManager::CatchUp() { [[maybe_unused]] const bool caughtUp = co_await SendBacklog(); }

RoutineOf<bool> BackendManager::SendBacklog() {
  const std::string uid = UserId();
  for (;;) {
    const std::vector<std::string> fields = account_backlog::Fields();
    if (fields.empty()) {
      // A server of before may turn changes into fields.
      const bool changesArrived = co_await SendChanges();
      if (!changesArrived || account_backlog::Fields().empty()) co_return changesArrived;
      continue;
    }
    if (!BigManager::singleton) co_return false;

    // All at once: they arrive in order, so the account never goes back to an older value.
    std::vector<std::pair<std::string, AccountWrite>> sent;
    std::vector<backend::Task<>> writes;
    for (const std::string& field : fields) {
      std::optional<AccountWrite> write = account_backlog::WriteFor(field, uid, *BigManager::singleton);
      if (!write) {
        account_backlog::Remove(field);
        continue;
      }
      writes.push_back(DBreference.Set(write->path, write->value));
      sent.emplace_back(field, std::move(*write));
    }

    bool allArrived = true;
    for (size_t i = 0; i < writes.size(); ++i) {
      const backend::Task<> write = writes[i];
      co_await write;
      const std::string& field = sent[i].first;
      if (Failed(write) && !IsRefusedForGood(write.Fault())) {
        allArrived = false;
        continue;
      }
      // A value that has changed on its way goes up again in the next round.
      const BigManager* profile = BigManager::singleton;
      const auto now = profile ? account_backlog::WriteFor(field, uid, *profile) : std::nullopt;
      if (write.IsFaulted() || (now && now->value == sent[i].second.value)) account_backlog::Remove(field);
    }
    if (!allArrived) co_return false;
  }
}

void BackendManager::TendBacklog() {
  const bool reachable = Service<Platform>().isNetworkReachable();
  const bool cameBack = reachable && !wasReachable;
  wasReachable = reachable;
  sinceBacklogTry += Service<Time>().unscaledDelta;
  if (!cameBack && sinceBacklogTry < kBacklogRetrySeconds) return;
  sinceBacklogTry = 0;
  if (User && balanceListenerEnded) ListenToBalances();
  if (User) ResumeRestore(false);
  CatchUpAccount();
}

}  // namespace pg
