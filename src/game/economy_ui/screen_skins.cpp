/*
 * Runs the wardrobe: a grid of buttons whose choices go into the profile, from which the menu ball
 * is dressed. The grid is filled by a routine that loads one record after another, and changing
 * tabs stops it and empties the grid. Choices stay in memory until `SaveSelection` compares them
 * with what was worn on entry, then stores and uploads only the differences.
 */
#include "game/economy_ui/screen_skins.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/ui/picture.h"
#include "game/economy_ui/economy_parts.h"
#include "game/economy_ui/screen_menu_ball.h"
#include "game/online/backend_manager.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

// The mount is gone while the menu's background is hidden; the next ball dresses itself.
void Dress(Object* mount, const TemplatePtr& item) {
  if (!mount) return;
  mount->DestroyChildren();
  // Without an item the mount just stays bare, which is how a hat is taken off.
  if (item) Instantiate(*item, *mount);
}

// With what the account is owed for it.
void SaveWorn(SkinType type, const TemplatePtr& item) {
  const ProfileChange change;
  const char* key = type == SkinType::Hat ? save_key::kHat : save_key::kSkin;
  if (item) {
    ProfileSaveFile().Save(key, item->name);
  } else {
    ProfileSaveFile().Delete(key);
  }
  if (BackendManager::singleton) BackendManager::singleton->UploadSkinData(type, item ? item->name : "");
}

}  // namespace

void ScreenSkins::OnEnable() {
  oldSkin = BigManager::singleton->currentSkin;
  oldHat = BigManager::singleton->currentHat;
  // Showing the background spawns the menu ball, which reports its mounts, and
  // `BlockIdleAnimation` below needs the skin mount.
  if (Object* background = ScreenManager::singleton->bgStuff) background->SetActive(true);
  OpenSkinSelection();
  BlockIdleAnimation(true);
  // Drops an exit left pending from the last hide, which could otherwise take the camera straight
  // back out.
  cam->ResetTrigger("ExitSkin");
  cam->SetTrigger("EnterSkin");
}

void ScreenSkins::OnDisable() {
  BlockIdleAnimation(false);
  if (cam) cam->SetTrigger("ExitSkin");
}

void ScreenSkins::BlockIdleAnimation(bool blocked) {
  if (smb && smb->currentSkinSpawn) smb->currentSkinSpawn->GetInParents<Animator>()->SetBool("Blocked", blocked);
}

void ScreenSkins::OpenSkinSelection() {
  DeleteCurrentSelection();
  StartRoutine(SpawnAllSkins());
}

void ScreenSkins::OpenHatSelection() {
  DeleteCurrentSelection();
  StartRoutine(SpawnAllHats());
}

void ScreenSkins::DeleteCurrentSelection() {
  // Routines stop before the grid is emptied: one still waiting for a record would go on to add
  // the old tab's buttons to the new grid.
  StopAllRoutines();
  spawnParent->DestroyChildren();
}

Routine ScreenSkins::SpawnAllSkins() {
  SpawnButton(skinContainer, SkinType::Hat, screenSkinsHatButton::kShop, "add");
  co_await SpawnItems(kSkinLabel, SkinType::Ball);
}

Routine ScreenSkins::SpawnAllHats() {
  SpawnButton(skinContainer, SkinType::Hat, screenSkinsHatButton::kShop, "add");
  co_await SpawnItems(kHatLabel, SkinType::Hat);
  SpawnButton(skinContainer, SkinType::Hat, screenSkinsHatButton::kNoHat, "empty");
}

Routine ScreenSkins::SpawnItems(std::string label, SkinType type) {
  // Indexed by rank, so the order must follow `skinRank`; `at` throws for a rank beyond the four.
  const std::array looks{&skinContainer, &skinContainerRare, &skinContainerVIP, &skinContainerLegend};
  const std::vector<std::string> keys = Service<Assets>().Addresses<Template>(label);
  for (const std::string& key : keys) {
    if (!Lists(key, type)) continue;
    const SkinPtr record = co_await LoadAsset<const Skin>(InfoAddress(key));
    if (record) SpawnButton(*looks.at(static_cast<size_t>(record->rank)), type, key, key);
  }
}

