/*
 * Builds a course's objects and its menu picture from the data. PlanFloor turns a hole into one
 * FloorPlan, and BuildHole uses that same plan for the checks, the floor's model and colliders,
 * the height of obstacles, the hazard below and the default camera, so they agree. BuildCourse
 * sets the holes beside the surroundings, while CoursePicture runs BuildHole on one hole in an
 * inactive studio and takes the model from it.
 */
#include "scenes/course/course_scene.h"

#include <fmt/format.h>

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/layers.h"
#include "scenes/course/cup.h"
#include "scenes/course/floor_models.h"
#include "scenes/course/scenery/landscape.h"
#include "scenes/play/ball.h"

namespace pg {
namespace {

constexpr float kSnapToFloor = 0.1f;  // Nobody can work out the height of a slope by hand.
constexpr float kKillLevel = -2.2f;
constexpr float kHazardMargin = 12;  // Farther than a ball flies from the floor.

Object& AddAt(Object& parent, std::string name, const Spot& spot) {
  return parent.AddChild(std::move(name)).SetLocalPosition(spot.at).SetLocalEuler({0, spot.heading, 0});
}

void RequireFloorAt(const FloorPlan& floor, Vec3 point, const Hole& hole, std::string_view field) {
  const std::optional<float> height = floor.HeightNear(point);
  if (height && std::abs(*height - point.y) < 0.01f) return;
  // The height in the message has three decimals, so copying it into the file passes the tolerance
  // of 0.01.
  throw DataError(
      fmt::format("{}.{}: {}", hole.where, field,
                  height ? fmt::format("the floor there is at height {:.3f}", *height) : "is not on the floor"));
}

void CheckPlaces(const Hole& hole, const FloorPlan& floor) {
  RequireFloorAt(floor, hole.tee.at, hole, "tee");
  for (const Spot& slot : hole.slots) RequireFloorAt(floor, slot.at, hole, "slots");
  // Four points 0.01 outside the rim must all have the cup's height, so it needs level floor round
  // it.
  for (Vec2 beside : CircleOutline(kCupRadius + 0.01f, 4))
    RequireFloorAt(floor, hole.cup + Raised(beside, 0), hole, "cup");
}

void AddTee(Object& holeObject, const Hole& hole) {
  // Tee and slots mark the centre of a resting ball, not the floor under it.
  const Vec3 lift{0, kBallRadius, 0};
  Object& tee = AddAt(holeObject, "Tee", {hole.tee.at + lift, hole.tee.heading});
  for (const Spot& slot : hole.slots) {
    // Slots hang under the tee but are given in the hole's space, hence the way through world
    // space. The heading goes in unconverted, which is right as long as holes are shifted and not
    // turned.
    tee.AddChild("Slot").SetPosition(holeObject.ToWorld(slot.at + lift)).SetEuler({0, slot.heading, 0});
  }
  MeshBuilder rings;
  for (const Spot& spot : hole.slots.empty() ? std::vector{hole.tee} : hole.slots) {
    rings.Sides(24).Disc(0.095f, Rgb(0xf6f9ff), {.at = spot.at + Vec3{0, 0.002f, 0}}, 0.08f);
  }
  holeObject.AddChild("Tee Mark").Add<MeshRenderer>(rings.Build(), Material{}, Shadow::kNone);
}

void AddFloor(Object& holeObject, const FloorPlan& plan, const CourseTheme& theme) {
  const MeshPtr surface = FloorModel(plan, theme);
  Object& floor = holeObject.AddChild("Floor");
  floor.Add<MeshRenderer>(surface);
  floor.Add<MeshCollider>(*surface);
  // One level down, so that a ball that stops on a rail does not count as lying on the hole. Its pieces are the
  // collider's children, which the camera fades one by one.
  Object& frame = floor.AddChild("Frame");
  frame.layer = kRailLayer;
  frame.Add<MeshCollider>(*FrameCollider(plan));
  const FrameModels models = FrameModel(plan, theme);
  for (const MeshPtr& piece : models.pieces) frame.AddChild("Piece").Add<MeshRenderer>(piece);
  floor.AddChild("Fixings").Add<MeshRenderer>(models.fixings);
}

void AddObstacle(Object& holeObject, const ObstacleEntry& entry, const FloorPlan& floor, Setting setting) {
  Spot spot = entry.spot;
  const std::optional<float> height = floor.HeightNear(spot.at);
  // A height of 0.25 over a floor at 0.31 becomes 0.31; one of 0.5 is kept, so an obstacle can
  // hang in the air.
  if (height && std::abs(*height - spot.at.y) < kSnapToFloor) spot.at.y = *height;
  Object& object = AddAt(holeObject, entry.type, spot);
  object.layer = kObstacleLayer;
  entry.build({object, entry.settings, holeObject, setting});
}

// What ends the flight of a ball that misses the land: the sea, or a kill zone in the sky below.
ObstacleEntry Hazard(const FloorPlan& floor, const CourseTheme& theme) {
  const std::string type = theme.sea ? "water" : "kill";
  const Vec2 size = floor.extent.Grown(kHazardMargin).Size();
  // Made like an entry of a course file, so that AddObstacle can build it; the settings go through
  // JSON because builders take a DataNode.
  return {.type = type,
          .spot = {Raised(floor.extent.Center(), theme.sea ? kSeaLevel : kKillLevel)},
          .build = FindObstacle(type),
          .settings = DataNode::Parse(fmt::format(R"({{"size": [{}, {}], "invisible": true}})", size.x, size.y), type)};
}

// From high behind the tee, far enough back for the whole hole to fit a tall screen.
Viewpoint Overview(const Hole& hole, const FloorPlan& floor) {
  const Quat heading = FromEuler(0, hole.tee.heading, 0);
  // The floor's size as seen from the tee: 4 by 10 on the plan becomes 10 wide and 4 long at
  // heading 90.
  const Vec3 size = glm::abs(glm::inverse(heading) * Raised(floor.extent.Size(), 0));
  const Vec3 target = Raised(floor.extent.Center(), (hole.tee.at.y + hole.cup.y) / 2);
  // The first term decides for wide holes and the second for narrow ones: 4 wide and 10 long gives
  // max(10.6, 9.5) + 1 = 11.6, while 1 wide gives max(4.9, 9.5) + 1 = 10.5.
  const float distance = std::max(1.9f * size.x + 0.3f * size.z, 0.95f * size.z) + 1;
  return {target - heading * FromEuler(38, 0, 0) * kForward * distance, target};
}

void AddHoleCamera(Object& holeObject, const Viewpoint& view) {
  Object& camera = holeObject.AddChild("Hole Camera");
  // Before the component is added, so that the camera does not come to life yet.
  camera.SetActive(false);
  camera.SetLocalPosition(view.from).SetLocalRotation(LookRotation(view.target - view.from));
  camera.Add<VirtualCamera>().focus = glm::distance(view.from, view.target);
}

void BuildHole(Object& holeObject, const Hole& hole, const FloorPlan& floor, Setting setting) {
  const CourseTheme& theme = ThemeOf(setting);
  // Runs first, so a misplaced tee, slot or cup throws before any part of the hole is added.
  CheckPlaces(hole, floor);
  holeObject.layer = kLaneLayer;
  AddTee(holeObject, hole);
  AddFloor(holeObject, floor, theme);
  BuildCup(holeObject, hole.cup, theme);
  for (const ObstacleEntry& entry : hole.obstacles) AddObstacle(holeObject, entry, floor, setting);
  AddObstacle(holeObject, Hazard(floor, theme), floor, setting);
  for (const Mark& mark : hole.marks) AddAt(holeObject, mark.name, mark.spot);
  AddHoleCamera(holeObject, hole.camera.value_or(Overview(hole, floor)));
  BuildLandscape(holeObject, hole, floor, theme);
}

// The ground round a floor and between it and a camera that looks along `heading`.
Area Foreground(const FloorPlan& floor, float heading) {
  const Vec2 towardsCamera = Flat(FromEuler(0, heading, 0) * kForward) * -4.0f;
  std::vector<Vec2> points;
  // Each border point counts twice, once in place and once 4 nearer the camera, so the hull covers
  // the strip between them.
  for (const FloorBorder& border : floor.borders) {
    for (Vec3 point : border.points) points.insert(points.end(), {Flat(point), Flat(point) + towardsCamera});
  }
  return {Inflated(ConvexHull(points), 0.45f)};
}

}  // namespace

Object& BuildHoles(const Course& course) {
  Object& bahnen = NewObject("bahnen");
  for (const Hole& hole : course.holes) {
    Object& holeObject = bahnen.AddChild(std::to_string(bahnen.ChildCount() + 1)).SetLocalPosition(hole.origin);
    BuildHole(holeObject, hole, PlanFloor(hole), course.setting);
  }
  return bahnen;
}

CourseScene BuildCourse(const Course& course) {
  Object& surroundings = NewObject("Surroundings");
  BuildSurroundings(surroundings, course);
  // BuildSurroundings has to leave a child named "Sun", as the result of the search is
  // dereferenced at once.
  return {BuildHoles(course), surroundings, *surroundings.FindChild("Sun")};
}

std::shared_ptr<const Image> CoursePicture(const Course& course) {
  // A copy, because the picture adds a clearing of its own.
  Hole hole = course.holes[course.showpiece];
  const CourseTheme& theme = ThemeOf(course.setting);
  const FloorPlan floor = PlanFloor(hole);
  const float heading = hole.tee.heading - 20;
  // Strewn props only frame the lane: at the size of a tile it would be lost among them.
  hole.clearings.push_back(Foreground(floor, heading));
  const Photo photo{.size = {512, 512},
                    .viewAngles = {34, heading, 0},
                    .fieldOfView = 42,
                    .target = Raised(floor.extent.Center(), 0.25f),
                    .distance = 0.95f * glm::length(floor.extent.Size()),
                    .atmosphere = theme.atmosphere,
                    .sunAngles = theme.sunAngles,
                    .sunColor = theme.sunColor};
  // Captures copies, so it depends on neither the course nor these locals when it is called.
  const auto model = [hole, floor, setting = course.setting] {
    // Built under an inactive object, none of it ever comes to life.
    Object& studio = NewObject("Studio");
    studio.SetActive(false);
    Object& subject = studio.AddChild("1");
    BuildHole(subject, hole, floor, setting);
    // The picture goes without BuildSurroundings, so the sea has to be added here.
    if (ThemeOf(setting).sea) AddSea(subject);
    // Collected before the studio and all under it are destroyed.
    Model parts = ModelOf(subject);
    studio.Destroy();
    return parts;
  };
  return Image::FromModel(model, photo);
}

}  // namespace pg
