#pragma once

#include "engine/animation/animator.h"
#include "game/economy_ui/economy_parts.h"

namespace pg {

namespace ui {
class Button;
class Panel;
}  // namespace ui

// One tier of the free rewards. Its object also carries a `UiEffectScaleDown`.
class ScreenFreestuffListing : public Component {
 public:
  int freeStuffLevel = 0;  // It can be claimed while the profile's level is this.
  int amountCoins = 0;
  int amountDiamonds = 0;
  ChestPtr chestType;   // The reward when both amounts are 0.
  bool isFree = false;  // Otherwise it takes an advert.
  Ref<ui::Button> buttonInteractable;

  void Check();
  void Collect();

 private:
  void OnDisable() override { advert.StopListening(); }

  bool IsCurrent() const;
  void Grant();

  AdvertOffer advert;
};

// The ladder of timed free rewards.
class ScreenFreestuff : public Component {
 public:
  Ref<ui::Text> timeResetText;  // Shown and hidden with its parent.
  DateTime timeReset;

  void RefreshListings();

 private:
  void OnEnable() override;
};

// The menu's button: lively while a reward can be claimed. It is also what starts a new cycle.
class ScreenFreestuffButton : public Component {
 public:
  static constexpr int kTiers = 5;

  Ref<Object> text;
  std::vector<Ref<ui::Panel>> images;
  AnimatorControllerPtr activeController;
  AnimatorControllerPtr passiveController;
  bool active = false;

 private:
  void OnEnable() override { active = started = false; }
  void OnUpdate() override;

  void SetLook(bool lively);

  bool started = false;
};

}  // namespace pg
