#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/ui/control.h"

namespace pg::ui {

// Sinks under the finger, springs back and ticks. It turns grey while it is not interactable.
class Button : public Control {
 public:
  Event<> onTap;
  std::string sound = "Button";  // A sound group, or empty.
  bool animated = true;
  bool greyWhenDisabled = true;

  // As if tapped.
  void Press();
  bool IsHeld() const { return held; }

  bool LooksDisabled() const override { return !interactable && greyWhenDisabled; }
  void OnPress(Vec2 point) override;
  void OnRelease(bool tapped) override;

 protected:
  virtual void OnTapped() {}
  void OnUpdate() override;
  void OnDisable() override;

 private:
  bool held = false;
  float sinceRelease = 1;
};

// A button that switches between two looks.
class Toggle : public Button {
 public:
  Toggle() { sound = "Toggle"; }

  bool on = false;
  Event<bool> onChanged;  // By the player.
  Ref<Object> onLook, offLook;

 private:
  void OnTapped() override;
  void OnLateUpdate() override;
};

}  // namespace pg::ui
