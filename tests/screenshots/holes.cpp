#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/course/course_scene.h"
#include "scenes/kit/kit.h"
#include "support/game_harness.h"

namespace pg {
namespace {

class HolePictures : public testing::TestWithParam<std::string> {};

TEST_P(HolePictures, FromTheTeeAndFromAbove) {
  const Course course = LoadCourse(GetParam());
  GameHarness game;
  game.ShowScene([&] {
    BuildCourse(course);
    NewObject("Camera").Add<Camera>();
    NewObject("Ball").Add<MeshRenderer>(MeshBuilder().Sides(20).Smooth().Sphere(0.04f, Rgb(0xffffff)).Build());
  });
  game.Run(3);  // Smoke and snow fill the air.

  Object& camera = *FindObject("Camera");
  for (const Object* hole : FindObject("bahnen")->Children()) {
    const Object& tee = hole->Child(0);
    FindObject("Ball")->SetPosition(tee.Position());
    camera.SetPosition(tee.ToWorld({0, 0.56f, -0.96f})).SetRotation(tee.Rotation() * FromEuler(20, 0, 0));
    game.Step();
    game.Picture(fmt::format("hole_{}_{}_tee", course.name, hole->name));

    const Object& overview = *hole->FindChild("Hole Camera");
    camera.SetPosition(overview.Position()).SetRotation(overview.Rotation());
    game.Step();
    game.Picture(fmt::format("hole_{}_{}_above", course.name, hole->name));
  }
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
    for (const auto& [name, corner] : tiles) canvas.Picture(CoursePicture(LoadCourse(name))).Size(540).At(corner);
  });
  game.Step(2);
  game.Picture("course_pictures");
}

INSTANTIATE_TEST_SUITE_P(Courses, HolePictures, testing::ValuesIn(CourseNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace pg
