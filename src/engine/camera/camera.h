#pragma once

#include <optional>

#include "engine/core/component.h"

namespace pg {

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  // Of length 1.
};

// What the scene is seen through: it looks along its object's Z axis. Screen points are pixels from the bottom left.
class Camera : public Component {
 public:
  // The camera that was enabled last; null while the scene has none.
  static Camera* Main();

  float fieldOfView = 56;  // Vertical, in degrees.
  float nearClip = 0.05f;
  float farClip = 300;

  Mat4 View() const;
  // To OpenGL's clip space; `aspect` is width over height.
  Mat4 Projection(float aspect) const;

  Ray ScreenRay(Vec2 point, Vec2 screenSize) const;
  // Nothing for a point behind the camera.
  std::optional<Vec2> ToScreen(Vec3 worldPoint, Vec2 screenSize) const;
};

}  // namespace pg
