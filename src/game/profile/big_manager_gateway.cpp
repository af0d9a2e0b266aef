// What the profile's relay asks of the backend gateway.

#include "base/log.h"
#include "game/profile/big_manager.h"

namespace pg {

void BigManager::DownloadGhost() {
  ghostDownloaded = false;
  if (currentEnemy.empty()) return;
  LogInfo("try to Download. CurrentMap: {} - current Gamemode: {} - current Enemy: {}", currentMap,
          MemberName(currentGameMode), currentEnemy);
}

void BigManager::SendCourseBest(const std::string& map, gameMode mode, int score) {
  UploadFailed(map, MemberName(mode), score);
}

void BigManager::SendTurn(const TurnUpload& turn) { UploadFailedAsync(turn); }

Routine BigManager::ResendCourseBest() { co_return; }

Routine BigManager::ResendTurn(TurnUpload /*turn*/) { co_return; }

}  // namespace pg
