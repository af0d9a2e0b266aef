#pragma once

#include <string>

#include "scenes/course/course_scene.h"
#include "scenes/play/hud.h"

namespace pg {

class GameManager;
class IngamePopup;
class PregameShowoff;
class ScoreScreen;
class ScreenManager;

// What every mode's scene has: the course, the camera, the screen registry, the controls and the record banners. A
// mode adds its manager and whichever of the other parts it wants:
//
//   MatchScene scene(LoadCourse(name));
//   scene.AddManager<GameManagerCampaign>().levelLength = 2;
//   scene.hud.counterTitle.Get<ui::Text>().text = "Points";
//
// It is only a builder: keep none of it beyond the building of the scene.
class MatchScene {
 public:
  explicit MatchScene(const Course& course) : MatchScene(course, BuildCourse(course)) {}
  MatchScene(const Course& course, CourseScene built);

  std::string title;
  ScreenManager& screens;
  CourseScene course;
  Object& camera;
  Hud hud;
  IngamePopup& recordPopups;

  // On an object of its own, bound to the parts above and given the usual templates.
  template <class Manager>
  Manager& AddManager(std::string name = "GameManager") {
    Manager& manager = NewObject(std::move(name)).Add<Manager>();
    Bind(manager);
    return manager;
  }

  // On an object of its own, with the button that shows it during a hole, which is `scoreButton` afterwards. Of several
  // score screens, leave all but one inactive.
  template <class Screen>
  Screen& AddScoreScreen() {
    Screen& screen = NewObject("Score Screen").Add<Screen>();
    BuildScoreScreen(screen);
    return screen;
  }
  Ref<Object> scoreButton;

  // Its end calls the manager's `StartGame`. It flies over that hole, counted from 0.
  PregameShowoff& AddIntro(int hole = 0);

 private:
  void Bind(GameManager& manager);
  void BuildScoreScreen(ScoreScreen& screen);
};

// The scene of a course for whole rounds, training, quick play and matches between friends.
void BuildClassicScene(const Course& course);

// One classic scene for each course of six holes, under its name.
void RegisterClassicScenes();

}  // namespace pg
