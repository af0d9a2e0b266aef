/*
 * Registers one lazy loader for each course name; the lambda copies the name because it outlives
 * the loop, and loads the course only when called.
 */
#include "scenes/course/course_pictures.h"

#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "scenes/course/course_scene.h"

namespace pg {

void RegisterCoursePictures(Assets& assets) {
  for (const std::string& name : CourseNames()) {
    const std::string address = (name.starts_with("Level_") ? "Icon_" : "Icon_Level_") + name;
    assets.AddLazy<const Image>(address, [name] { return CoursePicture(LoadCourse(name)); });
  }
}

}  // namespace pg
