#include "scenes/course/obstacle_registry.h"

namespace pg {

ObstacleBuilder FindObstacle(std::string_view) {
  return [](const ObstacleSite&) {};
}

}  // namespace pg
