#pragma once

#include "engine/core/component.h"

namespace pg {

class Camera;

// The quality level belongs to the device, so it is kept apart from the profile. Setting it also tells the scene's
// quality manager.
void SetQualityLevel(int level);
void RestoreQualityLevel();

// Fits a camera's effects to the graphics quality level.
class QualityManager : public Component {
 public:
  Ref<Camera> cam;  // The main camera when unset.
  bool started = false;

  void GraphicsChanged();

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace pg
