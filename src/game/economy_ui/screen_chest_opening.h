#pragma once

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "game/economy_ui/economy_parts.h"

namespace pg {

namespace ui {
class Button;
}

class Animator;
class ScreenChestOpeningEffekt;

// The screen of one chest: what it may hold, its timer, and the ways to open it.
class ScreenChestOpening : public Component {
 public:
  // Set before the screen is shown.
  ChestPtr currentChest;
  int slot = -1;           // Of the profile's chests; equal chests share one record.
  bool waiting = false;    // This chest's timer has been started.
  bool freeChest = false;  // It was granted outright and has no slot.

  bool open = false;
  bool boughtChest = false;
  int diamondsToUnlock = 0;
  DateTime timeOpening;
  Win chestWin;
  Ref<Object> chestObject;

  Ref<Object> chestSpawn;
  Ref<Animator> chestCam;
  Ref<Object> preOpenScreen;  // Its parent is hidden while a granted chest arrives.
  Ref<Object> loadingChestScreen;
  Ref<ScreenChestOpeningEffekt> openingScreen;
  Ref<Object> backButton;
  Ref<ui::Text> titleText;
  Ref<ui::Text> possibleCoinsText;  // Shown and hidden with its parent, as the next.
  Ref<ui::Text> possibleDiamondsText;
  Ref<Object> possibleItemsParent;
  Template itemsPrefab;
  Ref<ui::Text> timeLeftText;
  Ref<ui::Text> diamondsToEarlyOpenText;
  Ref<Object> startOpeningButton;
  Ref<Object> reduceTimeButton;
  Ref<ui::Button> openEarlyButton;
  Ref<Object> openNowButton;

  void StartOpenChest();
  void ReduceWaitTime();
  void OpenEarly();
  void OpenChest();

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void ShowChest();
  void HideActions();
  void SetNotStarted();
  void SetWaiting();
  void SetOpen();
  void CalculateTimeOfOpening();
  void SetPrice(int diamonds);
  void AdvertWatched();

  void CalculateWin();
  void GetSkinWin();
  void OpenChestAnimatioin();

  AdvertOffer advert;
  Stopwatch sinceActionsChanged;
};

// One featured item on the chest screen.
class ScreenChestOpeningPossibleItem : public Component {
 public:
  std::string item;
  Ref<ui::Picture> itemImage;
  Ref<Object> itemType;  // The rank's badge.

 private:
  void OnStart() override;
};

// On the rig that shows the chest.
class ScreenChestCam : public Component {
 public:
  Ref<ScreenChestOpening> sco;

  // The arrival of a granted chest is over.
  void EndCam() { sco->preOpenScreen->Parent()->SetActive(true); }
};

}  // namespace pg
