// What the profile's relay asks of the backend gateway.

#include "base/log.h"
#include "engine/core/save_store.h"
#include "game/online/backend_manager.h"
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"

namespace pg {

// The flag is cleared first, so it no longer vouches for an earlier ghost even when a missing
// enemy or gateway ends the call.
void BigManager::DownloadGhost() {
  ghostDownloaded = false;
  if (currentEnemy.empty()) return;
  BackendManager* gateway = BackendManager::singleton;
  if (!gateway) return;
  gateway->DownloadSkinEnemyData();
  LogInfo("try to Download. CurrentMap: {} - current Gamemode: {} - current Enemy: {}", currentMap,
          MemberName(currentGameMode), currentEnemy);
  gateway->DownloadData(currentMap, MemberName(currentGameMode), currentEnemy);
}

// The backlog entry is made before the gateway is looked for, so it is recorded without one too.
void BigManager::Mirror(const std::string& field) const {
  if (account_backlog::Add(field) && BackendManager::singleton) BackendManager::singleton->CatchUpAccount();
}

// Balance and change go into one edit, so that the saved figure and what the account is still owed
// agree. The gateway is called after the edit has ended. The field must be one that SaveKeyOf
// knows.
void BigManager::SaveBalance(const std::string& field, int balance, std::int64_t change) const {
  bool owed = false;
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    saved.Save(account_backlog::SaveKeyOf(field), balance);
    owed = account_backlog::AddChange(saved, field, change, changeRun);
  });
  if (owed && BackendManager::singleton) BackendManager::singleton->CatchUpAccount();
}

void BigManager::SendCourseBest(const std::string& map, gameMode mode, int score) {
  if (BackendManager::singleton) BackendManager::singleton->UploadData(map, MemberName(mode), score);
}

void BigManager::SendTurn(const TurnUpload& turn) {
  if (BackendManager::singleton) BackendManager::singleton->UploadAsyncMatchData(turn);
}

Routine BigManager::ResendCourseBest() {
  if (BackendManager::singleton) co_await BackendManager::singleton->ReuploadData(0);
}

// The turn is taken by value, so the coroutine keeps its own copy while suspended.
Routine BigManager::ResendTurn(TurnUpload turn) {
  if (BackendManager::singleton) co_await BackendManager::singleton->ReuploadAsyncData(turn);
}

}  // namespace pg
