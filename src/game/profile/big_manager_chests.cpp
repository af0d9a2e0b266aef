// Chest slots, granted chests, free rewards and free entries.

#include "backend/client/client.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/menus/event_manager.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

using Names = std::vector<std::string>;

// One watched advert takes this off the end time, so a chest due at 15:00 becomes due at 14:30.
// The result is not clamped: an end 10 minutes away moves 20 minutes into the past.
constexpr std::chrono::minutes kAdvertShortening{30};

// Null entries are skipped, so the result can be shorter than the slots and its indexes can differ
// from theirs. SaveSlots converts the opening slot for this reason.
Names NamesOf(std::span<const ChestPtr> chests) {
  Names names;
  for (const ChestPtr& chest : chests) {
    if (chest) names.push_back(chest->name);
  }
  return names;
}

// The chest screen, if a granted chest may take it now.
ScreenChestOpening* FreeChestScreen() {
  const ScreenManager* screens = ScreenManager::singleton;
  if (!screens || !screens->mainMenu || !screens->openChestScreen) return nullptr;
  // An active chest screen counts as taken, so a second granted chest cannot replace the one being
  // shown.
  if (!Service<backend::Client>().CurrentUser() || screens->openChestScreen->IsActive()) return nullptr;
  return screens->openChestScreen->Get<ScreenChestOpening>();
}

}  // namespace

// Works from one snapshot of the save. The times, slot and advert count are set directly, while
// the chests arrive through load callbacks, so the slot may be known while currentlyOpeningChest
// is still null.
void BigManager::RestoreChests() {
  const SaveDocument saved = ProfileSaveFile().Read();
  myChests.clear();
  currentlyOpeningChest = nullptr;
  if (const auto opening = saved.Find<std::string>(save_key::kOpeningChest)) {
    LoadAsset<const Chest>(*opening).Then(*this, [this](ChestPtr chest) { currentlyOpeningChest = std::move(chest); });
    currentlyOpeningChestStartTime = saved.Load<DateTime>(save_key::kOpeningStart);
    currentlyOpeningChestEndTime = saved.Load<DateTime>(save_key::kOpeningEnd);
    currentlyOpeningChestAdsWatched = saved.Load(save_key::kOpeningAdsWatched, 0);
    currentlyOpeningChestSlot = saved.Load(save_key::kOpeningSlot, -1);
  }
  for (const std::string& name : saved.Load<Names>(save_key::kChests)) {
    // Slots fill in the order in which the callbacks run. What arrives is pushed without a null
    // check; AddChest clears empty slots out later.
    LoadAsset<const Chest>(name).Then(*this, [this](ChestPtr chest) { myChests.push_back(std::move(chest)); });
  }
  freeStuffLevel = saved.Load(save_key::kFreeStuffLevel, 0);
  // ResetFreeStuffTime deletes this key, so after a reset the restored time is the moment of
  // loading.
  freeStuffResetTime = saved.Load(save_key::kFreeStuffResetTime, Now());
}

// Returns false, changing nothing, while another chest is opening, for a null chest, or for one
// that is in no slot. The slot passed in is a hint that SlotOf corrects.
bool BigManager::StartOpeningChest(ChestPtr chest, int slot) {
  slot = SlotOf(chest, slot);
  if (currentlyOpeningChest || !chest || slot < 0) return false;
  // The hours are held as a double so that fractions survive until the rounding to seconds: 1.5
  // hours become 5400 seconds.
  const std::chrono::duration<double, std::chrono::hours::period> opening(chest->unlockTimeHours);
  currentlyOpeningChest = chest;
  currentlyOpeningChestSlot = slot;
  currentlyOpeningChestStartTime = Now();
  currentlyOpeningChestEndTime = currentlyOpeningChestStartTime + std::chrono::round<std::chrono::seconds>(opening);
  ScheduleLocalNotificationChest(*chest, currentlyOpeningChestEndTime);
  GetPendingLocalNotifications();
  SaveCurrentChest();
  return true;
}

// The hint wins while that slot still holds the chest; otherwise the first match is taken. This
// matters when one chest fills two slots: with {A, B, A}, A and hint 2 give 2, but A and hint -1
// give 0. A null or absent chest gives -1.
int BigManager::SlotOf(const ChestPtr& chest, int slot) const {
  if (!chest) return -1;
  if (slot >= 0 && slot < std::ssize(myChests) && myChests[slot] == chest) return slot;
  const auto first = std::ranges::find(myChests, chest);
  return first == myChests.end() ? -1 : static_cast<int>(first - myChests.begin());
}

// Looks the slot up afresh instead of trusting the stored number, and gives -1 while nothing is
// opening or the opening chest is not among the slots.
int BigManager::OpeningChestSlot() const { return SlotOf(currentlyOpeningChest, currentlyOpeningChestSlot); }

