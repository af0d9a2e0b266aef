/*
 * Brings the profile back from the save file and offers helpers for sound, skins, match results
 * and time texts. OnCreate claims the singleton and reads the first values; OnStart then sets up
 * the folders and restores upload queues, grants and match results. SaveStatistic and SaveRanking
 * write their values as soon as they are called. LoadSkin hands the loading to a routine, which
 * dresses the menu ball when the model has arrived.
 */
#include "game/profile/big_manager.h"

#include "base/log.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/economy_ui/screen_skins.h"
#include "game/play/courses/start_buttons.h"
#include "game/profile/account_backlog.h"
#include "game/profile/local_folders.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr size_t kMatchesRemembered = 10;

// Parents stand before what lies in them, such as "Content" before "Content/Packs"; folders that
// exist are left alone.
void CreateLocalFolders() {
  SaveStore& store = Service<SaveStore>();
  for (const char* path : {"Own", folder::kOwnMaps, folder::kOwnMatches, folder::kTurnUploads, "Extern",
                           folder::kOpponentMaps, "Content", "Content/Packs", folder::kPackImages}) {
    if (!store.FolderExists(path) && store.CreateFolder(path)) LogInfo("Created Local Directory: {}", path);
  }
}

}  // namespace

void BigManager::OnCreate() {
  if (!singleton.Claim(*this)) return;
  // Drawn ahead of RestoreEconomy, as AddChange gathers changes only under a run that is not
  // empty.
  changeRun = account_backlog::NewRun();
  Owner().KeepAcrossScenes();
  const SaveDocument saved = ProfileSaveFile().Read();

  settingMusic = saved.Load(save_key::kMusic, true);
  settingSoundEffects = saved.Load(save_key::kSoundEffects, true);
  ApplySoundSettings();

  RestoreEconomy();
  if (const auto skin = saved.Find<std::string>(save_key::kSkin)) LoadSkin(SkinType::Ball, *skin);
  if (const auto hat = saved.Find<std::string>(save_key::kHat)) LoadSkin(SkinType::Hat, *hat);
  freeGameAvailable = saved.Load(save_key::kFreeGameAvailable, freeGameAvailable);
  // A saved number that matches no member falls back to `enemyType::random`.
  currentEnemyType = MemberByNumber<enemyType>(saved.Load(save_key::kEnemyType, 0)).value_or(enemyType::random);
  RestoreChests();

  winRankTotal = saved.Load(save_key::kRank, 0);
  winCoinsTotal = saved.Load(save_key::kWins, 0);
  winRankAllTime = saved.Load(save_key::kRankOfAllTime, false);
  seasonEndNotificationSet = saved.Load(save_key::kSeasonEndNotification, false);
}

void BigManager::OnStart() {
  ClearNotifications();
  CreateLocalFolders();
  Service<SaveStore>().DeleteFolder(folder::kLastMatchUploads);
  RestoreUploadQueues();

  const SaveFile profile = ProfileSaveFile();
  newSkins = profile.Load(save_key::kNewSkins, 0);
  RestoreGrants();
  if (!profile.Has(save_key::kLastEnemy)) profile.Save(save_key::kLastEnemy, std::string());
  lastMatches = profile.Load<std::vector<bool>>(save_key::kLastMatches);
}

void BigManager::OnPause(bool paused) {
  if (!paused) ClearNotifications();
}

void BigManager::ApplySoundSettings() const {
  Audio& audio = Service<Audio>();
  audio.MuteAllPlaylists(!settingMusic);
  audio.MuteAllBuses(!settingSoundEffects);
}

void BigManager::LoadSkin(SkinType type, std::string key) {
  const ScreenManager* screens = ScreenManager::singleton;
  if (screens && screens->skinsScreen) StartRoutine(EquipOnMenuBall(type, std::move(key)));
}

// `key` is taken by value, since the routine can outlive the call and a reference could dangle
// across the wait.
Routine BigManager::EquipOnMenuBall(SkinType type, std::string key) {
  const TemplatePtr model = co_await LoadAsset<const Template>(key);
  if (!model) co_return;
  if (type == SkinType::Trail) {
    LogError("Trail not yet Setup");
    co_return;
  }
  (type == SkinType::Hat ? currentHat : currentSkin) = model;

  // The scene may have changed during the load.
  const ScreenManager* screens = ScreenManager::singleton;
  // The model is already stored by now, so only the redressing of the ball is skipped.
  if (!screens || !screens->skinsScreen) co_return;
  if (type == SkinType::Hat) {
    screens->skinsScreen->ChangeHat();
  } else {
    screens->skinsScreen->ChangeSkin();
  }
}

void BigManager::SaveStatistic(bool win) {
  lastMatches.push_back(win);
  // One result comes in per call, so dropping one is enough: the eleventh pushes out the first.
  if (lastMatches.size() > kMatchesRemembered) lastMatches.erase(lastMatches.begin());
  ProfileSaveFile().Save(save_key::kLastMatches, lastMatches);
}

void BigManager::SaveRanking() {
  // One edit for all three, as `winRankAllTime` says how the two totals are to be read.
  ProfileSaveFile().Edit([this](SaveDocument& profile) {
    profile.Save(save_key::kRank, winRankTotal);
    profile.Save(save_key::kWins, winCoinsTotal);
    profile.Save(save_key::kRankOfAllTime, winRankAllTime);
  });
}

void BigManager::StartTutorial() { ScreenManager::singleton->tutorialButton->Get<StartingTutorial>()->StartTutorial(); }

void BigManager::SaveLevelUnlocks() {
  std::vector<SaveRecord> records;
  for (const Rewards& reward : levelRewards) {
    records.push_back({{"coins", std::to_string(reward.coins)},
                       {"diamonds", std::to_string(reward.diamonds)},
                       {"coinBooster", std::to_string(reward.coinBooster)},
                       {"xpBooster", std::to_string(reward.xpBooster)},
                       {"skins", reward.skins},
                       {"skins4Free", reward.skins4Free ? "true" : "false"},
                       {"campaignLevel", reward.campaignLevel}});
  }
  Service<SaveStore>().File("level_unlocks.json").Save("LevelUnlocks", records);
}

// Days are rounded down and the rest is split, so 26 hours, 5 minutes and 30 seconds give "1d 2h
// 5m". Days and hours of zero are left out but minutes are not: 40 seconds give "0m", two full
// days "2d 0m".
std::string BigManager::GetTimeLeftString(DateTime date, bool /*utc*/) {
  const auto left = date - Now();
  if (left.count() <= 0) return "";
  const auto days = std::chrono::floor<std::chrono::days>(left);
  const std::chrono::hh_mm_ss rest(left - days);

  std::string text;
  if (days.count() > 0) text += fmt::format("{}d ", days.count());
  if (rest.hours().count() > 0) text += fmt::format("{}h ", rest.hours().count());
  return text + fmt::format("{}m", rest.minutes().count());
}

// Clamping comes before the rounding, because std::llround has no specified result beyond its
// range. 1700000000 seconds become 1.7e12 milliseconds; a negative stamp gives the start of 1970,
// and one beyond the limit gives the limit.
DateTime BigManager::UnixTimeStampToDateTime(double unixTimeStamp, bool seconds) {
  constexpr double kLatest = 9e12;  // In the 23rd century, where the system clock's range ends.
  const double milliseconds = seconds ? unixTimeStamp * 1000 : unixTimeStamp;
  return FromUnixMilliseconds(std::llround(std::clamp(milliseconds, 0.0, kLatest)));
}

}  // namespace pg
