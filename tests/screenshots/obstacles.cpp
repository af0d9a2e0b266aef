/*
 * Pictures the obstacles of the courses, first standing in their course and then in play. The
 * close-ups build whole courses and move a camera from one obstacle to the next. The second test
 * turns a single hole into a scene, plays one prepared stroke and takes a series of pictures of
 * what follows.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/camera/camera.h"
#include "engine/core/scenes.h"
#include "scenes/course/course_scene.h"
#include "scenes/play/match_scene.h"
#include "support/golfer.h"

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

    // Listing cameraZone as already shown keeps it out of the pictures. The set starts afresh with
    // each course, so a type found on two courses is pictured on both.
    std::set<std::string> shown{"cameraZone"};
    for (const Hole& hole : course.holes) {
      for (const ObstacleEntry& obstacle : hole.obstacles) {
        // The second part of the result of insert is false for a type that is already in the set,
        // which skips its repeats.
        if (!shown.insert(obstacle.type).second) continue;
        const Vec3 at = hole.origin + obstacle.spot.at;
        FindObject("Camera")->SetPosition(at + Vec3(0.3f, 0.55f, -0.85f)).LookAt(at + Vec3(0, 0.15f, 0.1f));
        game.Step();
        game.Picture(fmt::format("obstacle_{}_{}", name, obstacle.type));
      }
    }
  }
}

// Putts into an obstacle and takes pictures of what follows.
TEST(ObstaclePictures, InPlay) {
  struct Case {
    const char* type;
    const char* name;
    // Counts from 0, as an index into the holes of the course.
    int hole;
    Stroke stroke;
    float interval;
  };
  for (const auto& [type, name, hole, stroke, interval] :
       {Case{"cannon", "PirateCove", 2, {0, 3.3f}, 0.6f}, Case{"ship", "PirateCove", 4, {0, 3.5f}, 0.55f},
        Case{"barrels", "EmberWorks", 4, {-0.3f, 3.44f}, 0.72f}}) {
    Course course = LoadCourse(name);
    // Keeps only the hole in question, so that the round starts on it. The braced list holds a
    // copy, made before the old holes are replaced.
    course.holes = {course.holes[hole]};
    GameHarness game;
    game.Game();
    // Refers to the local course, which is declared before the game and therefore outlives it.
    Service<Scenes>().Register("Hole", [&] { BuildClassicScene(course); });
    StartCourse(game, "Hole");
    WaitForBall(game);
    AimAt(game, stroke.heading);
    SwingMouse(game, stroke.speed);
    // Seven pictures at the case's interval: for the cannon, 7 times 0.6 covers 4.2 seconds after
    // the stroke.
    for (int picture = 1; picture <= 7; ++picture) {
      game.Run(interval);
      game.Picture(fmt::format("obstacle_play_{}_{}", type, picture));
    }
  }
}

}  // namespace
}  // namespace pg
