/*
 * Adds the account parts to the main menu: a name plate with an offer to save progress, and
 * buttons for friends and the account. BuildAccount first sees to the backend object and the
 * registry's popup templates, then builds the widgets that lead to them.
 */
#include "scenes/account/account_menu.h"

#include "game/menus/account_widgets.h"
#include "game/online/backend_manager.h"
#include "game/online/platform_services.h"
#include "game/shell/screen_manager.h"
#include "scenes/account/account_popups.h"
#include "scenes/account/friends_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

void AddGateway() {
  Object& object = NewObject("BackendManager");
  auto& gateway = object.Add<BackendManager>();
  gateway.friendRow = FriendRow();
  gateway.requestRow = FriendRequestRow();
  gateway.sentRequestRow = SentRequestRow();
  object.Add<GamePlatformManager>();
  object.Add<SocialManager>();
}

void AddNamePlate(const MainMenu& menu) {
  const Widget plate = menu.header.Column(8).Named("Player").Width(520).At(Anchor::kTop);
  plate.Margin({0, style::kTopBarHeight + 14});
  plate.Add<usernameUI>().usernameText = plate.Label("", style::kTitle).FontSize(56).Height(80);

  const Widget offer = plate.Box("Register Reward").Size(500, 92);
  offer.Add<ScreenRegisterRewardButton>();
  const Widget button =
      offer.Row(10).Named("Save progress").Height(92).Background(style::kInfo).Padding({24, 0, 24, 8});
  // Hidden from the start, while the box around it, which carries ScreenRegisterRewardButton, is
  // not. A tap ends in OpenPopupUsername, which uses the template set in BuildAccount.
  button.OnTap(menu.registry, &ScreenManager::RegisterAnonymousUser).Hidden();
  button.Label("Save progress", style::kCaption).Grow().OneLine();
  button.Amount("diamond", fmt::format("+{}", BackendManager::kRegistrationDiamonds), style::kCaption);
}

}  // namespace

void BuildAccount(MainMenu& menu) {
  // A gateway that already exists is kept, so building the menu again adds no second one.
  if (!BackendManager::singleton) AddGateway();
  menu.registry.authenticationPopup = AuthenticationPopup();
  menu.registry.usernamePopup = UsernamePopup();
  menu.registry.registerPopup = RegisterPopup();

  AddNamePlate(menu);
  const Widget friends = menu.leftButtons.IconButton("group", style::kNavy, 136).Named("Friend list");
  // The registry keeps the badge's label, and ScreenManager::OnPhysicsStep writes the number of
  // friend invites to it.
  menu.registry.currentFriendInvites = friends.Opens(FriendsPopup()).Badge().Hidden();
  menu.leftButtons.IconButton("account_circle", style::kNavy, 136).Named("Account").Opens(AccountOverviewPopup());
}

}  // namespace pg
