/*
 * Hands out a ladder of free rewards one tier at a time, with the profile's level as the shared
 * position on it. A row either grants at once or shows an advert that calls back into the same
 * grant. A grant raises the level, and the rows are checked again once the claimed one has shrunk.
 * The menu button polls the same level and the reset time on each update.
 */
#include "game/economy_ui/screen_freestuff.h"

#include "base/log.h"
#include "engine/core/save_store.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/profile/big_manager.h"
#include "game/shell/analytics.h"
#include "game/shell/ui_effects.h"

namespace pg {

bool ScreenFreestuffListing::IsCurrent() const { return freeStuffLevel == BigManager::singleton->freeStuffLevel; }

// Claimed tiers vanish and later ones stay visible but locked: at profile level 2, rows 0 and 1
// hide, row 2 can be pressed, rows 3 and 4 cannot.
void ScreenFreestuffListing::Check() {
  SetActive(freeStuffLevel >= BigManager::singleton->freeStuffLevel);
  buttonInteractable->interactable = IsCurrent();
  advert.StopListening();
  if (IsCurrent()) advert.Listen([this] { Grant(); });
}

void ScreenFreestuffListing::Collect() {
  if (!IsCurrent()) return;
  if (isFree) {
    Grant();
  } else {
    AdvertOffer::Show();
  }
}

void ScreenFreestuffListing::Grant() {
  // Checked again, because the level can have moved on while the advert played.
  if (!IsCurrent()) return;
  BigManager& profile = *BigManager::singleton;
  ScreenFreestuff& screen = *Owner().GetInParents<ScreenFreestuff>();
  // The reward and the claim are one save, so that a reward is never claimed twice or for nothing.
  const ProfileChange change;
  if (amountCoins > 0) {
    profile.AddCoins(amountCoins, Owner().Position());
  } else if (amountDiamonds > 0) {
    profile.AddDiamonds(amountDiamonds, Owner().Position());
  } else {
    LeaveForGrantedChest(screen.Owner(), chestType);
  }
  profile.FreeStuffLevelUp();

  if (!Owner().IsActive()) return;
  UiEffectScaleDown& shrink = *Get<UiEffectScaleDown>();
  shrink.finished.Listen(screen, &ScreenFreestuff::RefreshListings);
  shrink.DisableUI();
}

void ScreenFreestuff::OnEnable() {
  RefreshListings();
  LogSelectContent("screen_freeStuff");
}

void ScreenFreestuff::RefreshListings() {
  LogInfo("Refresh Listing");
  const BigManager& profile = *BigManager::singleton;
  timeResetText->Owner().Parent()->SetActive(profile.freeStuffLevel > 0);
  timeReset = profile.freeStuffResetTime;
  // Rounds to the nearest minute: 4 min 40 s shows 5, 20 s shows 0, and a time already past is
  // held at 0.
  const auto left = std::chrono::round<std::chrono::minutes>(timeReset - Now());
  timeResetText->text = fmt::format("Reset in: {}m", std::max<int64_t>(left.count(), 0));

  for (ScreenFreestuffListing* row : Owner().GetAllInChildren<ScreenFreestuffListing>()) row->Check();
}

void ScreenFreestuffButton::OnUpdate() {
  BigManager& profile = *BigManager::singleton;
  const bool cycleOver = profile.freeStuffResetTime < Now();
  // A lively button at level 0 has nothing to restart, so an expired time does not cause a reset
  // on each update.
  if (cycleOver && (!active || profile.freeStuffLevel != 0)) profile.ResetFreeStuffTime();
  const bool lively = profile.freeStuffLevel < kTiers;
  if (lively != active || !started) SetLook(lively);
  started = true;
}

void ScreenFreestuffButton::SetLook(bool lively) {
  active = lively;
  text->SetActive(lively);
  for (ui::Panel* image : images) image->color = lively ? Color(1) : Color(0.5f, 0.5f, 0.5f, 1);
  Get<Animator>()->SetController(lively ? activeController : passiveController);
}

}  // namespace pg
