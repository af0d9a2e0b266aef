/*
 * Times frames in two settings, a course and a race, and reports medians. For the course, it first
 * scores each hole by the triangles in view, then plays a new game up to the winner and times
 * three ways of drawing the same spot. For the race, it holds one camera on the field and compares
 * frames with and without the ghosts. Both interleave their kinds in short rounds within a single
 * game.
 */
#include <algorithm>

#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/render/effects.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "figures.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "scenes/course/course_scene.h"
#include "support/golfer.h"
#include "support/race.h"
#include "support/sign_in.h"

namespace pg::bench {
namespace {

// Twelve rounds of 15 frames give 180 samples of each kind. The race runs twice as many rounds,
// but splits them between two kinds, and so also gets 180 of each.
constexpr int kRounds = 12;
constexpr int kFramesPerRound = 15;

struct Place {
  std::string course;
  int hole = 0;
};

// An estimate: a triangle counts when its first vertex lands on the screen, whatever its other two
// do and whatever hides it. The vertices come three to a triangle, hence the step. A point that
// clamping would move is outside: x = -5 becomes 0, differs, and is not counted.
int TrianglesInView(const Model& model, const Camera& camera, Vec2 screen) {
  int count = 0;
  for (const ModelPart& part : model) {
    for (size_t i = 0; i < part.mesh->vertices.size(); i += 3) {
      const auto point = camera.ToScreen(part.pose * Vec4(part.mesh->vertices[i].position, 1), screen);
      count += point && *point == glm::clamp(*point, Vec2(0), screen);
    }
  }
  return count;
}

// The hole that shows the most triangles from behind its tee.
Place BusiestHole() {
  Place busiest;
  int most = 0;
  for (const std::string name : {"FriendlyForest", "PirateCove", "FrostPeaks", "EmberWorks"}) {
    GameHarness game;
    game.ShowScene([&] { BuildCourse(LoadCourse(name)); });
    const Object& holes = *FindObject("bahnen");
    const Model model = ModelOf(holes);
    const Camera& camera = NewObject("Probe").Add<Camera>();
    for (int hole = 0; hole < holes.ChildCount(); ++hole) {
      const Object& tee = holes.Child(hole).Child(0);
      camera.Owner().SetPosition(tee.ToWorld({0, 0.5f, -1})).SetRotation(tee.Rotation() * FromEuler(17, 0, 0));
      const int triangles = TrianglesInView(model, camera, game.ScreenSize());
      // On a tie the earlier hole stays.
      if (triangles <= most) continue;
      most = triangles;
      busiest = {name, hole};
    }
  }
  return busiest;
}

// Sets the quality level anew each time, because the kinds that take turns share one graphics
// service. The time includes a step of the game, which BareFrame leaves out.
void WholeFrame(GameHarness& game, int qualityLevel) {
  Service<Graphics>().qualityLevel = qualityLevel;
  game.Step();
  game.Screen().Draw(game.Game(), game.ScreenSize());
  game.Screen().WaitUntilDrawn();
}

void BareFrame(GameHarness& game) {
  game.Screen().DrawBare(game.Game(), game.ScreenSize());
  game.Screen().WaitUntilDrawn();
}

// The three kinds take turns, so that a change in the machine's load touches them alike.
Figures FrameTimes(GameHarness& game) {
  std::vector<double> bare, performance, quality;
  const auto sample = [](std::vector<double>& times, const std::function<void()>& frame) {
    for (int i = 0; i < kFramesPerRound; ++i) times.push_back(Milliseconds(frame));
  };
  for (int round = 0; round < kRounds; ++round) {
    sample(bare, [&] { BareFrame(game); });
    sample(performance, [&] { WholeFrame(game, 0); });
    sample(quality, [&] { WholeFrame(game, 1); });
  }
  return {{"frame_ms_bare", Median(bare)},
          {"frame_ms_performance", Median(performance)},
          {"frame_ms_quality", Median(quality)}};
}

// Plays up to the busiest hole and measures there, at the tee, in a hat and with the whole interface.
Figures MeasureFrames() {
  const Place place = BusiestHole();
  GameHarness game;
  StartCourse(game, place.course);
  ProfileSaveFile().Save<std::string>(save_key::kHat, "Hat_TopHat");
  BigManager::singleton->currentHat = Service<Assets>().Find<Template>("Hat_TopHat");
  // Holes count from zero: for hole 3 this plays holes 0, 1 and 2, and the last tap leads to the
  // one to measure.
  for (int hole = 0; hole < place.hole; ++hole) {
    PlayHole(game);
    game.Tap("CONTINUE");
  }
  WaitForBall(game);
  game.Run(3);
  return FrameTimes(game);
}

// At the start of a race, from far enough back to see the whole field, with the nine ghosts switched on and off in
// turn.
Figures MeasureRaceFrames() {
  GameHarness game;
  SignInAsGuest(game);
  OpenRace(game);
  game.Tap("RACE FOR FREE");
  WaitForTheStart(game);
  auto& view = NewObject("Field Camera").Add<VirtualCamera>();
  view.Owner().SetPosition(Race().Tee(0).ToWorld({0, 1.6f, -3.8f})).SetEuler({20, 0, 0});
  game.Run(1.5f);
  // A ghost outside the picture would make the full field look cheaper than it is, so the
  // measurement fails instead.
  for (const Object* ghost : Race().enemys) {
    const auto point = Camera::Main()->ToScreen(ghost->Position(), game.ScreenSize());
    if (!point || *point != glm::clamp(*point, Vec2(0), game.ScreenSize())) game.Fail("a ghost is out of view");
  }

  std::vector<double> one, ten;
  for (int round = 0; round < 2 * kRounds; ++round) {
    // Even rounds show the ghosts and odd rounds hide them, 12 of each.
    const bool field = round % 2 == 0;
    for (Object* ghost : Race().enemys) {
      ghost->SetActive(field);
      // Started again after each return, so that every round with the field draws ghosts whose
      // clip is playing.
      if (field) ghost->Get<ClipPlayer>()->Play("0");
    }
    for (int i = 0; i < kFramesPerRound; ++i) (field ? ten : one).push_back(Milliseconds([&] { WholeFrame(game, 1); }));
  }
  return {{"race_frame_ms_one", Median(one)}, {"race_frame_ms_ten", Median(ten)}};
}

const bool raceRegistered = Measure("race_frame_ms_one race_frame_ms_ten", MeasureRaceFrames);
const bool registered = Measure("frame_ms_bare frame_ms_performance frame_ms_quality", MeasureFrames);

}  // namespace
}  // namespace pg::bench
