#pragma once

#include "engine/core/component.h"

namespace pg {

// Keeps a freshly dressed ball on the menu's background while that is shown.
class ScreenMenuBall : public Component {
 public:
  Template ball;
  Ref<Object> currentBall;
  Ref<Object> currentSkinSpawn;
  Ref<Object> currentHatSpawn;

 private:
  void OnEnable() override { currentBall = Instantiate(ball, Owner()); }
  void OnDisable() override {
    if (currentBall) currentBall->Destroy();
  }
};

// On the menu ball: tells the wardrobe where its mounts are. The skin mount carries the idle animation.
class ScreenMenuBallSpawn : public Component {
 public:
  Ref<Object> skinSpawn;
  Ref<Object> hatSpawn;
  Ref<ScreenMenuBall> smb;

 private:
  void OnCreate() override {
    smb->currentSkinSpawn = skinSpawn;
    smb->currentHatSpawn = hatSpawn;
  }
};

}  // namespace pg
