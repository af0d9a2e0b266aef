#pragma once

#include "autoplay/scout.h"
#include "autoplay/stroke_book.h"

namespace pg::autoplay {

// One of the players that a new backend starts with; see content/house/players.json.
struct HousePlayer {
  std::string id;
  std::string name;
  float skill = 0;  // 0 to 1.
  int level = 0;    // Races match players by it.
  std::string skin;
  std::string hat;
  bool starter = false;  // Meets beginners in quick play.
};

const std::vector<HousePlayer>& HousePlayers();

// What a course is played as, which decides what is recorded on it.
enum class CourseUse { classic, campaign, race, tutorial };
CourseUse UseOf(const Course& course);

// The runs that the course needs, without their strokes, hole by hole.
std::vector<Run> RunsNeeded(const Course& course);

// Fills in the strokes of a needed run. False if no way was found: within par for a par run, else within the cap.
bool FindStrokes(const Course& course, Scout& scout, Run& run);

}  // namespace pg::autoplay
