// The reminders that the device shows while the player is away.

#include <fmt/chrono.h>

#include "backend/client/client.h"
#include "backend/client/paths.h"
#include "base/log.h"
#include "base/text.h"
#include "device/devices.h"
#include "engine/core/save_store.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

// Marks chest reminders, so that RemoveNotificationChest can pick them out among the pending ones.
constexpr char kChestCategory[] = "notification_categorygroup_chest";
constexpr char kFreeStuffCategory[] = "notification_categorygroup_freestuff";
constexpr std::chrono::hours kSeasonEndWarning{6};

device::Notifications& Notifications() { return Service<device::Devices>().notifications; }

// Content that names no category gets the free stuff one. Of the reminders here just the chest
// reminder names its own, so the others share that category.
void Schedule(DateTime time, device::NotificationContent content) {
  content.userInfo = {{"string", std::string("OK")}, {"number", 3}, {"bool", true}};
  if (content.categoryId.empty()) content.categoryId = kFreeStuffCategory;
  Notifications().Schedule(time, std::move(content));
}

void ScheduleSeasonEndReminder(DateTime trigger) {
  Schedule(trigger, {"Season ends soon!", "Last chance to grab those prices! 😲",
                     "Play now, secure a good placement and win! 🔥🤩"});
  LogInfo("Scheduled Season End Notification: {:%F %T}", fmt::localtime(std::chrono::system_clock::to_time_t(trigger)));
}

}  // namespace

// The icon is found by the chest's chestName in lower case, so "Gold" asks for icon_chest_gold. A
// chest whose chestName changes needs an icon to match.
void BigManager::ScheduleLocalNotificationChest(const Chest& c, DateTime time) {
  Schedule(time, {.title = "Chest ready!",
                  .subtitle = "Your Chest is now unlocked!",
                  .body = "Check out whats inside 🎁🥳!",
                  .categoryId = kChestCategory,
                  .largeIcon = "icon_chest_" + ToLower(c.chestName)});
  LogInfo("Scheduled Notification");
}

void BigManager::ScheduleLocalNotificationFreestuff() {
  // The same cycle length sets the reset time in FreeStuffLevelUp, so reminder and reset fall
  // together.
  Schedule(Now() + kFreeStuffCycle,
           {"Bonus available!", "Grab your bonus now! ", "Go get your free chest, coins and diamonds 🔥⛳"});
  LogInfo("Scheduled Notification");
}

void BigManager::ScheduleLocalNotificationRaceRoyale() {
  // Counts from the same wait as freeGameAvailable in FreeRoundStarted; change both together, or
  // the reminder no longer matches the free entry.
  Schedule(Now() + std::chrono::hours(freeMatchesWaitTime),
           {"Race Royale available!", "Race Royale free entry! ⛳",
            "It's time! 🤩 Play against up to 9 other players and win awesome prices ⛳🏁"});
  LogInfo("Scheduled Notification");
}

void BigManager::ScheduleLocalNotificationPackEnds(const EventPack& pack) {
  Schedule(pack.notificationTime, {"Last Chance!", pack.notificationTitle, pack.notificationBody});
  LogInfo("Scheduled Package Notification");
}

// Does nothing once the reminder is set or while an earlier attempt still runs, so repeated calls
// do not schedule it twice.
void BigManager::ScheduleLocalNotificationSeasonEnds() {
  if (!seasonEndNotificationSet && seasonEndRoutine.IsCompleted()) seasonEndRoutine = StartRoutine(ScheduleSeasonEnd());
}

Routine BigManager::ScheduleSeasonEnd() {
  const auto read = Service<backend::Client>().Get(backend::paths::SeasonTimestamp());
  co_await read;
  const std::optional<int64_t> end = read.Result().Int64();
  // Without a readable end time the flag stays false, so a later call tries again.
  if (!end) co_return;
  seasonEndTime = UnixTimeStampToDateTime(static_cast<double>(*end), false);
  // The reminder comes six hours early: a season ending at 18:00 is announced at 12:00.
  ScheduleSeasonEndReminder(seasonEndTime - kSeasonEndWarning);
  // Set after the scheduling, so the flag does not claim a reminder that was not handed over.
  seasonEndNotificationSet = true;
  ProfileSaveFile().Save(save_key::kSeasonEndNotification, true);
}

// Goes by category and not by id, so each pending chest reminder is cancelled. That suits a
// profile in which one chest opens at a time; with several, this would take the others' reminders
// too.
void BigManager::RemoveNotificationChest() {
  for (const device::NotificationRequest& request : Notifications().Pending()) {
    if (request.content.categoryId != kChestCategory) continue;
    Notifications().Cancel(request.id);
    LogInfo("Removed Local Notification");
  }
}

// Writes the pending reminders to the log and changes none of them.
void BigManager::GetPendingLocalNotifications() {
  for (const device::NotificationRequest& request : Notifications().Pending()) {
    LogInfo("Notification request ID: {}", request.id);
    LogInfo("Notification title: {}", request.content.title);
    LogInfo("Notification body: {}", request.content.body);
  }
}

void BigManager::ClearNotifications() {
  LogInfo("Clear Notifications");
  Notifications().ClearDelivered();
}

}  // namespace pg
