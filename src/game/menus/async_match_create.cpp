/*
 * Leads from a chosen friend to a paid match, with BigManager carrying the choices between the
 * screens. A friend's button stores the opponent there, the map selection passes the course to
 * AsyncMatchCreate, and that screen shows the bill, takes the stake and changes the scene. The
 * stake is taken only at that last step, after CanPayMatchFee has agreed.
 */
#include "game/menus/async_match_create.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/play/courses/level_container.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

std::vector<std::string> FreeFriends() {
  const BigManager& profile = *BigManager::singleton;
  std::vector<std::string> friends = profile.friendsList;
  // A challenge that still waits to be sent is in no list yet.
  std::erase_if(friends, [&](const std::string& uid) {
    // A friend is dropped when found in either list. With friends a, b and c, a match open against
    // b and an upload waiting for c, only a remains.
    return std::ranges::count(profile.matchesAllName, uid) + std::ranges::count(profile.missingUploadAsync, uid) > 0;
  });
  return friends;
}

}  // namespace

bool CanPayMatchFee(int coins) {
  // Only checks; the caller takes the coins. A balance equal to the fee is enough.
  if (BigManager::singleton->coins >= coins) return true;
  feedback::Banner("You have not enough coins");
  LogError("You Can't Pay The Fee");
  return false;
}

void AsyncMatchChoose::OnUpdate() {
  // Rebuilds only on a change, because each new row starts its own name lookup.
  if (listed != FreeFriends()) ListFriends();
}

void AsyncMatchChoose::ListFriends() {
  friendsParent->DestroyChildren();
  // Must be kept in step with the rows, or OnUpdate would rebuild them every frame.
  listed = FreeFriends();
  for (const std::string& uid : listed) {
    auto& row = *Instantiate(chooseFriendButton, *friendsParent).Get<AsyncMatchChooseFriendButton>();
    row.enemyName = uid;
    row.thisScreen = Owner();
    row.nextScreen = selectAsyncMap;
  }
}

void AsyncMatchChooseFriendButton::OnStart() {
  StartRoutine(BackendManager::singleton->ShowUsernameUidRich(enemyName, text));
}

void AsyncMatchChooseFriendButton::SetEnemy() {
  BigManager::singleton->currentEnemy = enemyName;
  // The name arrives asynchronously, and the placeholder shown until then must not be stored as a
  // username.
  if (text->text != BackendManager::kNamePending) BigManager::singleton->currentEnemyUsername = text->text;
  nextScreen->SetActive(true);
  thisScreen->SetActive(false);
}

void ScreenAsyncMapSelection::OnEnable() { BigManager::singleton->currentGameMode = gameMode::AsyncClassic; }

void ScreenAsyncMapSelection::SelectLevel(LevelPtr lvl) {
  // Set before activation, since AsyncMatchCreate draws its preview and bill from lvl in OnEnable.
  amc->lvl = std::move(lvl);
  amc->SetActive(true);
  SetActive(false);
}

// The one sum that is shown, checked and taken: a deposit of 100 and a course fee of 50 make 150.
// It needs lvl to be set.
int AsyncMatchCreate::Stake() const { return BigManager::singleton->depositFee + lvl->feeAmount; }

void AsyncMatchCreate::OnEnable() { ShowChoice(); }

void AsyncMatchCreate::ShowChoice() {
  if (!levelObject) return;
  if (map) {
    const std::vector<LevelPtr>& levels = ScreenManager::singleton->levels;
    // The position in levels serves as the option index, which holds because CreateMapOptions adds
    // the names in the same order.
    map->value = static_cast<int>(std::ranges::find(levels, lvl) - levels.begin());
  }
  levelSpawn->DestroyChildren();
  const auto asPreview = [this](Object& copy) {
    auto& tile = *copy.Get<LevelContainerQuickPlay>();
    tile.level = lvl;
    // Hides the start button's parent in the copy, so the preview cannot start the course.
    tile.startButton->Owner().Parent()->SetActive(false);
  };
  Instantiate(levelObject->Source(), {.parent = levelSpawn, .configure = asPreview});
  depositText->text = WithThousands(BigManager::singleton->depositFee);
  totalText->text = WithThousands(Stake());
}

void AsyncMatchCreate::OnUpdate() { enemyNameText->text = BigManager::singleton->currentEnemyUsername; }

void AsyncMatchCreate::CreateMapOptions() {
  if (!map) return;
  // Appends without clearing, so it must run once on an empty list for the indexes to match.
  for (const LevelPtr& level : ScreenManager::singleton->levels) map->options.push_back(level->showName);
}

void AsyncMatchCreate::StartAsyncMatch() {
  BigManager& setup = *BigManager::singleton;
  setup.currentGameMode = gameMode::AsyncClassic;
  if (starting || !CanPayMatchFee(Stake())) return;
  // Set only after the fee check, so a refused player can try again, while a second press after
  // success is not charged twice.
  starting = true;
  setup.RemoveCoins(Stake());

  // Must precede the match record below, which copies currentMap.
  setup.currentMap = lvl->sceneName;
  setup.newAsyncMatch = true;
  setup.currentAsyncMatch = {
      .enemy = setup.currentEnemy, .enemyUsername = setup.currentEnemyUsername, .map = setup.currentMap};
  setup.currentLevelrecordType = typeOfRecord::OnlineMap;
  BackendManager::singleton->DownloadSkinEnemyData();

  LogInfo("CurrentMap: {}", setup.currentMap);
  ui::SceneTransition& transition = *Get<ui::SceneTransition>();
  transition.scene = setup.currentMap;
  transition.PerformTransition();
}

}  // namespace pg
