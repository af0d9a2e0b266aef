/*
 * Connects the account popups to the one BackendManager, which holds references to the input
 * fields and error labels it works with. Each popup points those references at its own widgets
 * before it calls an action, and the last one to do so wins. The shared base class listens for
 * login and registration while enabled and closes the enclosing popup when the event it waits for
 * arrives.
 */
#include "game/menus/account_popups.h"

#include "base/text.h"
#include "engine/core/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/popup.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"

namespace pg {
namespace {

BackendManager& Gateway() { return *BackendManager::singleton; }

}  // namespace

void AccountPopup::OnEnable() {
  // Each test excludes the opposite case, so that ClosesOn::both passes the two of them and
  // subscribes to both events.
  if (closesOn != ClosesOn::registration) Gateway().loginEvent.Listen(*this, &AccountPopup::Close);
  if (closesOn != ClosesOn::login) Gateway().registertedEvent.Listen(*this, &AccountPopup::Close);
}

void AccountPopup::OnDisable() {
  // The gateway may already be gone when the popup is disabled.
  if (!BackendManager::singleton) return;
  Gateway().loginEvent.Remove(*this);
  Gateway().registertedEvent.Remove(*this);
}

// A popup may hold several of these, each on a panel of its own.
void AccountPopup::Close() { Owner().GetInParents<ui::Popup>()->Close(); }

void AccountPopup::Open(const Template& popup) {
  // Reuses one opener per object, so its template is replaced on each call.
  auto& opener = Owner().GetOrAdd<ui::PopupOpener>();
  opener.popupTemplate = popup;
  opener.OpenPopup();
}

// These popups open over each other, so the one whose button is pressed hands over its label again.
void AccountPopup::RegisterAsGuest() {
  Gateway().errorRegisterText = errorText;
  // True asks for a guest account; PopupRegister::Register passes false for one with the form's
  // fields.
  Gateway().RegisterButton(true);
}

void PopupAuthenticatePlayer::OpenTermsAndConditions() { Service<Platform>().openAddress(termsAndConditionsUrl); }

void PopupEnterUsername::OnStart() {
  nextButton->interactable = false;
  Gateway().usernameRegister = usernameInputfield;
  CheckUsername();
}

// Polled, so the button follows whatever the gateway last set, including the lock from
// RemoveSpace.
void PopupEnterUsername::OnUpdate() { nextButton->interactable = !Gateway().usernameTaken; }

void PopupEnterUsername::RemoveSpace() {
  std::erase(usernameInputfield->text, ' ');
  // Counts the edited name as taken until a check says otherwise, which keeps the next button
  // locked. Spaces go first so that CheckUsername sees the final text: "a b c" is checked as
  // "abc".
  Gateway().usernameTaken = true;
  errorText->text.clear();
}

void PopupEnterUsername::CheckUsername() {
  Gateway().errorRegisterText = errorText;
  Gateway().CheckUsernameAuto(usernameInputfield->text);
}

void PopupCreateAccount::OnStart() {
  Gateway().errorAccountText = errorText;
  // Reads the field that PopupEnterUsername handed to the gateway; only the display is in
  // capitals.
  usernameText->text = ToUpper(feedback::TextOf(Gateway().usernameRegister));
}

void PopupCreateAccount::CreateAccountWithGamePlatform() {
  Gateway().errorRegisterText = errorText;
  Gateway().RegisterWithGamePlatform();
}

void PopupLoginAccount::OnStart() { Gateway().errorAccountText = errorText; }

void PopupLoginAccount::LoginWithGamePlatform() { Gateway().LoginWithGamePlatform(); }

void PopupLogin::OnStart() {
  Gateway().emailLogin = emailInput;
  Gateway().passwordLogin = passwordInput;
  Gateway().errorLoginText = errorText;
  // Comes after the hand-over, so that the gateway already refers to this popup's fields.
  Gateway().ClearLoginFeilds();
}

void PopupLogin::Login() { Gateway().LoginButton(); }

void PopupLogin::ResetPassword() { Gateway().ResetPasswordButton(); }

void PopupRegister::OnEnable() {
  // The override replaces the base version, so without this call the popup would not close after
  // registration. Using OnEnable renews the references each time the popup is shown again.
  AccountPopup::OnEnable();
  Gateway().emailRegister = emailInput;
  Gateway().passwordRegister = passwordInput;
  Gateway().passwordVerifyRegister = passwordVerify;
  Gateway().errorRegisterText = errorText;
}

void PopupRegister::Register() { Gateway().RegisterButton(false); }

void PopupRegister::RegisterAnonym() {
  Gateway().ClearRegisterFeilds();
  RegisterAsGuest();
}

}  // namespace pg