// Times, name and slots go into one edit so that the save describes a single state. Callers set
// the fields first; with no chest opening nothing is written.
void BigManager::SaveCurrentChest() {
  if (!currentlyOpeningChest) return;
  ProfileSaveFile().Edit([this](SaveDocument& profile) {
    profile.Save(save_key::kOpeningStart, currentlyOpeningChestStartTime);
    profile.Save(save_key::kOpeningEnd, currentlyOpeningChestEndTime);
    profile.Save(save_key::kOpeningChest, currentlyOpeningChest->name);
    SaveSlots(profile);
  });
}

// The time and count changed are those of the chest now opening. The parameter supplies just the
// reminder's content, and it is dereferenced, so it must not be null.
void BigManager::WatchedAdChestTimeReduction(ChestPtr currentChest) {
  const ProfileChange change;
  currentlyOpeningChestEndTime -= kAdvertShortening;
  SaveCurrentChest();
  // Cancel before scheduling: the removal goes by category, so in the other order it would take
  // the new reminder as well.
  RemoveNotificationChest();
  ScheduleLocalNotificationChest(*currentChest, currentlyOpeningChestEndTime);
  ProfileSaveFile().Save(save_key::kOpeningAdsWatched, ++currentlyOpeningChestAdsWatched);
}

void BigManager::RemoveCurrentChest() {
  // Cleared before the edit, because SaveSlots asks for the opening slot. With no chest opening it
  // writes none, and the deletion of the saved slot below stands.
  currentlyOpeningChest = nullptr;
  currentlyOpeningChestSlot = -1;
  currentlyOpeningChestAdsWatched = 0;
  // With the slots, so that a chest that was opened and is gone from them is never found opening.
  ProfileSaveFile().Edit([this](SaveDocument& profile) {
    SaveSlots(profile);
    for (const char* key :
         {save_key::kOpeningStart, save_key::kOpeningChest, save_key::kOpeningAdsWatched, save_key::kOpeningSlot}) {
      profile.Delete(key);
    }
  });
  RemoveNotificationChest();
}

// Empty slots are dropped before the size check so that they do not use up room. If the slots are
// still full, the result is false and the chest is not kept. No save is needed then, as null slots
// are left out of the save anyway.
bool BigManager::AddChest(ChestPtr c) {
  // Runs from the back, so that an erase does not shift the slots still to be visited.
  for (int slot = static_cast<int>(myChests.size()) - 1; slot >= 0; --slot) {
    if (!myChests[slot]) DropSlot(slot);
  }
  if (std::ssize(myChests) >= maxChests) return false;
  myChests.push_back(std::move(c));
  SaveChests();
  return true;
}

void BigManager::RemoveChest(int slot) {
  if (slot < 0 || slot >= std::ssize(myChests)) return;
  // Asked before the drop: afterwards the chest would be missing, or a second copy of it in
  // another slot would be taken for the opening one.
  const bool opening = slot == OpeningChestSlot();
  DropSlot(slot);
  // RemoveCurrentChest writes the slots too, so SaveChests is not needed on this path.
  if (opening) return RemoveCurrentChest();
  SaveChests();
}

// Needs a valid index and leaves saving to the caller. If the opening chest sits behind the
// dropped slot it moves up by one: opening slot 2 becomes 1 when slot 0 goes. The position is read
// before the erase, while the stored number still fits.
void BigManager::DropSlot(int slot) {
  const int opening = OpeningChestSlot();
  myChests.erase(myChests.begin() + slot);
  if (opening > slot) currentlyOpeningChestSlot = opening - 1;
}

void BigManager::SaveChests() {
  ProfileSaveFile().Edit([this](SaveDocument& profile) { SaveSlots(profile); });
}

// The opening slot is saved counted among the filled ones, as only those are saved. Until the chests have loaded after
// a start, it is not known and stays as saved.
void BigManager::SaveSlots(SaveDocument& profile) const {
  profile.Save(save_key::kChests, NamesOf(myChests));
  const int opening = OpeningChestSlot();
  if (opening < 0) return;
  // With slots {A, null, B} and B opening in slot 2, the saved names are A and B and the saved
  // slot is 1.
  const auto filledBefore = std::ranges::count_if(myChests.begin(), myChests.begin() + opening,
                                                  [](const ChestPtr& chest) { return chest != nullptr; });
  profile.Save(save_key::kOpeningSlot, static_cast<int>(filledBefore));
}

// The order matters. ForgetUnrecordedCampaignResult may cancel match rewards, so it runs before
// they are paid. PayOwedRacePrize may add a chest name to the saved free chests, so it runs before
// those are read.
void BigManager::RestoreGrants() {
  PayOwedPrize(Vec3(0));
  ForgetUnrecordedCampaignResult();
  PayOwedMatchRewards(Vec3(0));
  PayOwedCampaignResult();
  PayOwedRacePrize(Vec3(0));
  const SaveFile profile = ProfileSaveFile();
  Names names = profile.Load<Names>(save_key::kFurtherFreeChests);
  // The first chest has a key of its own; putting it in front restores the order in which the
  // chests were granted.
  if (const auto first = profile.Find<std::string>(save_key::kFreeChest)) names.insert(names.begin(), *first);
  for (const std::string& name : names) {
    LoadAsset<const Chest>(name).Then(*this, [this](ChestPtr chest) { OpenFreeChest(std::move(chest)); });
  }
}

