#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"

namespace pg {

// A ribbon along the way that its object has just come. It narrows and fades with age.
class Trail : public Component {
 public:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  float lifetime = 0.4f;
  float width = 0.05f;
  float minStep = 0.02f;  // The distance between points.
  Color color{1, 1, 1, 0.55f};

  void Clear() { points.clear(); }
  // Oldest first.
  std::span<const Point> Points() const { return points; }

 private:
  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;

  std::vector<Point> points;
};

}  // namespace pg
