/*
 * Checks how a course description in JSON becomes floor, rails and holes, and how mistakes in it
 * are reported. One-hole courses written in the tests give exact rail lengths and error paths,
 * while the game's own courses are searched for cracks and for ground under the start. A course
 * goes from ReadCourse or LoadCourse through PlanFloor to FloorModel, or into BuildHoles, which
 * runs here inside a world that has Physics.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "scenes/course/course_scene.h"
#include "scenes/course/floor_models.h"

namespace pg {
namespace {

// The fields land at the end of the only hole's braces, so they must come without a trailing
// comma. Errors name the file as test.json, which the last test relies on.
Course CourseWithHole(std::string_view fields) {
  const std::string text =
      fmt::format(R"({{"title": "T", "setting": "woods", "holes": [{{"name": "A", "par": 2, {}}}]}})", fields);
  return ReadCourse(DataNode::Parse(text, "test.json"), "test");
}

float RailLength(const FloorPlan& plan) {
  float length = 0;
  for (const FloorBorder& border : plan.borders) {
    for (size_t i = 1; border.rail && i < border.points.size(); ++i)
      length += glm::distance(border.points[i - 1], border.points[i]);
  }
  return length;
}

// Alone, the first lane is 1 by 4 with 10 of rail. The branch sticks out by 2 and adds both its
// sides: 10 + 2 * 2 = 14. Overlapping or end to end, the lanes make one strip of 1 by 6, again 14.
// A bridge crosses at another height, so it adds a full outline of 10. The gap leaves 6 of floor
// with two sides and the two outer ends, and the opening takes 1.5 off 14.
TEST(CourseBuilder, RailsRunRoundWhatPiecesCoverTogether) {
  // With its rails each lane is 1 wide.
  const auto withSecondLane = [](std::string_view path, std::string_view more = "") {
    return RailLength(PlanFloor(CourseWithHole(fmt::format(R"("tee": {{"at": [0, 1]}}, "cup": [0, 3.5], {}
        "lanes": [{{"width": 0.93, "path": [[0, 0], [0, 4]]}}, {{"width": 0.93, "path": {}}}])",
                                                           more, path))
                                    .holes[0]));
  };
  EXPECT_NEAR(withSecondLane("[[0, 2], [2.5, 2]]"), 14, 0.02) << "a branch";
  EXPECT_NEAR(withSecondLane("[[0, 3], [0, 6]]"), 14, 0.02) << "flush along both sides";
  EXPECT_NEAR(withSecondLane("[[0, 4], [0, 6]]"), 14, 0.02) << "end to end";
  EXPECT_NEAR(withSecondLane("[[-2, 1, 2], [2, 2]]"), 20, 0.02) << "a bridge";
  EXPECT_NEAR(withSecondLane(R"([[0, 4], {"at": [0, 5], "gap": true}, [0, 6], [0, 7]])"), 14, 0.02) << "a gap";
  EXPECT_NEAR(withSecondLane("[[0, 4], [0, 6]]", R"("openings": [{"at": [0.5, 2], "size": [0.4, 1.5]}],)"), 12.5, 0.02);
}

// An edge that only one triangle has is a crack, unless it lies on a border or round the cup.
TEST(CourseBuilder, NoFloorInTheContentHasACrack) {
  for (const std::string& name : CourseNames()) {
    for (const Hole& hole : LoadCourse(name).holes) {
      const FloorPlan plan = PlanFloor(hole);
      const MeshPtr floor = FloorModel(plan, ThemeOf(Setting::kWoods));
      // Holds each directed edge until the neighbouring triangle brings it in the other direction.
      // Corners must be exactly equal, as the key is made of raw floats.
      std::map<std::array<float, 6>, std::pair<Vec3, Vec3>> unmatched;
      for (size_t i = 0; i < floor->vertices.size(); ++i) {
        // Every three vertices are a triangle, and i - 2 closes it: 3 to 4, 4 to 5, 5 to 3.
        const Vec3 a = floor->vertices[i].position, b = floor->vertices[i % 3 == 2 ? i - 2 : i + 1].position;
        if (!unmatched.erase({b.x, b.y, b.z, a.x, a.y, a.z})) unmatched[{a.x, a.y, a.z, b.x, b.y, b.z}] = {a, b};
      }
      for (const auto& [key, edge] : unmatched) {
        const Vec2 middle = Flat(edge.first + edge.second) / 2.0f;
        // Negative within the cup's radius, which also passes the check below.
        float nearest = glm::distance(middle, Flat(hole.cup)) - kCupRadius;
        for (const FloorBorder& border : plan.borders) {
          for (size_t i = 1; i < border.points.size(); ++i) {
            nearest = std::min(nearest, DistanceToSegment(middle, Flat(border.points[i - 1]), Flat(border.points[i])));
          }
        }
        const bool speck = glm::distance(edge.first, edge.second) < 0.01f;
        EXPECT_TRUE(nearest < 0.01f || speck) << hole.where << " at " << middle.x << ", " << middle.y;
      }
    }
  }
}

TEST(CourseBuilder, TheBallStartsOnGroundNamedAfterItsHole) {
  World world;
  world.AddService<Physics>();
  world.Build([] { BuildHoles(LoadCourse("FriendlyForest")); });
  for (const Object* hole : FindObject("bahnen")->Children()) {
    const auto hit = Service<Physics>().Raycast(hole->Child(0).Position(), -kUp, 0.2f);
    ASSERT_TRUE(hit);
    // Indexes start at 0 and names at 1, so the first hole's ground sits under an object named 1.
    EXPECT_EQ(hit->collider->Owner().Parent()->name, std::to_string(hole->SiblingIndex() + 1));
  }
}

TEST(CourseBuilder, AMistakeNamesTheFileTheHoleAndTheField) {
  const std::string lane = R"("lanes": [{"path": [[0, 0], [0, 4]]}])", tee = R"("tee": {"at": [0, 1]}, )";
  // Valid by itself, so a case built on it can fail only through what it adds.
  const std::string sound = tee + R"("cup": [0, 3], )" + lane;
  const std::pair<std::string, std::string> cases[] = {
      {R"("cup": [0, 3], )" + lane, "tee"},
      {tee + lane, "cup"},
      {tee + R"("cup": [2, 3], )" + lane, "cup"},
      {R"("tee": {"at": [0, 0.5, 1]}, "cup": [0, 3], )" + lane, "tee"},
      {tee + R"("cup": [0, 3], "lanes": [{"path": [[0, 0], [0, 0]]}])", "lanes[0].path[1]"},
      {tee + R"("cup": [0, 3], "lanes": [{"path": [[0, 0], [0, 4]], "widht": 1}])", "lanes[0].widht"},
      {sound + R"(, "plazas": [{"at": [0, 0], "outline": [[0, 0], [0, 2], [0.2, 0.2], [2, 0]]}])", "plazas[0].outline"},
      {sound + R"(, "obstacles": [{"type": "dragon", "at": [0, 2]}])", "obstacles[0].type"},
      {sound + R"(, "obstacles": [{"type": "teleporter", "at": [0, 2]}])", "obstacles[0].to"},
      {sound + R"(, "scenery": [{"type": "pine", "at": [0, 1e9]}])", "scenery[0].at"},
      {sound + R"(, "risk": {"leaves": 0.3})", "risk.why"},
      {sound + R"(, "risk": {"leaves": 30, "why": "a jump"})", "risk.leaves"},
  };
  for (const auto& [fields, field] : cases) {
    World world;
    world.AddService<Physics>();
    std::string message;
    world.Build([&] {
      try {
        BuildHoles(CourseWithHole(fields));
      } catch (const DataError& error) {
        message = error.what();
      }
    });
    // rfind from position 0 asks whether the message starts with the path. A mistake that passes
    // unnoticed leaves the message empty, and this fails.
    EXPECT_EQ(message.rfind("test.json: holes[0]." + field, 0), 0) << field << " gave: " << message;
  }
}

}  // namespace
}  // namespace pg
