#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/data_node.h"
#include "engine/core/math.h"
#include "scenes/course/obstacle_registry.h"
#include "scenes/course/setting.h"

// A course as its file describes it; docs/courses.md explains every field. Points are local to their hole, angles are
// degrees, and a heading of 0 looks along +Z and one of 90 along +X.
namespace pg {

// A convex (x, z) outline that goes clockwise as seen from above, at one height.
struct Area {
  std::vector<Vec2> outline;
  float height = 0;
};

struct Spot {
  Vec3 at{0};
  float heading = 0;
};

enum class Paving { kTurf, kDeck, kAccent };

// What a piece of floor is made of, and whether it stands on legs or on a wall down to the ground.
struct FloorFinish {
  Paving paving = Paving::kTurf;
  bool legs = false;

  bool operator==(const FloorFinish&) const = default;
};

struct LanePoint {
  Vec3 at{0};
  float width = 0.7f;   // Between the rails.
  float radius = 0.6f;  // Of the bend at this point.
  float bank = 0;       // Positive raises the left side.
  std::optional<float> pitch;
  // These hold from this point to the next.
  bool leftRail = true;
  bool rightRail = true;
  bool gap = false;
};

struct Lane {
  std::vector<LanePoint> points;
  FloorFinish finish;
  bool openStart = false;
  bool openEnd = false;
  bool bridge = false;  // Pits pass under it.
};

struct Plaza {
  Area area;
  FloorFinish finish;
  bool rails = true;
};

struct Pit {
  Area area;
  bool rails = false;
};

// A hill in the floor or, with a negative height, a bowl.
struct Mound {
  Vec3 at{0};
  float radius = 0.5f;
  float height = 0.1f;
  float flat = 0;  // Radius of the level top.
};

struct PropKind;

struct Prop {
  const PropKind* kind = nullptr;
  Spot spot;
  float scale = 1;
  int variant = 0;
};

struct ObstacleEntry {
  std::string type;
  Spot spot;
  std::optional<Vec3> target;  // Where it sends the ball.
  ObstacleBuilder build = nullptr;
  DataNode settings;
};

struct Mark {
  std::string name;
  Spot spot;
};

struct Viewpoint {
  Vec3 from{0};
  Vec3 target{0};
};

// A share of a newcomer's ordinary swings that may leave a hole, because leaving is the risk that its idea offers.
struct AcceptedRisk {
  float leaves = 0;  // From 0 to 1.
  std::string why;
};

struct Hole {
  std::string name;
  std::string where;  // In its file, for messages.
  int par = 0;
  Vec3 origin{0};  // In the world.
  Spot tee;
  std::vector<Spot> slots;
  Vec3 cup{0};
  std::optional<Viewpoint> camera;
  std::optional<AcceptedRisk> risk;

  std::vector<Lane> lanes;
  std::vector<Plaza> plazas;
  std::vector<Pit> pits;
  std::vector<Mound> mounds;
  std::vector<Area> openings;
  std::vector<std::vector<LanePoint>> walls;

  std::vector<ObstacleEntry> obstacles;
  std::vector<Mark> marks;
  std::vector<Area> islands;  // Empty: one island under the whole hole.
  std::vector<Area> clearings;
  std::vector<Prop> scenery;
};

struct Course {
  std::string name;  // Of the file and the scene.
  std::string title;
  Setting setting = Setting::kWoods;
  int showpiece = 0;  // Index of the hole that the course's picture shows.
  std::vector<Hole> holes;

  int Par() const;
};

// [x, y, z], or [x, z] at the given height.
Vec3 ReadPoint(const DataNode& node, float height = 0);

// The names of all files in content/courses, sorted.
std::vector<std::string> CourseNames();

// Both throw a DataError that names the file, the hole and the field of a mistake.
Course LoadCourse(const std::string& name);
Course ReadCourse(const DataNode& file, const std::string& name);

}  // namespace pg
