/*
 * Checks that scenery stays in its place: flickering lamps must not change the random numbers the
 * rules draw, and the intro's light must follow the camera and end in line with the sun. The lamp
 * test plays the same stroke in two separate games and compares the next draw, while the light
 * test follows directions over many frames of one game.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/camera/virtual_camera.h"
#include "engine/core/random.h"
#include "engine/render/lighting.h"
#include "game/play/pregame_showoff.h"
#include "game/play/view_components.h"
#include "support/golfer.h"

namespace pg {
namespace {

// What the rules draw next after one stroke on the foundry's first hole, with its lamps flickering or not.
uint64_t NextDrawAfterAStroke(bool flickering, std::set<float>* intensities = nullptr) {
  // A new game for each call. The comparison rests on both starting with the same random state.
  GameHarness game;
  StartCourse(game, "EmberWorks");
  WaitForBall(game);
  const std::vector<LightFlicker*> lamps = FindAll<LightFlicker>();
  EXPECT_GE(lamps.size(), 4u);
  for (LightFlicker* lamp : lamps) lamp->SetEnabled(flickering);
  Play(game, PlanStroke());
  // Only a caller that passes a set steps these ten frames, so the draws match only if the frames
  // themselves take nothing from Random.
  for (int frame = 0; intensities && frame < 10; ++frame, game.Step()) {
    for (const LightFlicker* lamp : lamps) intensities->insert(lamp->Owner().Get<Light>()->intensity);
  }
  return Service<Random>().Next();
}

TEST(JourneyScenery, FoundryLampsFlickerWithoutChangingWhatTheRulesDraw) {
  std::set<float> intensities;
  const uint64_t flickering = NextDrawAfterAStroke(true, &intensities);
  EXPECT_EQ(flickering, NextDrawAfterAStroke(false));
  // Four lamps over ten frames give at least 40 samples, of which more than 20 must differ.
  EXPECT_GT(intensities.size(), 20u);
  EXPECT_GE(*intensities.begin(), 2);
  EXPECT_LE(*intensities.rbegin(), 3);
}

// Expects unit vectors. Rounding can lift the dot product of equal directions just above 1, where
// acos gives no number; the clamp makes that 0 degrees.
float DegreesBetween(Vec3 a, Vec3 b) { return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f))); }

TEST(JourneyScenery, TheIntroLightTurnsWithTheFlyOverAndHandsOverToTheSun) {
  GameHarness game;
  StartCourse(game, "FriendlyForest");
  const PregameShowoff& intro = *FindFirst<PregameShowoff>();
  const Ref<Object> light = intro.lightShowOff, sun = intro.lightScene;
  game.Step(2);
  const Ref<Object> view = light->Parent();
  ASSERT_TRUE(view && view->Get<VirtualCamera>()) << "the light joins the fly-over's camera";
  const Vec3 firstView = view->Forward(), firstLight = light->Forward();

  game.Run(1.5f);
  EXPECT_GT(DegreesBetween(view->Forward(), firstView), 20) << "the view has swept round";
  // An unchanged dot product means an unchanged angle between the two, so the light has turned
  // along with the view.
  EXPECT_NEAR(glm::dot(view->Forward(), light->Forward()), glm::dot(firstView, firstLight), 1e-4f);

  Vec3 lastLight{0};
  for (int frame = 0; light && frame < 600; ++frame) {
    // Read before the step, because the light may be gone after it. The loop then ends with the
    // last direction it had.
    lastLight = light->Forward();
    game.Step();
  }
  EXPECT_LT(DegreesBetween(lastLight, sun->Forward()), 0.5f);
  EXPECT_TRUE(sun->IsActive());
}

}  // namespace
}  // namespace pg
