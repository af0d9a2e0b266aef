/*
 * Pictures the holes of the courses from the tee and from above, some light sources close up, and
 * the small course pictures side by side. The scenes are built straight from the course data with
 * a camera of their own, so no match is running and nothing but the test moves the view. For each
 * picture the camera is placed, the game makes one step, and then the picture is taken.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/view_components.h"
#include "scenes/course/course_scene.h"
#include "scenes/kit/kit.h"
#include "support/game_harness.h"

namespace pg {
namespace {

// The parameter is the name of a course, supplied by the instantiation at the end.
class HolePictures : public testing::TestWithParam<std::string> {};

TEST_P(HolePictures, FromTheTeeAndFromAbove) {
  const Course course = LoadCourse(GetParam());
  GameHarness game;
  game.ShowScene([&] {
    BuildCourse(course);
    NewObject("Camera").Add<Camera>();
    // A plain white sphere marks the tee, as there is no player in this scene.
    NewObject("Ball").Add<MeshRenderer>(MeshBuilder().Sides(20).Smooth().Sphere(0.04f, Rgb(0xffffff)).Build());
  });
  game.Run(3);  // Smoke and snow fill the air.

  Object& camera = *FindObject("Camera");
  for (const Object* hole : FindObject("bahnen")->Children()) {
    // Relies on the order of the scene: the first child of a hole is its tee.
    const Object& tee = hole->Child(0);
    FindObject("Ball")->SetPosition(tee.Position());
    // Position and tilt are given in the tee's own frame, 0.56 above it, 0.96 behind it and 20
    // degrees down. The view is thus the same on a hole that faces another way.
    camera.SetPosition(tee.ToWorld({0, 0.56f, -0.96f})).SetRotation(tee.Rotation() * FromEuler(20, 0, 0));
    game.Step();
    game.Picture(fmt::format("hole_{}_{}_tee", course.name, hole->name));

    // The hole brings its own viewpoint from above as a child object, which is copied here and not
    // calculated.
    const Object& overview = *hole->FindChild("Hole Camera");
    camera.SetPosition(overview.Position()).SetRotation(overview.Rotation());
    game.Step();
    game.Picture(fmt::format("hole_{}_{}_above", course.name, hole->name));
  }
}

// A lamp beside the first lane of the foundry, and the furnace of its last hole, from a player's height.
TEST(CoursePictures, FoundryLampsFlicker) {
  GameHarness game;
  game.ShowScene([] {
    BuildCourse(LoadCourse("EmberWorks"));
    NewObject("Camera").Add<Camera>();
  });
  game.Run(1);
  Object& camera = *FindObject("Camera");
  // Returns the object of the first flickering light whose parent has the given name. The result
  // of the search is dereferenced directly, so the course must contain such a prop. The written
  // return type matters: without it the lambda would return by value and try to copy the object.
  const auto lightOf = [](std::string_view prop) -> const Object& {
    const auto lamps = FindAll<LightFlicker>();
    const auto found =
        std::ranges::find_if(lamps, [&](const LightFlicker* lamp) { return lamp->Owner().Parent()->name == prop; });
    return (*found)->Owner();
  };
  const Object& lamp = lightOf("lamp");
  camera.SetPosition(lamp.Position() + Vec3(0.7f, 0.1f, -0.7f)).LookAt(lamp.Position() - Vec3(0, 0.4f, 0));
  game.Step();
  game.Picture("course_lamp");
  const Object& furnace = lightOf("furnace");
  // In the furnace's own frame, so the camera stands 2.2 in front of it whichever way it faces.
  camera.SetPosition(furnace.ToWorld({0, 0.4f, -2.2f})).LookAt(furnace.Position() - Vec3(0, 0.2f, 0));
  game.Step();
  game.Picture("course_furnace");
}

TEST(CoursePictures, OfTheFourCourses) {
  GameHarness game;
  game.Resize({900, 1600});
  game.ShowScene([] {
    const Widget canvas = NewCanvas("Tiles");
    const std::pair<const char*, Vec2> tiles[] = {{"FriendlyForest", Anchor::kTopLeft},
                                                  {"PirateCove", Anchor::kTopRight},
                                                  {"FrostPeaks", Anchor::kBottomLeft},
                                                  {"EmberWorks", Anchor::kBottomRight}};
    // One course to a corner, all at the same size, so the four can be compared in one picture.
    for (const auto& [name, corner] : tiles) canvas.Picture(CoursePicture(LoadCourse(name))).Size(540).At(corner);
  });
  game.Step(2);
  game.Picture("course_pictures");
}

// Runs the test once for each course. The second function makes the course's name the end of the
// test's name, so names have to be unique and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Courses, HolePictures, testing::ValuesIn(CourseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pg
