#pragma once

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Picture;
class Text;
}  // namespace ui

// One chest slot of the main menu; its place among its siblings says which.
class ScreenChestButton : public Component {
 public:
  Ref<Object> addChestIcon;
  Ref<Object> strahlen;  // The rays behind a filled slot.
  Ref<ui::Picture> chestIcon;
  Ref<ui::Text> timerText;  // Shown and hidden with its parent.
  Ref<ui::Text> titleText;

  int myChestNumber = 0;
  ChestPtr currentChest;
  bool active = false;  // Its chest is the one whose timer runs.
  DateTime endTime;

  bool IsReady() const { return active && endTime <= Now(); }
  void SelectChest();

 private:
  void OnStart() override;
  void OnUpdate() override;

  void TakeSlot();
};

}  // namespace pg
