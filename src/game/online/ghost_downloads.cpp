/*
 * Fetches an opponent's recorded runs, name and skin before or during a match. DownloadData,
 * DownloadQuickPlay and DownloadQuickPlayBackup each start the name lookup beside the ghost files,
 * and success is reported through BigManager::ghostDownloaded once both are there. The three share
 * FetchGhost, which decides whether a file is usable. On a failed file the flag is left alone and
 * a popup opens instead.
 */
#include <numeric>

#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/match_rules.h"
#include "game/profile/big_manager.h"
#include "game/shell/deployment_settings.h"
#include "game/shell/screen_manager.h"

namespace pg {

// Joins the two halves of a download. The files have arrived when this is called, but the name
// comes from a separate routine, so it waits for the flag that DownloadEnemyUsername raises.
Routine BackendManager::FinishDownload() {
  co_await WaitUntil([] { return BigManager::singleton->usernameDownloaded; });
  LogInfo("Username check done");
  BigManager::singleton->ghostDownloaded = true;
}

// Gives true only if the file arrived and holds a run for each of the holes. One that lacks a run
// is deleted again, so it isn't left at the target for a match to pick up. With no holes given,
// arrival alone is enough.
RoutineOf<bool> BackendManager::FetchGhost(std::string source, std::string target, std::vector<int> holes) {
  const auto download = co_await storageRef.GetFile(source, Service<SaveStore>().FullPath(target));
  if (!Failed(download)) {
    const GhostFile file(target);
    const SaveDocument ghost = file.Read();
    if (std::ranges::all_of(holes, [&](int hole) { return HasRun(ghost, hole); })) co_return true;
    LogWarning("The ghost {} cannot be played", source);
    file.Delete();
  }
  LogTry("Download Failed");
  co_return false;
}

Routine BackendManager::DownloadEnemyUsername(std::string UserID) {
  BigManager::singleton->usernameDownloaded = false;
  LogInfo("Enemy Username: {}", UserID);
  LogInfo("WhyNoWork?: users/{}/username", UserID);
  const std::optional<std::string> name = co_await ReadUsername(UserID);
  if (name) LogInfo("{}", *name);
  if (BigManager* profile = BigManager::singleton) {
    // A failed read still ends in a name, the fallback, and raises the flag. Otherwise
    // FinishDownload would wait forever for a player whose name can't be read.
    profile->currentEnemyUsername = name.value_or(Service<DeploymentSettings>().fallbackName);
    profile->usernameDownloaded = true;
  }
}

void BackendManager::DownloadData(const std::string& map, const std::string& mode, const std::string& username) {
  BigManager::singleton->ghostDownloaded = false;
  ghostDownload.Stop();  // That of a match which was left would report for this one.
  ghostDownload = StartForAccount(Download(map, mode, username));
  ghostCourse = map;
}

// The download begins in the menu or in its course, and the next scene is that course.
void BackendManager::EndGhostDownloadOfLeftCourse() {
  // Empty means that no download is being followed, so calls after the first one outside the
  // course do nothing.
  if (ghostCourse.empty() || Service<Scenes>().ActiveName() == ghostCourse) return;
  ghostDownload.Stop();
  ScreenManager::CancelPopupErrorDownloadingGhost();
  ghostCourse.clear();
}

Routine BackendManager::Download(std::string map, std::string mode, std::string username) {
  StartForAccount(DownloadEnemyUsername(username));
  std::vector<int> holes(kHolesPerCourse);
  // A full course asks for holes 0 to kHolesPerCourse - 1, unlike quick play, which asks only for
  // the selected ones.
  std::iota(holes.begin(), holes.end(), 0);
  const bool fetched =
      co_await FetchGhost(paths::HighscoreGhostFile(map, mode, username), ghost_path::Extern(map), holes);
  if (!fetched) {
    if (ScreenManager::singleton) ScreenManager::singleton->OpenPopupErrorDownloadingGhost();
    co_return;
  }
  LogInfo("Download Success");
  co_await FinishDownload();
}

Routine BackendManager::DownloadQuickPlay(std::string map, std::string mode, std::string username,
                                          std::vector<int> selection) {
  StartForAccount(DownloadEnemyUsername(username));
  // One file per hole, fetched in turn, and the first failure ends it. With a selection of 2, 5
  // and 7 where 5 fails, the file of 2 stays on disk, 7 is never requested and ghostDownloaded
  // isn't set.
  for (const int hole : selection) {
    const std::vector<int> only{hole};
    const bool fetched =
        co_await FetchGhost(paths::HoleGhostFile(mode, map, username, hole), ghost_path::Extern(map, hole), only);
    if (!fetched) {
      co_return ScreenManager::singleton->OpenPopupErrorConnectionFailed();
    }
    LogInfo("Downloaded Course {}", hole);
  }
  LogInfo("Download Success");
  co_await FinishDownload();
}

Routine BackendManager::DownloadQuickPlayBackup(std::string map, std::string mode, std::string username,
                                                std::vector<int> selection) {
  StartForAccount(DownloadEnemyUsername(username));
  LogInfo("DownloadPath: GhostsQuickPlayBackup{}{}{}", mode, map, username);
  // The backup is a single file for the course. It is copied to the per-hole paths that
  // DownloadQuickPlay fills, so both ways leave the same layout behind.
  const GhostFile file(ghost_path::Extern(map));
  const bool fetched = co_await FetchGhost(paths::BackupGhostFile(mode, map, username), file.Path(), selection);
  if (fetched) LogInfo("Downloaded Backup ");
  const auto copy = [&](int hole) { return file.CopyTo(ghost_path::Extern(map, hole)); };
  if (!fetched || !std::ranges::all_of(selection, copy)) {
    co_return ScreenManager::singleton->OpenPopupErrorConnectionFailed();
  }
  // Only after the last copy, since each one reads from this file.
  file.Delete();
  co_await FinishDownload();
  LogInfo("Download Success");
}

void BackendManager::DownloadSkinEnemyData() {
  if (!DBreference.IsReachable()) return;
  LogInfo("Enemy entered");
  BigManager& profile = *BigManager::singleton;
  // Reset before the read, so that the previous opponent's outfit isn't worn by this one if the
  // read fails.
  profile.currentEnemySkin = kDefaultSkin;
  profile.currentEnemyHat.clear();
  StartForAccount(DownloadSkinEnemy(profile.currentEnemy));
}

Routine BackendManager::DownloadSkinEnemy(std::string username) {
  const auto read = co_await DBreference.Get(paths::Skins(username));
  // The manager is looked up again because it may have gone while the read was under way.
  if (Failed(read) || !BigManager::singleton) co_return;
  ReadWorn(read.Result(), BigManager::singleton->currentEnemySkin, BigManager::singleton->currentEnemyHat);
}

}  // namespace pg
