#pragma once

#include <string>

#include "engine/core/component.h"

// The popups of signing in and registering. They only hand their fields to the gateway and call it.
namespace pg {

namespace ui {
class Button;
class InputField;
class Text;
}  // namespace ui

// A popup that closes itself once the flow that it is part of has succeeded.
class AccountPopup : public Component {
 public:
  Ref<ui::Text> errorText;

  void RegisterAsGuest();
  // Opens the next step over this one.
  void Open(const Template& popup);

 protected:
  enum class ClosesOn { login, registration, both };

  explicit AccountPopup(ClosesOn closesOn) : closesOn(closesOn) {}

  void OnEnable() override;

 private:
  void OnDisable() override;
  void Close();

  ClosesOn closesOn;
};

class PopupAuthenticatePlayer : public AccountPopup {
 public:
  PopupAuthenticatePlayer() : AccountPopup(ClosesOn::both) {}

  Template createAccountPopup;
  Template returningPlayerPopup;
  std::string termsAndConditionsUrl;

  void NewPlayer() { Open(createAccountPopup); }
  void ReturningPlayer() { Open(returningPlayerPopup); }
  void OpenTermsAndConditions();
};

class PopupEnterUsername : public AccountPopup {
 public:
  PopupEnterUsername() : AccountPopup(ClosesOn::both) {}

  Ref<ui::InputField> usernameInputfield;
  Ref<ui::Button> nextButton;

  // After each edit, in this order.
  void RemoveSpace();
  void CheckUsername();

 private:
  void OnStart() override;
  void OnUpdate() override;
};

class PopupCreateAccount : public AccountPopup {
 public:
  PopupCreateAccount() : AccountPopup(ClosesOn::both) {}

  Ref<ui::Text> usernameText;

  void CreateAccountWithGamePlatform();

 private:
  void OnStart() override;
};

class PopupLoginAccount : public AccountPopup {
 public:
  PopupLoginAccount() : AccountPopup(ClosesOn::login) {}

  void LoginWithGamePlatform();

 private:
  void OnStart() override;
};

class PopupLogin : public AccountPopup {
 public:
  PopupLogin() : AccountPopup(ClosesOn::login) {}

  Ref<ui::InputField> emailInput, passwordInput;

  void Login();
  void ResetPassword();

 private:
  void OnStart() override;
};

class PopupRegister : public AccountPopup {
 public:
  PopupRegister() : AccountPopup(ClosesOn::registration) {}

  Ref<ui::InputField> emailInput, passwordInput, passwordVerify;

  void Register();
  void RegisterAnonym();

 private:
  void OnEnable() override;
};

}  // namespace pg
