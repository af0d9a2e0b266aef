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

// Without a copy the address names no file, and its upload fails like any other.
std::string FileAddress(const std::string& path) {
  return "file://" + (path.empty() ? "" : Service<SaveStore>().FullPath(path).string());
}

// A pool lists only runs that have arrived.
Routine UploadToPool(std::string address, std::string target, std::string poolEntry, int score) {
  backend::Client& client = Service<backend::Client>();
  const auto upload = co_await client.PutFile(target, address);
  if (Failed(upload)) {
    LogTry("FailedToUpload Last Ghost");
    co_return;
  }
  LogInfo("Last Ghost Uploaded");
  client.Set(poolEntry, score);
}

}  // namespace

void BackendManager::UploadData(const std::string& map, const std::string& mode, int /*score*/) {
  // It is queued, and the retry sends it once an account is signed in and in reach.
  if (User && storageRef.IsReachable()) StartForAccount(SendCourseBest(map, mode, true));
}

// The ghost goes first and the board entry after it, so that whoever finds the one finds the other; the entry leaves
// the queue once both have arrived. The copy may be newer than the queue's entry, so the strokes come from the copy.
Routine BackendManager::SendCourseBest(std::string map, std::string mode, bool firstTry) {
  const std::string sending = map + ' ' + mode;
  if (!User || !courseBestsOnTheirWay.insert(sending).second) co_return;
  const std::string copy = ghost_path::NewestCopy(folder::kCourseBestUploads, map);
  const std::optional<int> strokes =
      copy.empty() ? std::nullopt : GhostFile(copy).Read().Find<int>(ghost_key::kTotalHits);
  const std::string board = paths::ClassicBoard(map, mode);
  std::optional<int> onTheBoard;
  bool sent = false;
  if (strokes) {
    const auto standing = co_await DBreference.Get(paths::BoardEntry(board, DisplayName()));
    const bool read = !Failed(standing);
    if (read) onTheBoard = standing.Result().Int();
    if (read && !(onTheBoard > 0 && *onTheBoard < *strokes)) {
      LogInfo("Uploading File: {}", FileAddress(copy));
      const auto upload =
          co_await storageRef.PutFile(paths::HighscoreGhostFile(map, mode, UserId()), FileAddress(copy));
      if (!Failed(upload)) sent = co_await WriteScore(board, map, *strokes);
      if (sent && firstTry) StartForAccount(UploadLastGhost(map, mode, *strokes, true, FileAddress(copy)));
    }
  }
  courseBestsOnTheirWay.erase(sending);
  BigManager* profile = BigManager::singleton;
  if (!profile) co_return;

  if (!strokes) {
    LogWarning("Dropping the queued uploads of {}, whose file is gone", sending);
    profile->RemoveSentCourseBests(map, mode, 0);
  } else if (sent) {
    LogInfo("Upload Successfully");
    profile->RemoveSentCourseBests(map, mode, *strokes);
  } else if (onTheBoard > 0 && *onTheBoard < *strokes) {
    // Another device has done better meanwhile, and sent its own.
    LogInfo("The account holds a better best of {} already", sending);
    profile->RemoveSentCourseBests(map, mode, *strokes);
  } else {
    LogTry("FailedToUpload");
    LogTry("Connection Error, try Again soon");
    if (firstTry && ScreenManager::singleton) ScreenManager::singleton->OpenPopupErrorUpload();
  }
}

Routine BackendManager::UploadLastGhost(std::string map, std::string mode, int score, bool highscore,
                                        std::string path) {
  if (!highscore) path = FileAddress(ghost_path::NewestCopy(folder::kLastMatchUploads, map));
  return UploadToPool(path, paths::LastMatchGhostFile(mode, map, UserId()),
                      paths::LastMatchPoolEntry(mode, map, UserId()), score);
}

Routine BackendManager::UploadQuickPlayCourse(std::string map, std::string mode, int course, int score) {
  return UploadToPool(FileAddress(ghost_path::NewestCopy(folder::kLastMatchUploads, map)),
                      paths::HoleGhostFile(mode, map, UserId(), course),
                      paths::HolePoolEntry(mode, map, UserId(), course), score);
}

void BackendManager::RaceRoyaleUpload(const std::string& map, int startingPos) {
  StartForAccount(RaceRoyaleUploadGhost(map, startingPos));
}

Routine BackendManager::RaceRoyaleUploadGhost(std::string map, int startingPos) {
  return UploadToPool(FileAddress(ghost_path::NewestCopy(folder::kLastMatchUploads, map)),
                      paths::RoyaleGhostFile(map, startingPos, UserId()),
                      paths::RoyalePoolEntry(map, startingPos, UserId()), BigManager::singleton->currentLvl);
}

Routine BackendManager::ReuploadData(int index) {
  BigManager& profile = *BigManager::singleton;
  const std::vector<std::string> words = Split(profile.missingUpload.at(index), ' ');
  if (words.size() < 2) {
    LogWarning("Dropping the queued upload {:?}, which names no map", profile.missingUpload[index]);
    co_return profile.RemoveQueuedCourseBest(profile.missingUpload[index]);
  }
  co_await SendCourseBest(words[0], words[1], false);
}

void BackendManager::TestFileTransfer(bool upload) {
  const std::string map(paths::kTrialMap), mode(paths::kTrialMode);
  if (upload) {
    StartForAccount(UploadTrialFile(map, mode));
  } else {
    DownloadData(map, mode, UserId());
  }
}

// The trial's map has no board, so only its file goes.
Routine BackendManager::UploadTrialFile(std::string map, std::string mode) {
  const std::string copy = FileAddress(ghost_path::NewestCopy(folder::kCourseBestUploads, map));
  const auto upload = co_await storageRef.PutFile(paths::HighscoreGhostFile(map, mode, UserId()), copy);
  if (Failed(upload)) {
    LogTry("FailedToUpload");
    co_return;
  }
  LogInfo("Upload Successfully");
}

void BackendManager::TestSetData() { SetHighscoreTotalMap(std::string(paths::kTrialBoardMap), 5, gameMode::Total); }

}  // namespace pg
