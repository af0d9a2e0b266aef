/*
 * Holds small, separate widgets that reflect the account's state. Most of them poll BackendManager
 * and BigManager instead of being told of changes. UiDisableIfUserAnonym is the exception: it
 * checks once per opening, then relies on the registration event to bring its screen back.
 */
#include "game/menus/account_widgets.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {

void UiDisableIfUserAnonym::OnUpdate() {
  // The exchange clears due before the other tests, so the check runs at most once per enable,
  // even when there is no gateway yet.
  if (!std::exchange(due, false) || !BackendManager::singleton || !BackendManager::singleton->IsGuest()) return;
  ScreenManager::singleton->RegisterAnonymousUser();
  if (closePopup) {
    // This path does not subscribe, so the popup does not reopen after registration.
    Get<ui::Popup>()->Close();
    return;
  }
  // Subscribes before hiding itself, since no update will run to do it afterwards.
  BackendManager::singleton->registertedEvent.Listen(*this, &UiDisableIfUserAnonym::ShowOnceRegistered);
  for (Object* object : enableInstead) object->SetActive(true);
  SetActive(false);
}

// The player asked for this screen, so it opens once they have an account, unless they went elsewhere meanwhile.
void UiDisableIfUserAnonym::ShowOnceRegistered() {
  // One registration is enough; the next opening by a guest subscribes again.
  BackendManager::singleton->registertedEvent.Remove(*this);
  const bool stillThere =
      std::ranges::all_of(enableInstead, [](const Ref<Object>& object) { return object && object->IsActive(); });
  if (stillThere) ScreenManager::ShowScreen(Owner());
}

void ScreenRegisterRewardButton::OnStart() {
  Owner().Child(0).SetActive(false);
  CallEvery("Check", 1, 1, [this] { Check(); });
}

void ScreenRegisterRewardButton::Check() {
  const BackendManager* gateway = BackendManager::singleton;
  // Before sign-in it is unknown whether the player is a guest, so the badge stays hidden and the
  // polling goes on.
  if (!gateway || !gateway->User) return;
  if (gateway->IsGuest()) {
    // The polling continues for guests, so that the button disappears once they have registered.
    Owner().Child(0).SetActive(true);
  } else {
    CancelCall("Check");
    SetActive(false);
  }
}

void usernameUI::OnStart() { BackendManager::singleton->usernameText = usernameText; }

void AccountSummary::OnUpdate() {
  const BackendManager& gateway = *BackendManager::singleton;
  const BigManager& profile = *BigManager::singleton;
  nameText->text = gateway.DisplayName();
  if (!gateway.User) {
    accountText->text = "Not signed in";
  } else if (gateway.IsGuest()) {
    accountText->text = "Guest account";
  } else {
    // An account without an email address is shown as a game platform account.
    accountText->text = gateway.User->Email.empty() ? "Game platform account" : gateway.User->Email;
  }
  saveProgress->SetActive(gateway.IsGuest());

  // Until the account has told its experience after a restore that failed, the level here may not be the player's.
  levelText->text = profile.KnowsBalance(account_field::kXp) ? std::to_string(profile.currentLvl) : "...";
  seasonText->text = profile.winCoinsTotal == 0 ? "Not ranked yet"
                                                : fmt::format("{}, {} coins", Ordinal(profile.winRankTotal),
                                                              WithThousands(profile.winCoinsTotal));
  lastSeasonText->text = profile.lastSeasonPlacement > 0 ? Ordinal(profile.lastSeasonPlacement) : "-";
  // Counts the true entries: three among five give "3 of 5", and an empty list gives "0 of 0".
  formText->text = fmt::format("{} of {}", std::ranges::count(profile.lastMatches, true), profile.lastMatches.size());
}

void UIManager::OnCreate() {
  if (instance) {
    LogInfo("Instance already exists, destroying object!");
    // The first instance keeps its place, and a later one removes itself without touching it.
    Remove();
  } else {
    instance = this;
  }
}

void UIManager::ShowOnly(const Object* shown) {
  for (Object* panel : {loginUI, registerUI, userDataUI, scoreboardUI}) {
    // Unset panels are skipped. If the requested panel is itself unset, nothing matches and all
    // the others are hidden.
    if (panel) panel->SetActive(panel == shown);
  }
}

}  // namespace pg
