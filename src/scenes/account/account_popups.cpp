#include "scenes/account/account_popups.h"

#include "engine/core/platform.h"
#include "game/menus/account_popups.h"
#include "game/shell/deployment_settings.h"
#include "scenes/account/form.h"
#include "scenes/kit/look_sync.h"

namespace pg {
namespace {

// Hides a popup while the one that it has opened is up, so that a flow shows one step at a time.
class HiddenByNextStep : public Component {
  void OnLateUpdate() override {
    const auto* opener = Get<ui::PopupOpener>();
    const bool covered = opener && opener->currentPopup && !opener->currentPopup->IsClosing();
    if (Get<ui::Popup>()->IsClosing()) return;
    for (Object* child : Owner().Children()) child->SetActive(!covered);
  }
};

CardFrame StepCard(Object& root, std::string title, Closing closing = Closing::kByPlayer) {
  root.Add<HiddenByNextStep>();
  const CardFrame card = PopupCard(root, std::move(title), closing);
  // Every step needs the backend, and a first start cannot go on without an account.
  const Widget offline =
      card.Label("The server cannot be reached. Check your connection, then try again.", style::kError);
  root.Add<LookSync>([offline] { offline.Hidden(Service<Platform>().isNetworkReachable()); });
  return card;
}

void OpensStep(Widget button, AccountPopup& popup, Template step) {
  button.OnTap(popup, [&popup, step = std::move(step)] { popup.Open(step); });
}

void BuildLogin(Object& root) {
  auto& popup = root.Add<PopupLogin>();
  const CardFrame card = StepCard(root, "Sign in");
  popup.emailInput = card.Input("E-mail");
  popup.passwordInput = card.Password("Password");
  popup.errorText = MessageLine(card);
  Submits(card.Button("Log in", style::kGo).OnTap(popup, &PopupLogin::Login), *popup.passwordInput);
  card.Link("Forgot your password?").OnTap(popup, &PopupLogin::ResetPassword);
}

void BuildReturningPlayer(Object& root) {
  auto& popup = root.Add<PopupLoginAccount>();
  const CardFrame card = StepCard(root, "Welcome back");
  card.Label("Sign in to bring back your coins, skins and best rounds.");
  popup.errorText = MessageLine(card);
  OpensStep(card.Button("With e-mail", style::kGo, "mail"), popup, {"LoginPopup", BuildLogin});
  card.Button("With game platform", style::kInfo, "sports_esports")
      .OnTap(popup, &PopupLoginAccount::LoginWithGamePlatform);
}

void BuildRegister(Object& root) {
  auto& popup = root.Add<PopupRegister>();
  const CardFrame card = StepCard(root, "Your account");
  popup.emailInput = card.Input("E-mail");
  popup.passwordInput = card.Password("Password");
  popup.passwordVerify = card.Password("Repeat password");
  popup.errorText = MessageLine(card);
  Submits(card.Button("Register", style::kGo).OnTap(popup, &PopupRegister::Register), *popup.passwordVerify);
  card.Link("Play as guest").OnTap(popup, &PopupRegister::RegisterAnonym);
}

void BuildCreateAccount(Object& root) {
  auto& popup = root.Add<PopupCreateAccount>();
  const CardFrame card = StepCard(root, "Create account");
  card.Label("Nice to meet you,");
  popup.usernameText = card.Label("", style::kTitle).Tint(style::color::kGold).Height(96);
  card.Label("How would you like to sign in from now on?", style::kNote);
  popup.errorText = MessageLine(card);
  OpensStep(card.Button("With e-mail", style::kGo, "mail"), popup, RegisterPopup());
  card.Button("With game platform", style::kInfo, "sports_esports")
      .OnTap(popup, &PopupCreateAccount::CreateAccountWithGamePlatform);
  card.Link("Play as guest").OnTap(popup, &PopupCreateAccount::RegisterAsGuest);
}

void BuildEnterUsername(Object& root) {
  auto& popup = root.Add<PopupEnterUsername>();
  const CardFrame card = StepCard(root, "Pick a name");
  card.Label("With an account you can add friends, challenge them and keep your progress on any device.");
  popup.usernameInputfield = card.Input("Username");
  popup.usernameInputfield->onChanged.Listen(popup, &PopupEnterUsername::RemoveSpace);
  popup.usernameInputfield->onChanged.Listen(popup, &PopupEnterUsername::CheckUsername);
  popup.errorText = MessageLine(card);
  const Widget next = card.Button("Next", style::kGo);
  OpensStep(next, popup, {"CreateAccountPopup", BuildCreateAccount});
  Submits(next, *popup.usernameInputfield);
  popup.nextButton = next;
  card.Link("Play as guest").OnTap(popup, &PopupEnterUsername::RegisterAsGuest);
}

void BuildAuthentication(Object& root) {
  auto& popup = root.Add<PopupAuthenticatePlayer>();
  popup.createAccountPopup = UsernamePopup();
  popup.returningPlayerPopup = {"LoginAccountPopup", BuildReturningPlayer};
  popup.termsAndConditionsUrl = Service<DeploymentSettings>().termsAddress;

  const CardFrame card = StepCard(root, "Welcome!", Closing::kByGame);
  card.Icon("golf_course", 170).Tint(style::color::kGo);
  card.Label("Who is on the tee?", style::kHeading);
  popup.errorText = MessageLine(card);
  card.Button("Play as guest", style::kMain).OnTap(popup, &PopupAuthenticatePlayer::RegisterAsGuest);
  card.Button("New player", style::kGo).OnTap(popup, &PopupAuthenticatePlayer::NewPlayer);
  card.Button("Returning player", style::kInfo).OnTap(popup, &PopupAuthenticatePlayer::ReturningPlayer);
  card.Link("Terms and conditions").OnTap(popup, &PopupAuthenticatePlayer::OpenTermsAndConditions);
}

}  // namespace

Template AuthenticationPopup() { return {"AuthenticateUserPopup", BuildAuthentication}; }
Template UsernamePopup() { return {"EnterUsernamePopup", BuildEnterUsername}; }
Template RegisterPopup() { return {"RegisterPopup", BuildRegister}; }

}  // namespace pg
