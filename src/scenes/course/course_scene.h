#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "scenes/course/course.h"

namespace pg {

class Image;

// Builds the object `bahnen` with one child for each hole, named "1", "2", ... A hole's child 0 is its tee, at the
// centre of a ball that lies on the floor, and the tee's children are the start slots. Each hole carries its floor,
// rails, cup, obstacles, island, scenery, hole camera (inactive) and one empty child for each of its "marks".
Object& BuildHoles(const Course& course);

// Fills `root` with what surrounds the holes: sky, fog, the sun (a child tagged "MainLight"), clouds, far islands and
// the sea. None of it has a collider, so it may come and go apart from the holes.
void BuildSurroundings(Object& root, const Course& course);

// The water alone, for a scene of the cove that has surroundings of its own.
void AddSea(Object& parent);

struct CourseScene {
  Object& bahnen;
  // Null where the surroundings come apart from the holes.
  Ref<Object> surroundings;
  Ref<Object> sun;
};

// Both of the above, in a scene that is being built.
CourseScene BuildCourse(const Course& course);

// A view of the course's showpiece hole, for its menu tile.
std::shared_ptr<const Image> CoursePicture(const Course& course);

}  // namespace pg
