#pragma once

#include <string>
#include <vector>

#include "backend/client/paths.h"
#include "backend/service/course_list.h"

namespace pg::backend {

// Every entry of the boards that the holder of `name` may write, as wide as one name makes them.
inline std::vector<std::string> BoardEntriesOf(const CourseList& courses, const std::string& name) {
  std::vector<std::string> entries{paths::BoardEntry(paths::AllMapsBoard(), name)};
  for (const auto& [map, course] : courses.maps) {
    for (const char* mode : paths::kModes) entries.push_back(paths::BoardEntry(paths::ClassicBoard(map, mode), name));
    entries.push_back(paths::BoardEntry(paths::QuickPlayBoard(map), name));
  }
  for (const auto& [level, course] : courses.campaignLevels) {
    entries.push_back(paths::BoardEntry(paths::CampaignBoard(level), name));
  }
  return entries;
}

}  // namespace pg::backend
