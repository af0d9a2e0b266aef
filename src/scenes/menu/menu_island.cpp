#include "scenes/menu/menu_island.h"

#include "engine/camera/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

namespace pg {
namespace {

constexpr float kBallScale = 8;
constexpr float kBallRadius = 0.04f * kBallScale;

}  // namespace

Object& BuildMenuIsland(Object& root) {
  root.AddChild("Island").Add<MeshRenderer>(
      MeshBuilder().Cylinder(3, 0.3f, Rgb(0x8ad35c), {.at = {0, -0.3f, 0.6f}}).Build());
  return root.AddChild("Ball Place")
      .SetLocalPosition({0, kBallRadius, 0})
      .SetLocalEuler({0, 180, 0})
      .SetLocalScale(kBallScale);
}

Object& AddMenuCamera() {
  NewObject("Sky").Add<Environment>(Atmosphere{.fogStart = 14, .fogEnd = 80, .shadowRange = 9});
  NewObject("Sun").SetEuler({48, 38, 0}).Add<Light>();
  Object& rig = NewObject("Camera Rig");
  rig.AddChild("Camera").SetLocalPosition({0, 2.1f, -6.4f}).SetLocalEuler({19, 0, 0}).Add<Camera>().fieldOfView = 40;
  return rig;
}

}  // namespace pg
