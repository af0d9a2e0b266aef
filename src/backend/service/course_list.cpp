/*
 * Builds the list of playable courses from the catalogue, reading each course's own file for its
 * number of holes and start positions. Maps are filed under the name that the catalogue gives,
 * campaign levels under a name made from their number.
 */
#include "backend/service/course_list.h"

#include <algorithm>

#include "backend/client/names.h"
#include "base/data_node.h"

namespace pg::backend {
namespace {

// `listing` is where the catalogue names the course.
CourseList::Course ReadCourse(const std::filesystem::path& coursesFolder, const std::string& name,
                              const DataNode& listing) {
  // Checked before the name becomes part of a file path, so it cannot hold a separator or dots.
  listing.Require(IsValidIdentifier(name), "may hold only letters, digits, '_' and '-'");
  const DataNode holes = DataNode::Load(coursesFolder / (name + ".json"))["holes"];
  const std::vector<DataNode> list = holes.Items();
  holes.Require(!list.empty(), "needs a hole");
  // A hole without slots starts every player from its tee.
  const int slots = static_cast<int>(list.front()["slots"].Items().size());
  // Only the first hole's slots count: 18 holes whose first has no slots give 18 holes and 1 start
  // position.
  return {.holes = static_cast<int>(list.size()), .startPositions = std::max(slots, 1)};
}

}  // namespace

CourseList CourseList::Load(const std::filesystem::path& contentFolder) {
  const std::filesystem::path catalogue = contentFolder / "catalogue", courses = contentFolder / "courses";
  CourseList list;
  const DataNode levels = DataNode::Load(catalogue / "levels.json");
  for (const char* group : {"courses", "specialMaps"}) {
    for (const DataNode& level : levels[group].Items()) {
      list.maps[level["map"].Text()] = ReadCourse(courses, level["map"].Text(), level["map"]);
    }
  }
  for (const DataNode& level : DataNode::Load(catalogue / "campaign.json")["levels"].Items()) {
    // Number 7 gives "Level_7", which is both the key and the course file's name.
    const std::string name = "Level_" + std::to_string(level["number"].Int());
    list.campaignLevels[name] = ReadCourse(courses, name, level["number"]);
  }
  return list;
}

}  // namespace pg::backend
