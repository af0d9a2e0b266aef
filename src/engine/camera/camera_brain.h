#pragma once

#include "engine/camera/virtual_camera.h"

namespace pg {

// Beside a `Camera`: moves it to the winning virtual camera, blending when the winner changes. With none, it stays.
class CameraBrain : public Component {
 public:
  float defaultBlendTime = 1.2f;  // Seconds.

  VirtualCamera* Current() const { return current; }
  bool IsBlending() const { return blendElapsed < blendTime; }
  // The next change of camera is a cut.
  void CutToNext() { cut = true; }

  void Advance(float dt);

 private:
  Ref<VirtualCamera> current;
  CameraPose shown, blendFrom;
  float blendTime = 0;
  float blendElapsed = 0;
  bool cut = true;
};

// Runs the brains, after the late handlers.
class CameraSystem : public System {
  void OnCameras() override;
};

}  // namespace pg
