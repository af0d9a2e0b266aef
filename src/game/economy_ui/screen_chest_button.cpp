/*
 * Shows one chest slot by reading the profile anew in every update instead of waiting for changes.
 * TakeSlot copies the state of the slot, OnUpdate switches the parts of the button to match, and
 * SelectChest hands the same state to the chest screen.
 */
#include "game/economy_ui/screen_chest_button.h"

#include <fmt/format.h>

#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/economy_ui/economy_parts.h"
#include "game/economy_ui/screen_chest_opening.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {

void ScreenChestButton::OnStart() {
  myChestNumber = Owner().SiblingIndex();
  OnUpdate();
}

void ScreenChestButton::TakeSlot() {
  const BigManager& profile = *BigManager::singleton;
  const std::vector<ChestPtr>& slots = profile.myChests;
  // The profile may hold fewer chests than there are buttons; the rest count as empty.
  const ChestPtr chest = myChestNumber < std::ssize(slots) ? slots[myChestNumber] : nullptr;
  // This runs every frame, so the icon is loaded only when the chest changes.
  if (chest && chest != currentChest) ShowIcon(*chestIcon, chest->name);
  currentChest = chest;
  // Compares slots, not chests, because equal chests share one record and would all look active.
  active = chest && profile.OpeningChestSlot() == myChestNumber;
  endTime = profile.currentlyOpeningChestEndTime;
}

void ScreenChestButton::OnUpdate() {
  TakeSlot();
  const bool filled = currentChest != nullptr;
  addChestIcon->SetActive(!filled);
  strahlen->SetActive(filled);
  chestIcon->SetActive(filled);
  titleText->SetActive(filled && !active);
  timerText->Owner().Parent()->SetActive(active);
  if (!filled) return;

  titleText->text = currentChest->chestName;
  const std::chrono::hh_mm_ss left(endTime - Now());
  timerText->text = IsReady() ? "Open" : fmt::format("{}h {}m", left.hours().count() % 24, left.minutes().count());
}

void ScreenChestButton::SelectChest() {
  ScreenManager& screens = *ScreenManager::singleton;
  if (!currentChest) return screens.OpenShop();
  ScreenChestOpening& screen = *screens.openChestScreen->Get<ScreenChestOpening>();
  // The chest screen reads these fields as it is enabled, so they are set before ShowScreen.
  screen.currentChest = currentChest;
  screen.slot = myChestNumber;
  screen.waiting = active;
  ScreenManager::ShowScreen(screen.Owner());
}

}  // namespace pg
