/*
 * Decides which main menu popup may open and when, and keeps the others waiting. A request that
 * the gate refuses remains as a flag or in `packsQueue` until ShowQueuePacks runs, which happens a
 * second after the home screen comes up or after ShowQueuePacksDelay. That pass takes the first
 * flag that is set, in the order rating, season start, season end, first entry, and turns to the
 * packs only when none is. The times of earlier showings are saved with the profile and limit how
 * soon a pack opens by itself again.
 */
#include "game/menus/event_manager.h"

#include <ctime>

#include "base/log.h"
#include "device/devices.h"
#include "engine/core/platform.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/ui/popup.h"
#include "game/menus/offer_packs.h"
#include "game/online/backend_manager.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

using namespace std::chrono_literals;

constexpr char kOpenedPacksKey[] = "Events_openedPacks";
constexpr char kOpenedTimesKey[] = "Events_openedPacks_time";
constexpr char kRatingRequestKey[] = "Events_ShowRatingRequest";
constexpr auto kRestBetweenShowings = 7h;

template <class List, class Item>
bool Contains(const List& list, const Item& item) {
  return std::ranges::find(list, item) != list.end();
}

// The year goes with the day of the year, because the day alone would make the same date in two
// years look equal.
std::pair<int, int> LocalDate(DateTime time) {
  const std::time_t seconds = ToUnixMilliseconds(time) / 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year, local.tm_yday};
}

bool Refuse(const char* reason) {
  LogInfo("-Cant open because {}", reason);
  return false;
}

void RefillOfferButton(bool forceRestart) {
  const ScreenManager* screens = ScreenManager::singleton;
  if (!screens || !screens->eventPackButton) return;
  if (!forceRestart) screens->eventPackButton->SetActive(true);
  screens->eventPackButton->Get<ScreenEventPackButton>()->FillData(forceRestart);
}

// The singleton is looked up after the wait, since the manager may be gone by then.
Routine ShowQueueInASecond() {
  co_await Wait(1);
  if (EventManager::singleton) EventManager::singleton->ShowQueuePacks();
}

}  // namespace

void EventManager::OnCreate() {
  if (singleton.Claim(*this)) Owner().KeepAcrossScenes();
}

void EventManager::OnStart() {
  po = Get<ui::PopupOpener>();
  const SaveFile saved = ProfileSaveFile();
  openedPacksName = saved.Load<std::vector<std::string>>(kOpenedPacksKey);
  openedPacksTime = saved.Load<std::vector<DateTime>>(kOpenedTimesKey);
  // Names and times are paired by index, so lists of unequal length cannot be matched. Both are
  // dropped, and each pack then counts as never shown.
  if (openedPacksName.size() != openedPacksTime.size()) {
    saved.Delete(kOpenedPacksKey);
    saved.Delete(kOpenedTimesKey);
    openedPacksName.clear();
    openedPacksTime.clear();
  }
  // Takes up a rating request that an earlier run had to leave waiting.
  if (saved.Has(kRatingRequestKey)) showRatingRequest = true;
}

// The order of the checks matters: the scene is settled before the main menu is reached through
// ScreenManager, and BigManager is tested for null before its chest flag is read.
bool EventManager::CheckDependenciesSeason() const {
  LogInfo("Check if Popup can open");
  // The rating prompt's card follows its request by a frame.
  if (FindFirst<ui::Popup>() || Service<device::Devices>().rating.IsOpen()) return Refuse("other popup is open");
  if (Service<Scenes>().ActiveIndex() != kMenuScene) return Refuse("wrong scene");
  if (!ScreenManager::singleton->mainMenu->IsActive()) return Refuse("main menu not open");
  if (!BackendManager::singleton->User || !BigManager::singleton) return Refuse("not authenticated");
  if (BigManager::singleton->freeChestSaved) return Refuse("Free Chest is not opened");
  return true;
}

// While a season popup waits no pack passes, and while the starter pack is active only that one
// can. A waiting rating request does not count here.
bool EventManager::CheckDependencies(const std::string& packName) const {
  if (!CheckDependenciesSeason()) return false;
  const bool seasonFirst = showSeasonStartEvent || showSeasonEndEvent || showSeasonFirstEntry;
  if (seasonFirst || (starterPackActive && packName != kStarterPack)) return Refuse("StartPack not finished");
  return CheckIfReady(packName);
}

// A pack never shown is ready at once. One last shown on Monday at 10:00 is refused that day at
// 18:00, because the date is the same; on Wednesday at 12:00 it is refused too, as 2 days and 2
// hours leave only 2 hours, and at 17:00 it is ready.
bool EventManager::CheckIfReady(const std::string& packName) const {
  const auto found = std::ranges::find(openedPacksName, packName);
  if (found == openedPacksName.end()) return true;
  const DateTime last = openedPacksTime[found - openedPacksName.begin()];
  const auto elapsed = Now() - last;
  const auto days = std::chrono::duration_cast<std::chrono::days>(elapsed);
  const std::chrono::hh_mm_ss rest(elapsed - days);
  LogInfo("Time Passed between showing Events: {}.{:02}:{:02}:{:02}.{:03}", days.count(), rest.hours().count(),
          rest.minutes().count(), rest.seconds().count(), rest.subseconds().count());
  // Whole days do not count, so a pack comes back at another time of day than it was last seen.
  return elapsed - days >= kRestBetweenShowings && LocalDate(last) != LocalDate(Now());
}

bool EventManager::HasPack(const std::string& packName) const {
  return std::ranges::any_of(packs, [&](const EventPackPtr& pack) { return pack->packName == packName; });
}

