#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace pg::backend {

// The courses that the game ships, as its catalogue and course files list them: what boards, pools and ghosts may be
// about.
struct CourseList {
  struct Course {
    int holes = 1;
    int startPositions = 1;  // Of a race, which is played on the first hole.
  };
  using Courses = std::map<std::string, Course, std::less<>>;

  // From the game's content folder. Throws DataError.
  static CourseList Load(const std::filesystem::path& contentFolder);

  // The maps of the course list, with those that only one mode plays.
  const Course* Map(std::string_view name) const { return Find(maps, name); }
  // "Level_" and a number.
  const Course* CampaignLevel(std::string_view name) const { return Find(campaignLevels, name); }
  const Course* AnyCourse(std::string_view name) const {
    const Course* map = Map(name);
    return map ? map : CampaignLevel(name);
  }

  Courses maps;
  Courses campaignLevels;

 private:
  static const Course* Find(const Courses& courses, std::string_view name) {
    const auto found = courses.find(name);
    return found == courses.end() ? nullptr : &found->second;
  }
};

}  // namespace pg::backend
