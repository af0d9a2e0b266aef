#pragma once

#include <map>
#include <vector>

#include "scenes/course/course.h"

namespace pg {
class Object;
}

namespace pg::autoplay {

// How far it is to the cup from every place on a hole's floor: round the rails, over gaps, and by cannon or teleporter.
// It ignores whatever else stands in the way, so it can only rank places; the physics has the last word.
class WayMap {
 public:
  // Surveys the floor of `hole`, which must be in the current world.
  WayMap(const Object& hole, const Hole& described);

  float DistanceToCup(Vec3 position) const;
  // Points about 0.1 apart, ending at the cup.
  std::vector<Vec3> WayFrom(Vec3 position) const;
  // The centres of balls lying all over the floor, clear of its edges.
  std::vector<Vec3> Places() const;

 private:
  struct Place {
    Vec3 position{0};
    float distance = 0;
    int next = -1;
    std::vector<std::pair<int, float>> reachedFrom;  // With the cost of that step.
  };
  using Cell = std::pair<int, int>;

  void Survey(const Object& floor);
  void LinkOnwards(int from, Cell cell, Cell step);
  void LinkObstacles(const Object& hole, const Hole& described);
  void MeasureFrom(int goal);
  int NearestTo(Vec3 position) const;

  std::vector<Place> places;
  std::multimap<Cell, int> cells;  // Lanes may cross above each other.
  Vec3 cup{0};
};

}  // namespace pg::autoplay
