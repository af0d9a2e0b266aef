/*
 * Checks that the ways from world to screen and back agree, and that the main camera's object
 * follows the virtual camera that is in charge. The second test takes steps of 0.1 s against a
 * blend of 1 s, so each check falls at a known part of a blend.
 */
#include "engine/camera/camera.h"

#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/core/world.h"

namespace pg {
namespace {

TEST(Camera, AScreenRayPassesThroughWhatIsDrawnThere) {
  World world;
  auto& camera = NewObject("Camera").SetPosition({1, 2, 3}).SetEuler({20, 90, 0}).Add<Camera>();
  const Vec2 screen{540, 960};
  // Turned by 90 degrees, the camera looks along +x with -z on its right, so 2.5 against its own 3
  // lies to the right.
  const Vec3 aheadAndRight{4, 0.5f, 2.5f};

  const Vec2 point = camera.ToScreen(aheadAndRight, screen).value();
  EXPECT_GT(point.x, screen.x / 2);
  const Ray ray = camera.ScreenRay(point, screen);
  EXPECT_LT(glm::distance(ray.direction, glm::normalize(aheadAndRight - ray.origin)), 1e-4);
  EXPECT_FALSE(camera.ToScreen({-4, 2, 3}, screen));
}

TEST(CameraBrain, CutsToTheFirstCameraAndBlendsToLaterOnes) {
  World world;
  world.AddService<CameraSystem>();
  Object& main = NewObject("Main");
  main.Add<CameraBrain>().defaultBlendTime = 1;
  const auto run = [&](int tenths) {
    while (tenths-- > 0) world.Step(0.1f);
  };

  NewObject("Fixed").SetPosition({0, 4, 0}).Add<VirtualCamera>();
  run(1);
  EXPECT_FLOAT_EQ(main.Position().y, 4);

  auto& rig = NewObject("Rig").Add<OrbitRig>();
  rig.target = NewObject("Target").SetPosition({5, 0, 0});
  rig.heading = 90;
  run(5);
  // Five of ten steps, from x = 0 to the rig's place at 4, one short of its target.
  EXPECT_NEAR(main.Position().x, 2, 0.01) << "half way";
  run(6);
  EXPECT_LT(glm::distance(main.Position(), Vec3(4, 0.5f, 0)), 1e-4);

  rig.target->SetPosition({5, 0, 3});
  run(1);
  EXPECT_NEAR(main.Euler().y, 90, 1e-3) << "trailing a target does not turn the view";

  rig.Owner().Destroy();
  // With the rig gone, Fixed takes over again, and 12 steps outlast the blend back.
  run(12);
  EXPECT_FLOAT_EQ(main.Position().y, 4);
}

}  // namespace
}  // namespace pg
