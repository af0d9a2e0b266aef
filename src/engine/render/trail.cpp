/*
 * Ages the trail's points and drops the expired ones before it adds the present place, so at least
 * one point remains after each update.
 */
#include "engine/render/trail.h"

namespace pg {

void Trail::OnLateUpdate() {
  const float seconds = DeltaTime();
  for (Point& point : points) point.age += seconds;
  std::erase_if(points, [this](const Point& point) { return point.age >= lifetime; });

  const Vec3 position = Owner().DrawPosition();
  if (points.empty() || glm::distance(points.back().position, position) >= minStep) points.push_back({position});
}

}  // namespace pg
