#pragma once

#include <vector>

#include "engine/core/singleton.h"

namespace pg {

namespace ui {
class Text;
}

// Sends a guest to the username popup, away from what needs a real account, and back to it once they have one.
class UiDisableIfUserAnonym : public Component {
 public:
  bool closePopup = false;
  std::vector<Ref<Object>> enableInstead;

 private:
  // A screen is started only once, but may be opened again.
  void OnEnable() override { due = true; }
  void OnUpdate() override;
  void ShowOnceRegistered();

  bool due = false;
};

// Offers a guest the reward for registering. Its first child is the badge.
class ScreenRegisterRewardButton : public Component {
 private:
  void OnStart() override;
  void Check();
};

class usernameUI : public Component {
 public:
  Ref<ui::Text> usernameText;

 private:
  void OnStart() override;
};

// What the account panels show of the signed-in player: who they are, and how they stand.
class AccountSummary : public Component {
 public:
  Ref<ui::Text> nameText, accountText;
  Ref<Object> saveProgress;  // Shown to guests.
  Ref<ui::Text> levelText, seasonText, lastSeasonText, formText;

 private:
  void OnUpdate() override;
};

// Shows one of four account panels.
class UIManager : public Component {
 public:
  static inline Singleton<UIManager> instance;

  Ref<Object> loginUI, registerUI, userDataUI, scoreboardUI;

  void LoginScreen() { ShowOnly(loginUI); }
  void RegisterScreen() { ShowOnly(registerUI); }
  void UserDataScreen() { ShowOnly(userDataUI); }
  void ScoreboardScreen() { ShowOnly(scoreboardUI); }

 private:
  void OnCreate() override;
  void ShowOnly(const Object* shown);
};

}  // namespace pg
