#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/profile/event_pack.h"

namespace pg {

namespace ui {
class PopupOpener;
}

// No other pack opens by itself until this one is claimed or has expired.
inline constexpr char kStarterPack[] = "StarterPack";

// Opens the main menu's event popups, one at a time. A request that the gate refuses waits for `ShowQueuePacks`.
// It survives scene loads; its object also carries a popup opener.
class EventManager : public Component {
 public:
  static inline Singleton<EventManager> singleton;

  std::vector<EventPackPtr> packs;            // The active ones, oldest first.
  std::vector<EventPackPtr> packsQueue;       // Those that wait to be shown.
  std::vector<std::string> deactivatedPacks;  // Claimed or expired.
  bool starterPackActive = false;
  // When each pack was last shown, aligned by index.
  std::vector<std::string> openedPacksName;
  std::vector<DateTime> openedPacksTime;

  bool showSeasonStartEvent = false;
  bool showSeasonEndEvent = false;
  bool showSeasonFirstEntry = false;
  bool showRatingRequest = false;

  Ref<ui::PopupOpener> po;
  Template packPopup;
  Template seasonStartPopup;
  Template seasonEndPopup;
  Template seasonFirstEntryPopup;

  void AddPack(EventPackPtr pack);
  void OpenPack(EventPackPtr pack, bool forceOpen);
  void DeletePack(EventPackPtr pack, bool purchased);
  bool HasPack(const std::string& packName) const;
  bool IsDeactivated(const std::string& packName) const;
  // Packs belong to an account and leave with it.
  void ForgetPacks();

  void OpenRateRequest();
  void OpenSeasonReminder(bool end);
  void OpenSeasonFirstEntry();

  // The gate, for packs and for everything else. Both log why they refuse.
  bool CheckDependencies(const std::string& packName) const;
  bool CheckDependenciesSeason() const;
  // Whether a pack has rested long enough to open by itself again.
  bool CheckIfReady(const std::string& packName) const;

  // Serves the most urgent of the waiting requests.
  void ShowQueuePacks();
  void ShowQueuePacksDelay();

 private:
  void OnCreate() override;
  void OnStart() override;

  void RecordShowing(const std::string& packName);
  void Open(const Template& popup);
  void ShowNextPack();
};

// On the main menu's home screen: each time that it comes up, the waiting popups get their turn.
class ScreenMainMenu : public Component {
 public:
  bool started = false;

  void AddEvent(const std::string& packName);

 private:
  void OnStart() override;
  void OnEnable() override;
};

}  // namespace pg
