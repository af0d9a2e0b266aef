/*
 * Runs the shop screen, its badge and its chest offers. Showing the screen sorts the level rewards
 * into reached and not yet reached, and opening the skins tab builds its rows from those two
 * lists, so the sorting has to come first. A chest offer works on its own: its icons arrive one by
 * one, the first starts an endless chain of half turns, and hiding the card breaks the chain.
 */
#include "game/economy_ui/screen_shop.h"

#include "engine/animation/tween.h"
#include "engine/core/assets.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/render/image.h"
#include "engine/ui/picture.h"
#include "game/economy_ui/economy_parts.h"
#include "game/economy_ui/screen_shop_skin.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/analytics.h"
#include "game/shell/badge.h"
#include "game/shell/screen_manager.h"
#include "game/shell/scroll_to_center.h"

namespace pg {
namespace {

constexpr char kRotateStart[] = "RotateStart";

void ShowNewSkins(ui::Text* label) { ShowBadgeCount(label, std::max(BigManager::singleton->newSkins, 0)); }

}  // namespace

void ScreenShop::OnEnable() {
  ShowNewSkins(newSkinsObject->GetInChildren<ui::Text>());
  GetLevelUnlocked();
  OpenItems();
  LogSelectContent("screen_shop");
}

// The index in `levelRewards` is the level itself: at level 3, rewards 0 to 3 are unlocked and 4
// onwards are locked. Levels whose reward names no skin are left out.
void ScreenShop::GetLevelUnlocked() {
  const BigManager& profile = *BigManager::singleton;
  skinsUnlocked.clear();
  skinsLocked.clear();
  for (int level = 0; level < std::ssize(profile.levelRewards); ++level) {
    const std::string& skin = profile.levelRewards[level].skins;
    if (!skin.empty()) (profile.currentLvl < level ? skinsLocked : skinsUnlocked).push_back({skin, level});
  }
}

void ScreenShop::ShowTab(bool skins) {
  if (Object* background = ScreenManager::singleton->bgStuff) background->SetActive(false);
  for (Object* part : {activeItems, passiveSkins, scrollRectItems}) part->SetActive(!skins);
  for (Object* part : {passiveItems, activeSkins, scrollRectSkins}) part->SetActive(skins);
}

void ScreenShop::OpenItems() { ShowTab(false); }

void ScreenShop::OpenSkins() {
  LogSelectContent("screen_shopSkins");
  newSkinsObject->SetActive(false);
  // Cleared both in memory and in the save file, or the old count could come back at the next
  // load.
  BigManager::singleton->newSkins = 0;
  ProfileSaveFile().Delete(save_key::kNewSkins);
  ShowTab(true);
  parentListings->DestroyChildren();
  GetShopSkins();
}

// The order matters: the header folds away what comes after it in the list, so locked rows are
// spawned behind it and unlocked ones in front.
void ScreenShop::GetShopSkins() {
  for (const Offer& offer : skinsUnlocked) SpawnShopListingSkin(offer, true);
  SpawnSelection(false);
  for (const Offer& offer : skinsLocked) SpawnShopListingSkin(offer, false);
}

void ScreenShop::SpawnShopListingSkin(const Offer& offer, bool unlocked) {
  if (BigManager::singleton->OwnsSkin(offer.skin)) return;
  auto& listing = *Instantiate(unlocked ? listingSkin : listingSkinLocked, *parentListings).Get<ScreenShopSkin>();
  listing.skin = offer.skin;
  listing.unlocked = unlocked;
  listing.levelUnlocked = offer.level;
  listing.shopScreen = this;
}

void ScreenShop::SpawnSelection(bool open) {
  auto& header = *Instantiate(listingsSection, *parentListings).Get<ScreenShopSkin>();
  header.selectionListing = true;
  // `open` is about the items and `hideListing` about the fold over them, hence the negation.
  header.hideListing = !open;
}

void ScreenShop::SnapTo(ui::Rect& target) { scrollObject->Get<ScrollToCenter>()->CenterOnItem(target); }

void ScreenShopButton::OnUpdate() { ShowNewSkins(numberText); }

void ScreenShopChest::OnStart() {
  if (!chest) return;
  chestPriceText->text = std::to_string(chest->storePriceDiamonds);
  for (const SkinPtr& item : chest->promotedSkinsName) {
    if (!item) continue;
    LoadAsset<const Image>(IconAddress(item->ItemKey())).Then(*this, [this, item](ImagePtr icon) {
      if (!icon) return;
      // Icon and rank are added together, in order of arrival, so that one index serves both
      // lists.
      images.push_back(std::move(icon));
      rank.push_back(item->rank);
      if (images.size() > 1) return;
      ShowImage(0, 0);
      // A card hidden during the load starts flipping from `OnEnable` instead.
      if (IsLive()) ScheduleFlip();
    });
  }
}

void ScreenShopChest::OnEnable() {
  if (images.empty()) return;
  ShowImage(currentImage, 0);
  ScheduleFlip();
}

void ScreenShopChest::OnDisable() {
  CancelCall(kRotateStart);
  CancelTweens(ball->Owner());
  // `OnEnable` starts again with a facing of 0, so the card must not stay stopped in mid-turn.
  ball->Owner().SetLocalRotation(kNoRotation);
}

void ScreenShopChest::ScheduleFlip() {
  CallAfter(kRotateStart, 0.5f, [this] { RotateStart(0); });
}

// On the card's back the badge is turned round too, so that it reads the right way.
void ScreenShopChest::ShowImage(int index, float facing) {
  currentImage = index;
  ball->image = images[index];
  ShowRank(ball->Owner().Child(0).SetLocalEuler({0, facing, 0}), rank[index]);
}

// The image is swapped while the card stands edge-on, where the change goes unseen: from 0 it
// turns to 90, swaps and goes on to 180. The next half runs through 270 to 360, which wraps to 0.
void ScreenShopChest::RotateStart(float facing) {
  TweenRotateY(ball->Owner(), facing + 90, timeToTurn).Eased(Ease::InQuint).OnComplete(*this, [this, facing] {
    SwitchImage(facing + 180);
  });
}

void ScreenShopChest::SwitchImage(float facing) {
  const int count = static_cast<int>(images.size());
  // A random step wrapped into the list: with 3 images, current 2 and a step of 2, (2 + 2) % 3
  // gives 1.
  ShowImage((currentImage + Service<Random>().Int(1, count)) % count, facing);
  TweenRotateY(ball->Owner(), facing, timeToTurn).Eased(Ease::OutQuint).OnComplete(*this, [this, facing] {
    RotateStart(std::fmod(facing, 360.f));
  });
}

void ScreenShopChest::PurchaseChest() {
  BigManager& profile = *BigManager::singleton;
  Object& shop = *ScreenManager::singleton->shopScreen;
  if (profile.diamonds < chest->storePriceDiamonds) return shop.Get<ScreenShop>()->ScrollToDiamonds();
  // The chest and its price are one save, so that neither is stored alone.
  const ProfileChange change;
  LeaveForGrantedChest(shop, chest);
  profile.RemoveDiamonds(chest->storePriceDiamonds, "chest_purchase_" + chest->chestName);
}

}  // namespace pg
