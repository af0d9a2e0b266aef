/*
 * Supplies a fixed light that turns with the eye, and tests boxes against the six planes of the
 * clip volume.
 */
#include "engine/render/passes/draw_list.h"

namespace pg::render {

Lighting StudioLighting(const Eye& eye) {
  constexpr float kBeyondSight = 1e8f;
  return {.atmosphere = {.ambientSky = Rgb(0xbdc2d6),
                         .ambientGround = Rgb(0x9999b2),
                         .fogStart = kBeyondSight,
                         .fogEnd = 2 * kBeyondSight},
          .sunDirection = glm::normalize(eye.Forward() * 0.7f + eye.Right() * 0.5f - eye.Up() * 0.65f)};
}

bool InView(const Bounds& bounds, const Mat4& toClip) {
  const Mat4 rows = glm::transpose(toClip);
  const Vec4 center(bounds.Center(), 1);
  const Vec3 half = bounds.Size() * 0.5f;
  for (int axis = 0; axis < 3; ++axis) {
    for (const Vec4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]}) {
      // The second term is how far the box reaches towards the plane's inner side, so this rejects
      // it only if its innermost corner is outside. A box beyond a corner of the view may still
      // pass.
      if (glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
    }
  }
  return true;
}

}  // namespace pg::render
