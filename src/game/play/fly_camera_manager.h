#pragma once

#include "engine/core/component.h"

namespace pg {

// For developers: put it on a camera to fly through a scene with the mouse and the keys.
class FlyCameraManager : public Component {
 public:
  float cameraSensitivity = 90;
  float climbSpeed = 4;
  float normalMoveSpeed = 10;
  float slowMoveFactor = 0.25f;
  float fastMoveFactor = 3;
  float rotationX = 0;
  float rotationY = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
};

}  // namespace pg
