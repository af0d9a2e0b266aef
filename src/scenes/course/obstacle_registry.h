#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "scenes/course/setting.h"

namespace pg {

class DataNode;
class Object;

// What an obstacle is built from: one entry of a hole's "obstacles" list.
struct ObstacleSite {
  // A fresh child of `hole` on the obstacle layer, named after the type and already placed by the entry's "at" (a
  // point of the floor) and "heading" (degrees; its forward is the way it acts).
  Object& object;
  // The entry itself. Reading it reports a mistake with the file, the hole and the field.
  const DataNode& settings;
  // A ball may only rest on colliders whose parent is named like this object. Holes are moved but never turned, so
  // a heading in the file is a world heading, and a point in the file is local to this object.
  Object& hole;
  Setting setting;  // Decides the look: a bumper is a mushroom in the woods and a buoy in the cove.
};

using ObstacleBuilder = void (*)(const ObstacleSite& site);

// Null for an unknown type.
ObstacleBuilder FindObstacle(std::string_view type);

}  // namespace pg
