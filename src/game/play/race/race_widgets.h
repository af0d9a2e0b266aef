#pragma once

#include "base/clock.h"
#include "engine/core/component.h"

namespace pg {

namespace ui {
class Text;
}

// What the events of the intro camera's clip call.
class RaceRoyaleCam : public Component {
 public:
  Ref<Object> startCountdown;

  void StartMatch();
  void StartCountdown() { startCountdown->SetActive(true); }
  void DisableCam() { SetActive(false); }
};

// Counts "3", "2", "1", "GO!" whenever it is switched on, and then switches itself off.
class RaceRoyaleStartCountdown : public Component {
 public:
  Ref<ui::Text> text;
  bool started = false;
  Event<> counted;

 private:
  void OnEnable() override { StartRoutine(Count()); }

  Routine Count();
};

// How long it is until the next free entry.
class RaceRoyaleFreeBanner : public Component {
 public:
  Ref<ui::Text> textAll;
  DateTime freeMatchAvailable;

 private:
  void OnEnable() override;
  void OnUpdate() override;
};

// The same on the menu's button.
class RaceRoyaleMenuButton : public Component {
 public:
  Ref<Object> textFree;
  Ref<Object> textTimeLeft;  // Has the label, or a child with it.
  DateTime freeDate;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace pg
