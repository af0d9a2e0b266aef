#pragma once

#include "engine/core/component.h"

namespace pg {

namespace ui {
class Carousel;
}

// Fills its object with a tile for every course, the first course last, and remembers which one was in the middle.
class LevelList : public Component {
 public:
  Template levelContainer;  // Carries the kind of LevelContainer that suits the list's game mode.
  Ref<ui::Carousel> scrollSnap;
  bool started = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pg