// The chest is saved before any attempt to show it, so the grant outlives a restart until
// DeleteFreeChest takes it off. Stopping the old routine keeps a single loop running and makes the
// new one try at once.
void BigManager::OpenFreeChest(ChestPtr chest) {
  if (!chest) return;
  SaveFreeChest(chest);
  freeChestRoutine.Stop();
  freeChestRoutine = StartRoutine(ShowFreeChestsInTurn());
}

void BigManager::SaveFreeChest(ChestPtr chest) {
  freeChests.push_back(std::move(chest));
  SaveFreeChests();
}

void BigManager::DeleteFreeChest() {
  if (!freeChests.empty()) freeChests.erase(freeChests.begin());
  SaveFreeChests();
}

// Chests A, B, C are saved as A under the first key and {B, C} under the second. Both keys are
// deleted beforehand, so a shrinking list leaves no old names behind.
void BigManager::SaveFreeChests() {
  ProfileSaveFile().Edit([this](SaveDocument& profile) {
    profile.Delete(save_key::kFreeChest);
    profile.Delete(save_key::kFurtherFreeChests);
    if (!freeChests.empty()) profile.Save(save_key::kFreeChest, freeChests.front()->name);
    if (freeChests.size() > 1) profile.Save(save_key::kFurtherFreeChests, NamesOf(std::span(freeChests).subspan(1)));
  });
}

// The loop removes nothing itself: it retries the front chest after each wait and ends once
// DeleteFreeChest has emptied the list.
Routine BigManager::ShowFreeChestsInTurn() {
  while (!freeChests.empty()) {
    ShowFreeChest();
    co_await Wait(1);
  }
  freeChestSaved = false;
}

void BigManager::ShowFreeChest() {
  const ChestPtr chest = freeChests.front();
  const ScreenManager* screens = ScreenManager::singleton;
  if (ScreenChestOpening* screen = FreeChestScreen()) {
    LogInfo("Free Chest added: {}", chest->chestName);
    // Set when more chests wait, which keeps the message below from being logged for them on later
    // rounds.
    freeChestSaved = freeChests.size() > 1;
    screen->freeChest = true;
    screen->currentChest = chest;
    ScreenManager::ShowScreen(screen->Owner());
    if (screens->bgStuff) screens->bgStuff->SetActive(true);
    return;
  }
  const ScreenChestOpening* shown = FindFirst<ScreenChestOpening>();
  // False just when the single chest left is the one a free chest screen is already showing. The
  // exchange then logs a waiting chest once, not on each round of the loop.
  const bool waits = freeChests.size() > 1 || !shown || !shown->freeChest;
  if (waits && !std::exchange(freeChestSaved, true)) LogInfo("Free Chest saved: {}", freeChests.back()->chestName);
}

// The step from level 0 to 1 starts the cycle and its reminder. Later steps raise the level and
// leave the reset time alone.
void BigManager::FreeStuffLevelUp() {
  const ProfileChange change;
  if (freeStuffLevel++ == 0) {
    freeStuffResetTime = Now() + kFreeStuffCycle;
    ProfileSaveFile().Save(save_key::kFreeStuffResetTime, freeStuffResetTime);
    ScheduleLocalNotificationFreestuff();
  }
  ProfileSaveFile().Save(save_key::kFreeStuffLevel, freeStuffLevel);
}

void BigManager::ResetFreeStuffTime() {
  const ProfileChange change;
  freeStuffLevel = 0;
  ProfileSaveFile().Delete(save_key::kFreeStuffResetTime);
  ProfileSaveFile().Delete(save_key::kFreeStuffLevel);
}

void BigManager::FreeRoundStarted() {
  freeGameAvailable = Now() + std::chrono::hours(freeMatchesWaitTime);
  ProfileSaveFile().Save(save_key::kFreeGameAvailable, freeGameAvailable);
  ScheduleLocalNotificationRaceRoyale();
}

// Without a pack in purchase nothing is granted. The pack is deleted last, after its contents have
// been read and handed out.
void BigManager::PurchasePackComplete() {
  const ProfileChange change;
  const EventPackPtr pack = currentPackInPurchase;
  if (!pack) return;
  const Vec3 spawnpoint = ScreenManager::singleton->BonusSpawnPosition();
  if (pack->coins > 0) AddCoins(pack->coins, spawnpoint);
  if (pack->diamonds > 0) AddDiamonds(pack->diamonds, spawnpoint);
  if (pack->skin) UnlockSkin(*pack->skin);
  if (pack->chest) OpenFreeChest(pack->chest);
  EventManager::singleton->DeletePack(pack, true);
}

}  // namespace pg