bool ScreenSkins::Lists(const std::string& key, SkinType /*type*/) const {
  return BigManager::singleton->OwnsSkin(key);
}

bool ScreenSkinsAll::Lists(const std::string& key, SkinType type) const {
  if (type == SkinType::Hat) LogInfo("Skin: {}", key);
  return true;
}

// `key` decides what a press does and `icon` only what is shown. The two differ for the shop and
// for no hat, which have no item behind them.
void ScreenSkins::SpawnButton(const Template& look, SkinType type, const std::string& key, const std::string& icon) {
  auto& button = *Instantiate(look, *spawnParent).Get<screenSkinsHatButton>();
  button.Owner().name = key;
  button.type = type;
  button.skinName = key;
  button.skinManager = this;
  ShowIcon(*button.iconImage, icon);
}

// `label` is taken by value because a routine can outlive the temporary string that its caller
// made for it.
Routine ScreenSkins::CreateAndWaitUntilCompleted(std::string label) {
  const std::vector<std::string> keys = Service<Assets>().Addresses<Template>(label);
  for (const std::string& key : keys) {
    const TemplatePtr model = co_await LoadAsset<const Template>(key);
    Instantiate(*model, Instantiate(skinContainer, *spawnParent).Child(0));
  }
}

void ScreenSkins::ChangeSkin() { Dress(smb->currentSkinSpawn, BigManager::singleton->currentSkin); }

void ScreenSkins::ChangeHat() { Dress(smb->currentHatSpawn, BigManager::singleton->currentHat); }

void ScreenSkins::RemoveHat() {
  if (smb->currentHatSpawn && smb->currentHatSpawn->ChildCount() > 0) LogInfo("Remove Hat");
  Dress(smb->currentHatSpawn, nullptr);
}

void ScreenSkins::SaveSelection() {
  const BigManager& profile = *BigManager::singleton;
  if (profile.currentSkin != oldSkin) SaveWorn(SkinType::Ball, profile.currentSkin);
  if (profile.currentHat != oldHat) SaveWorn(SkinType::Hat, profile.currentHat);
}

bool screenSkinsHatButton::IsWorn() const {
  const BigManager& profile = *BigManager::singleton;
  const TemplatePtr& worn = type == SkinType::Ball ? profile.currentSkin : profile.currentHat;
  // With nothing worn the name compared is `kNoHat`, so the no-hat button counts as the worn one
  // while `currentHat` is null.
  return skinName == (worn ? worn->name : kNoHat);
}

void screenSkinsHatButton::Select() {
  // Tested before the type, since the shop button is spawned as a hat and would otherwise be
  // loaded as one.
  if (skinName == kShop) return OpenShop();
  if (type == SkinType::Trail) return SelectTrail();
  StartRoutine(type == SkinType::Ball ? SelectBall() : SelectHat());
}

void screenSkinsHatButton::OpenShop() { ScreenManager::singleton->OpenShop(); }

void screenSkinsHatButton::SelectTrail() { LogError("Trails not yet Setup"); }

Routine screenSkinsHatButton::SelectBall() {
  // The model is kept, so choosing the same button again does not load it anew.
  if (!skin) skin = co_await LoadAsset<const Template>(skinName);
  // The profile is set first, because `ChangeSkin` dresses the ball from it.
  BigManager::singleton->currentSkin = skin;
  skinManager->ChangeSkin();
}

Routine screenSkinsHatButton::SelectHat() {
  if (skinName == kNoHat) {
    BigManager::singleton->currentHat = nullptr;
    skinManager->RemoveHat();
    co_return;
  }
  const TemplatePtr hat = co_await LoadAsset<const Template>(skinName);
  BigManager::singleton->currentHat = hat;
  skinManager->ChangeHat();
}

}  // namespace pg