bool EventManager::IsDeactivated(const std::string& packName) const { return Contains(deactivatedPacks, packName); }

void EventManager::AddPack(EventPackPtr pack) {
  packs.push_back(pack);
  OpenPack(pack, false);
  RefillOfferButton(false);
}

// Forcing skips the gate but not the content check, so a pack without image or description is
// queued even then. The pack comes by value because ShowNextPack passes an element of
// `packsQueue`, which the erase below would otherwise pull away.
void EventManager::OpenPack(EventPackPtr pack, bool forceOpen) {
  if ((!forceOpen && !CheckDependencies(pack->packName)) || !pack->packImage || pack->descriptionText.empty()) {
    if (!Contains(packsQueue, pack)) packsQueue.push_back(pack);
    return;
  }
  std::erase(packsQueue, pack);
  RecordShowing(pack->packName);
  Open(packPopup);
  // The popup exists only once Open has run, so it gets its pack afterwards.
  po->currentPopup->Get<PopupEventPack>()->pack = pack;
}

void EventManager::RecordShowing(const std::string& packName) {
  const auto index = std::ranges::find(openedPacksName, packName) - openedPacksName.begin();
  // An index equal to the size means the name was not found. Both lists then grow by one, which
  // makes the index valid for the assignment below.
  if (index == std::ssize(openedPacksName)) {
    openedPacksName.push_back(packName);
    openedPacksTime.emplace_back();
  }
  openedPacksTime[index] = Now();
  // Both lists go into one edit, since OnStart discards them when their lengths differ.
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    saved.Save(kOpenedPacksKey, openedPacksName);
    saved.Save(kOpenedTimesKey, openedPacksTime);
  });
}

void EventManager::DeletePack(EventPackPtr pack, bool purchased) {
  if (pack->packName == kStarterPack) starterPackActive = false;
  std::erase(packs, pack);
  std::erase(packsQueue, pack);
  BackendManager::singleton->DeactivatePack(pack->packName, purchased);
  RefillOfferButton(true);
}

// The showing times are kept; only the packs and their states go.
void EventManager::ForgetPacks() {
  packs.clear();
  packsQueue.clear();
  deactivatedPacks.clear();
  starterPackActive = false;
  RefillOfferButton(true);
}

void EventManager::Open(const Template& popup) {
  po->popupTemplate = popup;
  po->OpenPopup();
}

// The request is saved before the gate is asked, so a refused one outlives a restart. Flag and key
// are cleared only when the prompt is about to be requested.
void EventManager::OpenRateRequest() {
  const SaveFile saved = ProfileSaveFile();
  showRatingRequest = true;
  if (!saved.Has(kRatingRequestKey)) saved.Save(kRatingRequestKey, true);
  if (!CheckDependenciesSeason()) return;
  showRatingRequest = false;
  saved.Delete(kRatingRequestKey);
  Service<device::Devices>().rating.Request();
}

void EventManager::OpenSeasonReminder(bool end) {
  // A reference to the member itself, so a reminder that the gate refuses stays flagged for a
  // later pass. It is saved as shown only once the gate has let it through.
  bool& waiting = end ? showSeasonEndEvent : showSeasonStartEvent;
  waiting = true;
  if (!CheckDependenciesSeason()) return;
  ProfileSaveFile().Save(end ? save_key::kSeasonEndShown : save_key::kSeasonStartShown, true);
  waiting = false;
  Open(end ? seasonEndPopup : seasonStartPopup);
}

void EventManager::OpenSeasonFirstEntry() {
  showSeasonFirstEntry = true;
  if (!CheckDependenciesSeason()) return;
  // This popup also settles a season end reminder that is still waiting.
  showSeasonFirstEntry = showSeasonEndEvent = false;
  Open(seasonFirstEntryPopup);
}

// Each branch returns even if the gate then refuses, so a lower request never overtakes a higher
// one within a pass.
void EventManager::ShowQueuePacks() {
  if (showRatingRequest) return OpenRateRequest();
  if (showSeasonStartEvent) return OpenSeasonReminder(false);
  if (showSeasonEndEvent) return OpenSeasonReminder(true);
  if (showSeasonFirstEntry) return OpenSeasonFirstEntry();
  ShowNextPack();
}

void EventManager::ShowNextPack() {
  // Refilled only when empty, and only with packs that have rested, so those already waiting get
  // their turn first.
  if (packsQueue.empty()) {
    for (const EventPackPtr& pack : packs) {
      if (CheckIfReady(pack->packName)) packsQueue.push_back(pack);
    }
  }
  if (packsQueue.empty()) return;
  OpenPack(packsQueue.front(), false);
  // The gate holds every other pack back for the starter pack, wherever in the queue that stands.
  for (size_t i = 1; starterPackActive && i < packsQueue.size(); ++i) OpenPack(packsQueue[i], false);
}

void EventManager::ShowQueuePacksDelay() {
  LogInfo("Show Queue Packs");
  StartRoutine(ShowQueueInASecond());
}

void ScreenMainMenu::OnStart() {
  started = true;
  StartRoutine(ShowQueueInASecond());
  Service<Platform>().keepScreenAwake(false);
}

void ScreenMainMenu::OnEnable() {
  // Until OnStart has run this does nothing, which keeps the first showing from starting the
  // routine twice.
  if (started) StartRoutine(ShowQueueInASecond());
}

void ScreenMainMenu::AddEvent(const std::string& packName) {
  BackendManager::singleton->ActivatePrivatePack(packName, false);
}

}  // namespace pg
