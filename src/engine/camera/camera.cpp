/*
 * Converts between world space and screen pixels, using the pose of the camera's object.
 */
#include "engine/camera/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/world.h"

namespace pg {

Camera* Camera::Main() {
  const auto cameras = FindAll<Camera>();
  return cameras.empty() ? nullptr : cameras.back();
}

Mat4 Camera::View() const { return glm::inverse(ComposeMatrix(Owner().Position(), Owner().Rotation(), Vec3(1))); }

Mat4 Camera::Projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

Ray Camera::ScreenRay(Vec2 point, Vec2 screenSize) const {
  // Dividing both axes by the height widens x by the aspect: at 1920 by 1080, the right edge gives
  // 1.78 times the tangent of half the field of view.
  const Vec2 slope = (2.f * point - screenSize) / screenSize.y * std::tan(glm::radians(fieldOfView) / 2);
  return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

std::optional<Vec2> Camera::ToScreen(Vec3 worldPoint, Vec2 screenSize) const {
  const Vec4 clip = Projection(screenSize.x / screenSize.y) * View() * Vec4(worldPoint, 1);
  // `w` is the depth ahead; dividing by a negative one would mirror the point onto the screen.
  if (clip.w <= 0) return std::nullopt;
  return (Vec2(clip) / clip.w + 1.f) / 2.f * screenSize;
}

}  // namespace pg
