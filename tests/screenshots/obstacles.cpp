#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/camera/camera.h"
#include "scenes/course/course_scene.h"
#include "support/game_harness.h"

namespace pg {
namespace {

// The first of each type on each course, from about where the player sees it.
TEST(ObstaclePictures, CloseUp) {
  GameHarness game;
  game.Resize({540, 540});
  for (const char* name : {"FriendlyForest", "PirateCove", "FrostPeaks", "EmberWorks"}) {
    const Course course = LoadCourse(name);
    game.ShowScene([&] {
      BuildCourse(course);
      NewObject("Camera").Add<Camera>();
    });
    game.Run(3.3f);

    std::set<std::string> shown{"cameraZone"};
    for (const Hole& hole : course.holes) {
      for (const ObstacleEntry& obstacle : hole.obstacles) {
        if (!shown.insert(obstacle.type).second) continue;
        const Vec3 at = hole.origin + obstacle.spot.at;
        FindObject("Camera")->SetPosition(at + Vec3(0.3f, 0.55f, -0.85f)).LookAt(at + Vec3(0, 0.15f, 0.1f));
        game.Step();
        game.Picture(fmt::format("obstacle_{}_{}", name, obstacle.type));
      }
    }
  }
}

}  // namespace
}  // namespace pg
