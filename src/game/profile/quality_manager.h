#pragma once

#include "engine/core/component.h"

namespace pg {

class Camera;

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
