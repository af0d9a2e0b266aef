#include "base/text.h"
#include "engine/core/save_store.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "game/profile/local_folders.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

// Copies of all maps share a folder and its numbers. Empty when this map has none.
std::string NewestCopy(const char* uploads, const std::string& map) {
  const std::string prefix = map + "-ghost ";
  int newest = -1;
  for (const std::string& name : Service<SaveStore>().FileNames(uploads)) {
    if (name.starts_with(prefix)) newest = std::max(newest, ParseInt(WithoutPrefix(name, prefix)).value_or(-1));
  }
  return newest < 0 ? "" : fmt::format("{}/{}{}", uploads, prefix, newest);
}

// Without a copy the address names no file, and its upload fails like any other.
std::string FileAddress(const std::string& path) {
  return "file://" + (path.empty() ? "" : Service<SaveStore>().FullPath(path).string());
}

// A pool lists only runs that have arrived.
Routine UploadToPool(std::string address, std::string target, std::string poolEntry, int score) {
  backend::Client& client = Service<backend::Client>();
  const auto upload = co_await client.PutFile(target, address);
  LogInfo("{}", upload.IsFaulted() ? "FailedToUpload Last Ghost" : "Last Ghost Uploaded");
  if (!Failed(upload)) client.Set(poolEntry, score);
}

}  // namespace

void BackendManager::UploadData(const std::string& map, const std::string& mode, int score) {
  if (!User || !storageRef.IsReachable()) return BigManager::singleton->UploadFailed(map, mode, score);
  StartForAccount(Upload(map, mode, score));
}

Routine BackendManager::Upload(std::string map, std::string mode, int score) {
  const std::string address = FileAddress(NewestCopy(folder::kCourseBestUploads, map));
  const auto upload = co_await storageRef.PutFile(paths::HighscoreGhostFile(map, mode, UserId()), address);
  if (Failed(upload)) {
    LogInfo("FailedToUpload, starting Reupload routine");
    if (BigManager::singleton) BigManager::singleton->UploadFailed(map, mode, score);
    if (ScreenManager::singleton) ScreenManager::singleton->OpenPopupErrorUpload();
    co_return;
  }
  StartForAccount(UploadLastGhost(map, mode, score, true, address));
  LogInfo("Upload Successfully");
}

Routine BackendManager::UploadLastGhost(std::string map, std::string mode, int score, bool highscore,
                                        std::string path) {
  if (!highscore) path = FileAddress(NewestCopy(folder::kLastMatchUploads, map));
  return UploadToPool(path, paths::LastMatchGhostFile(mode, map, UserId()),
                      paths::LastMatchPoolEntry(mode, map, UserId()), score);
}

Routine BackendManager::UploadQuickPlayCourse(std::string map, std::string mode, int course, int score) {
  return UploadToPool(FileAddress(NewestCopy(folder::kLastMatchUploads, map)),
                      paths::HoleGhostFile(mode, map, UserId(), course),
                      paths::HolePoolEntry(mode, map, UserId(), course), score);
}

void BackendManager::RaceRoyaleUpload(const std::string& map, int startingPos) {
  StartForAccount(RaceRoyaleUploadGhost(map, startingPos));
}

Routine BackendManager::RaceRoyaleUploadGhost(std::string map, int startingPos) {
  return UploadToPool(FileAddress(NewestCopy(folder::kLastMatchUploads, map)),
                      paths::RoyaleGhostFile(map, startingPos, UserId()),
                      paths::RoyalePoolEntry(map, startingPos, UserId()), BigManager::singleton->currentLvl);
}

Routine BackendManager::ReuploadData(int index) {
  BigManager& profile = *BigManager::singleton;
  const std::vector<std::string> words = Split(profile.missingUpload.at(index), ' ');
  const std::string copy = words.size() < 2 ? "" : NewestCopy(folder::kCourseBestUploads, words[0]);
  if (copy.empty()) {
    LogWarning("Dropping the queued upload {:?}, whose file is gone", profile.missingUpload[index]);
    co_return profile.RemoveQueuedCourseBest();
  }

  const std::string &map = words[0], &mode = words[1];
  LogInfo("Uploading File: {}", FileAddress(copy));
  const auto upload = co_await storageRef.PutFile(paths::HighscoreGhostFile(map, mode, UserId()), FileAddress(copy));
  bool sent = !Failed(upload);
  // The board will have missed the record too, and without its entry nobody finds the ghost. The copy may be newer than
  // the queue's entry, so the strokes come from the copy.
  if (const auto strokes = GhostFile(copy).Read().Find<int>(ghost_key::kTotalHits); sent && strokes) {
    sent = co_await WriteScore(paths::ClassicBoard(map, mode), map, *strokes);
  }
  if (!sent) {
    LogInfo("FailedToUpload");
    LogInfo("Connection Error, try Again soon");
    co_return;
  }
  LogInfo("Upload Successfully");
  profile.RemoveQueuedCourseBest();
}

void BackendManager::TestFileTransfer(bool upload) {
  const std::string map(paths::kTrialMap), mode(paths::kTrialMode);
  upload ? UploadData(map, mode, 30) : DownloadData(map, mode, UserId());
}

void BackendManager::TestSetData() { SetHighscoreTotalMap(std::string(paths::kTrialBoardMap), 5, gameMode::Total); }

}  // namespace pg
