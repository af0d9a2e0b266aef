/*
 * Turns a course's JSON into a Course and rejects mistakes as it goes. ReadCourse hands each hole
 * to ReadHole, which runs a small reader over each list of parts through ReadEach. A record's
 * reader names the fields it accepts, except for obstacles, so a misspelt one fails instead of
 * being ignored. Positions stay local to their hole; its place in the world is set last, once the
 * hole's index is known.
 */
#include <fmt/format.h>

#include <algorithm>

#include "base/files.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/polygon.h"
#include "scenes/course/course.h"
#include "scenes/course/lane_path.h"
#include "scenes/course/plane_geometry.h"
#include "scenes/course/scenery/props.h"
#include "scenes/course/theme.h"

namespace pg {
namespace {

// Also the limit of Positive. The messages there and in ReadPoint spell the number out and must
// change with it.
constexpr float kFarthest = 40;  // From a hole's origin.

std::filesystem::path CourseFolder() { return ContentFolder() / "courses"; }

// Holes stand in rows of three, each on a place of its own, so that changing one never moves another's ghosts.
Vec3 HoleOrigin(int index) {
  constexpr float kColumns[] = {0, 24, -24};
  const int row = index / 3;
  // Odd rows move over by half a column: index 4 is row 1, column 1 and lands at x = 24 + 12 = 36,
  // z = 26.
  return {kColumns[index % 3] + 12.0f * (row % 2), 0, 26.0f * row};
}

float Positive(const DataNode& node, float fallback) {
  const float value = node.Float(fallback);
  node.Require(value > 0 && value <= kFarthest, "must be above 0 and at most 40");
  return value;
}

float Within(const DataNode& node, float limit) {
  const float value = node.Float(0);
  node.Require(std::abs(value) <= limit, fmt::format("must lie between -{0} and {0}", limit));
  return value;
}

Spot ReadSpot(const DataNode& node, float height = 0) {
  return {ReadPoint(node["at"], height), node["heading"].Float(0)};
}

Spot ReadPlainSpot(const DataNode& node) {
  node.AllowOnly({"at", "heading"});
  return ReadSpot(node);
}

// The decltype only names what read returns; read is not called on the list itself. Items keep
// their order, which numbers the holes.
template <class Read>
auto ReadEach(const DataNode& list, Read read) {
  std::vector<decltype(read(list))> items;
  for (const DataNode& item : list.Items()) items.push_back(read(item));
  return items;
}

// Treats the outline as a closed lane and lets SampleLane bend it at the corners. It starts in the
// middle of the closing edge, so that each corner is an inner point of the path: for a square that
// begins at (-1, -1) and ends at (1, -1), the start is (0, -1).
std::vector<Vec2> WithRoundCorners(const std::vector<Vec2>& outline, float radius) {
  const Vec2 start = (outline.back() + outline.front()) / 2.0f;
  std::vector<LanePoint> path{{.at = Raised(start, 0)}};
  for (Vec2 corner : outline) path.push_back({.at = Raised(corner, 0), .radius = radius});
  path.push_back(path.front());
  std::vector<Vec2> rounded;
  for (const LaneSection& section : SampleLane(path)) rounded.push_back(Flat(section.center));
  // The last sample falls on the first one again.
  rounded.pop_back();
  return rounded;
}

std::vector<Vec2> ReadOutline(const DataNode& node) {
  if (node["radius"]) {
    const float radius = Positive(node["radius"], 1);
    return CircleOutline(radius, radius < 0.45f ? 24 : 48);
  }
  if (const DataNode corners = node["outline"]) {
    const std::vector<Vec2> given = ReadEach(corners, [](const DataNode& corner) { return Flat(ReadPoint(corner)); });
    // A hull that has lost corners shows that the shape was not convex. Returning the hull makes
    // the direction of the outline independent of the file's.
    const std::vector<Vec2> hull = ConvexHull(given);
    corners.Require(hull.size() >= 3 && hull.size() == given.size(),
                    "must be convex; overlap several for other shapes");
    return hull;
  }
  node.Require(static_cast<bool>(node["size"]), "needs a radius, a size or an outline");
  const Vec2 half = Flat(ReadPoint(node["size"])) / 2.0f;
  node["size"].Require(half.x > 0 && half.y > 0, "must be above 0");
  // Clockwise from above: a size of [2, 1] gives (-1, -0.5), (-1, 0.5), (1, 0.5), (1, -0.5).
  return {-half, {-half.x, half.y}, half, {half.x, -half.y}};
}

// Callers pass the fields that they read from the same node themselves, because AllowOnly has to
// see all of them at once.
Area ReadArea(const DataNode& node, std::vector<std::string_view> otherFields) {
  otherFields.insert(otherFields.end(), {"at", "heading", "radius", "size", "outline", "round"});
  node.AllowOnly(otherFields);
  const Spot spot = ReadSpot(node);
  Area area{ReadOutline(node), spot.at.y};
  if (node["round"]) area.outline = WithRoundCorners(area.outline, Positive(node["round"], 1));
  const Quat turn = FromEuler(0, spot.heading, 0);
  // Turned about the area's own origin, then moved; with heading 90 the local corner (0, 1) ends
  // up 1 along +X from the spot.
  for (Vec2& corner : area.outline) corner = Flat(spot.at + turn * Raised(corner, 0));
  return area;
}

Area ReadPlainArea(const DataNode& node) { return ReadArea(node, {}); }

FloorFinish ReadFinish(const DataNode& node) {
  // OneOf gives the index of the word, so the list must keep the order of Paving.
  const auto surface = static_cast<Paving>(node["surface"] ? node["surface"].OneOf({"turf", "deck", "accent"}) : 0);
  // A deck stands on legs and the other surfaces do not, unless the file says otherwise.
  return {surface, node["legs"].Bool(surface == Paving::kDeck)};
}

// Reads the fields that a lane gives to all its points and that a point may change for itself.
void ReadLaneShape(const DataNode& node, LanePoint& point) {
  point.width = Positive(node["width"], point.width);
  point.radius = Positive(node["radius"], point.radius);
  if (!node["rails"]) return;
  // The index serves as two bits: left is 1, right is 2 and both is 3, so the words must keep this
  // order.
  const size_t rails = node["rails"].OneOf({"none", "left", "right", "both"});
  point.leftRail = rails & 1;
  point.rightRail = rails & 2;
}

// A point without a height keeps that of the point before it.
std::vector<LanePoint> ReadPath(const DataNode& node, const LanePoint& usual) {
  std::vector<LanePoint> points;
  for (const DataNode& item : node.Items()) {
    // Each point starts afresh from the lane's values: in a lane 1 wide, a point with width 0.5
    // does not narrow the next.
    LanePoint point = usual;
    point.at = ReadPoint(item.IsRecord() ? item["at"] : item, points.empty() ? 0 : points.back().at.y);
    if (item.IsRecord()) {
      item.AllowOnly({"at", "width", "radius", "rails", "bank", "pitch", "gap"});
      ReadLaneShape(item, point);
      point.bank = Within(item["bank"], 60);
      // Left empty when absent, which differs from a pitch of 0.
      if (item["pitch"]) point.pitch = Within(item["pitch"], 60);
      point.gap = item["gap"].Bool(false);
    }
    // Measured on the plan, so two points straight above each other fail too. It also keeps the
    // normalize calls below from dividing by zero.
    item.Require(points.empty() || glm::distance(Flat(point.at), Flat(points.back().at)) > 0.02f,
                 "is too close to the point before it");
    if (points.size() >= 2) {
      const Vec2 before = glm::normalize(Flat(points.back().at - points[points.size() - 2].at));
      // The dot product is the cosine of the turn, so bends sharper than about 162 degrees are
      // refused.
      item.Require(glm::dot(before, glm::normalize(Flat(point.at - points.back().at))) > -0.95f, "doubles back");
    }
    points.push_back(point);
  }
  node.Require(points.size() >= 2, "needs at least two points");
  return points;
}

Lane ReadLane(const DataNode& node) {
  node.AllowOnly({"path", "width", "radius", "rails", "open", "bridge", "surface", "legs"});
  LanePoint usual;
  ReadLaneShape(node, usual);
  const size_t open = node["open"] ? node["open"].OneOf({"none", "start", "end", "both"}) : 0;
  return {ReadPath(node["path"], usual), ReadFinish(node), (open & 1) != 0, (open & 2) != 0,
          node["bridge"].Bool(false)};
}

Plaza ReadPlaza(const DataNode& node) {
  return {ReadArea(node, {"rails", "surface", "legs"}), ReadFinish(node), node["rails"].Bool(true)};
}

Pit ReadPit(const DataNode& node) { return {ReadArea(node, {"rails"}), node["rails"].Bool(false)}; }

Mound ReadMound(const DataNode& node) {
  node.AllowOnly({"at", "radius", "height", "flat"});
  const Mound mound{ReadPoint(node["at"]), Positive(node["radius"], 0.5f), Within(node["height"], 2),
                    node["flat"].Float(0)};
  // Strictly less, so that the slope round the level top keeps some width.
  node["flat"].Require(mound.flat >= 0 && mound.flat < mound.radius, "must be less than the radius");
  return mound;
}

std::vector<LanePoint> ReadWall(const DataNode& node) {
  node.AllowOnly({"path", "radius"});
  return ReadPath(node["path"], {.radius = Positive(node["radius"], 0.15f)});
}

// No AllowOnly here: an obstacle has settings of its own, so the whole node goes along for its
// builder.
ObstacleEntry ReadObstacle(const DataNode& node) {
  const std::string type = node["type"].Text();
  const ObstacleBuilder build = FindObstacle(type);
  node["type"].Require(build, fmt::format("there is no obstacle \"{}\"", type));
  return {type, ReadSpot(node), node["to"] ? std::optional(ReadPoint(node["to"])) : std::nullopt, build, node};
}

Prop ReadProp(const DataNode& node) {
  node.AllowOnly({"type", "at", "heading", "scale", "variant"});
  const PropKind* kind = FindProp(node["type"].Text());
  node["type"].Require(kind, fmt::format("there is no prop \"{}\"", node["type"].Text()));
  node["variant"].Require(node["variant"].Int(0) >= 0, "must not be negative");
  // Without a height a prop stands at kGroundLevel, where other spots get 0.
  return {kind, ReadSpot(node, kGroundLevel), Positive(node["scale"], 1), node["variant"].Int(0)};
}

Hole ReadHole(const DataNode& node) {
  node.AllowOnly({"name", "idea", "par", "tee", "slots", "cup", "camera", "lanes", "plazas", "pits", "mounds",
                  "openings", "walls", "obstacles", "marks", "islands", "clearings", "scenery", "risk"});
  node["tee"].Require(static_cast<bool>(node["tee"]), "is missing");
  Hole hole{.name = node["name"].Text(),
            .par = node["par"].Int(),
            .tee = ReadPlainSpot(node["tee"]),
            .slots = ReadEach(node["slots"], ReadPlainSpot),
            .cup = ReadPoint(node["cup"]),
            .lanes = ReadEach(node["lanes"], ReadLane),
            .plazas = ReadEach(node["plazas"], ReadPlaza),
            .pits = ReadEach(node["pits"], ReadPit),
            .mounds = ReadEach(node["mounds"], ReadMound),
            .openings = ReadEach(node["openings"], ReadPlainArea),
            .walls = ReadEach(node["walls"], ReadWall),
            .obstacles = ReadEach(node["obstacles"], ReadObstacle),
            .islands = ReadEach(node["islands"], ReadPlainArea),
            .clearings = ReadEach(node["clearings"], ReadPlainArea),
            .scenery = ReadEach(node["scenery"], ReadProp)};
  node["par"].Require(hole.par >= 1 && hole.par <= 14, "must lie between 1 and 14");
  node["lanes"].Require(!hole.lanes.empty() || !hole.plazas.empty(), "a hole needs a lane or a plaza");
  for (const auto& [name, mark] : node["marks"].Fields()) hole.marks.push_back({name, ReadPlainSpot(mark)});
  if (const DataNode camera = node["camera"]) {
    camera.AllowOnly({"from", "target"});
    hole.camera = Viewpoint{ReadPoint(camera["from"]), ReadPoint(camera["target"])};
  }
  if (const DataNode risk = node["risk"]) {
    risk.AllowOnly({"leaves", "why"});
    hole.risk = AcceptedRisk{risk["leaves"].Float(), risk["why"].Text()};
    risk["leaves"].Require(hole.risk->leaves > 0 && hole.risk->leaves <= 1, "must lie above 0 and up to 1");
    risk["why"].Require(!hole.risk->why.empty(), "must say why the hole may lose so many balls");
  }
  hole.where = node.Where();
  return hole;
}

}  // namespace

Vec3 ReadPoint(const DataNode& node, float height) {
  node.Require(static_cast<bool>(node), "is missing");
  const std::vector<float> numbers = node.Floats();
  node.Require(numbers.size() == 2 || numbers.size() == 3, "must be [x, z] or [x, y, z]");
  for (float number : numbers) node.Require(std::abs(number) <= kFarthest, "lies more than 40 from the hole's origin");
  // The first and last number are x and z in both forms: at height 0.5, [1, 2] becomes (1, 0.5,
  // 2).
  return {numbers.front(), numbers.size() == 3 ? numbers[1] : height, numbers.back()};
}

int Course::Par() const {
  int par = 0;
  for (const Hole& hole : holes) par += hole.par;
  return par;
}

std::vector<std::string> CourseNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(CourseFolder())) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem());
  }
  // A directory is listed in no particular order.
  std::sort(names.begin(), names.end());
  return names;
}

Course LoadCourse(const std::string& name) {
  return ReadCourse(DataNode::Load(CourseFolder() / (name + ".json")), name);
}

Course ReadCourse(const DataNode& file, const std::string& name) {
  file.AllowOnly({"title", "setting", "showpiece", "holes"});
  // The words of the setting must follow the order of Setting. The showpiece counts from 1 in the
  // file and from 0 here: 3 becomes 2, and a missing one means the first hole.
  Course course{.name = name,
                .title = file["title"].Text(),
                .setting = static_cast<Setting>(file["setting"].OneOf({"woods", "cove", "snow", "foundry"})),
                .showpiece = file["showpiece"].Int(1) - 1,
                .holes = ReadEach(file["holes"], ReadHole)};
  // Comes before the showpiece's check, which an empty course would fail with a misleading
  // message.
  file["holes"].Require(!course.holes.empty(), "a course needs a hole");
  file["showpiece"].Require(course.showpiece >= 0 && course.showpiece < std::ssize(course.holes),
                            "is not a hole's number");
  for (int i = 0; i < std::ssize(course.holes); ++i) course.holes[i].origin = HoleOrigin(i);
  return course;
}

}  // namespace pg
