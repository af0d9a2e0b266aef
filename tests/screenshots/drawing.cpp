/*
 * Pictures what the renderer and the catalogue produce, without loading a course or a menu. The
 * helpers at the top build meshes from simple solids or place templates from the assets, and the
 * tests arrange them into small scenes of their own. In the first test the changes to the scene
 * and to the quality level add up from one picture to the next, so the order of its steps decides
 * what each picture shows.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "engine/render/effects.h"
#include "engine/render/image.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/rect.h"
#include "scenes/catalogue/treasure.h"
#include "scenes/catalogue/wearable.h"
#include "support/game_harness.h"

namespace pg {
namespace {

// Places a template and gives it an outline. The key has to name a template in the assets, because
// the result of the search is dereferenced directly. The returned reference lets the caller turn,
// scale or recolour the object.
Object& Put(const std::string& key, Vec3 at) {
  Object& object = Instantiate(*Service<Assets>().Find<Template>(key), {.position = at});
  object.Add<Outline>().targets = {object.GetInChildren<MeshRenderer>()};
  return object;
}

// A trunk with three cones on it. Each tier is 0.1 narrower and 0.28 higher than the one below,
// which gives radii of 0.42, 0.32 and 0.22 at heights of 0.25, 0.53 and 0.81. As the cones are
// 0.55 tall, neighbours overlap by 0.27 and no gap shows between them.
MeshPtr Pine() {
  MeshBuilder pine;
  pine.Sides(7).Cylinder(0.07f, 0.3f, Rgb(0x7a5230));
  for (int tier = 0; tier < 3; ++tier) {
    pine.Cone(0.42f - 0.1f * tier, 0.55f, Rgb(0x35a850), {.at = {0, 0.25f + 0.28f * tier, 0}});
  }
  return pine.Build();
}

MeshPtr Lane() {
  MeshBuilder lane;
  lane.Cylinder(2.2f, 0.3f, Rgb(0x80cf5e), {.at = {0, -0.4f, 1.8f}, .scale = {0.7f, 1, 1.4f}});
  // Strips of length 0.25 are set 0.25 apart, so they meet without a gap; their centres run from z
  // = -0.5 to z = 3.25. The parity of i alternates the colours of lane and kerb, which makes
  // single strips easy to tell apart.
  for (int i = 0; i < 16; ++i) {
    const float z = 0.25f * i - 0.5f;
    lane.Box({0.7f, 0.1f, 0.25f}, Rgb(i % 2 ? 0x3fc266 : 0x36b25c), {.at = {0, -0.05f, z}});
    for (const float x : {-0.38f, 0.38f}) {
      lane.BevelBox({0.07f, 0.18f, 0.25f}, 0.01f, Rgb(i % 2 ? 0xf0703f : 0xfff1dc), {.at = {x, -0.01f, z}});
    }
  }
  lane.Cylinder(0.06f, 0.1f, Rgb(0xfff1dc), {.at = {-0.12f, 0, 1.2f}});
  return lane.Dome(0.11f, Rgb(0xee4553), {.at = {-0.12f, 0.09f, 1.2f}}).Build();
}

// One of everything that the renderer can draw.
void BuildSampler() {
  NewObject("Camera").SetPosition({0, 0.5f, -0.8f}).SetEuler({19, 0, 0}).Add<Camera>();
  NewObject("Lane").Add<MeshRenderer>(Lane());
  NewObject("Sea")
      .SetPosition({0, -0.3f, 0})
      .Add<MeshRenderer>(MeshBuilder().Disc(120, Rgb(0x2aa8e8)).Build(), Material{Shading::kWater});
  // The last component of the colour is the opacity: the pine at x = 0.85 is drawn at 0.3, the two
  // on the left at 1.
  for (const Vec3 at : {Vec3(-0.85f, -0.1f, 0.1f), Vec3(0.85f, -0.1f, 2.6f), Vec3(-0.9f, -0.1f, 2.9f)}) {
    NewObject("Pine").SetPosition(at).Add<MeshRenderer>(Pine(),
                                                        Material{Shading::kSeeThrough, {1, 1, 1, at.x > 0 ? 0.3f : 1}});
  }
  // The lane's boxes are 0.1 high and centred on y = -0.05, so its surface lies at 0 and 0.04
  // lifts the ball onto it. The hat shares the ball's position, which is how the two models fit
  // together.
  Put("Skin_Default", {0, 0.04f, 0});
  Put("Hat_TopHat", {0, 0.04f, 0});
  Put("Skin_Soccer", {0.15f, 0.04f, 0.4f}).Get<MeshRenderer>()->material.shading = Shading::kGhost;
  Object& lamp = NewObject("Lamp").SetPosition({0.1f, 0.15f, 2});
  Light& light = lamp.Add<Light>();
  light.kind = Light::Kind::kPoint;
  light.color = Rgb(0xff9030);
  light.intensity = 3;
  light.range = 0.7f;
  lamp.Add<ParticleSystem>(ParticleSettings{.rate = 60,
                                            .size = {0.03f},
                                            .spin = {200, 500},
                                            .gravity = {0, -1, 0},
                                            .colors = {Rgb(0xffd83a), Rgb(0xee4553), Rgb(0x8447e6)},
                                            .shape = ParticleShape::kSquare});
}

TEST(Drawing, BothQualityLevels) {
  GameHarness game;
  game.ShowScene(BuildSampler);
  Object& roller = Put("Skin_Beach", {});
  roller.Add<Trail>();
  // Moves the ball in small steps, one a frame, since a single jump would leave the trail no path
  // to follow. It travels from z = -0.6 to z = 0.58.
  for (int frame = 0; frame < 60; ++frame) {
    roller.SetPosition({-0.15f, 0.04f, 0.02f * frame - 0.6f});
    game.Step();
  }
  game.Picture("drawing_quality");
  NewObject("Volume").Add<EffectsVolume>();
  game.Picture("drawing_occlusion");
  Service<Graphics>().qualityLevel = 0;
  game.Picture("drawing_performance");
}

TEST(Catalogue, Icons) {
  std::vector<std::string> keys;
  for (const Wearable& skin : BallSkins()) keys.push_back(skin.key);
  for (const Wearable& hat : Hats()) keys.push_back(hat.key);
  for (const ChestLook& chest : ChestLooks()) keys.push_back(chest.name);
  // These icons belong to none of the three lists above, so they are named by hand.
  keys.insert(keys.end(), {"Coin", "Coins", "Diamond", "Diamonds", "add", "empty"});

  GameHarness game;
  game.ShowScene([keys] {
    Object& sheet = NewObject("Sheet");
    sheet.Add<ui::Canvas>();
    sheet.Add<ui::Rect>();
    sheet.Add<ui::Panel>().color = Rgb(0x5b84d6);
    ui::Layout& grid = sheet.Add<ui::Layout>(ui::Layout::Kind::kGrid, 30);
    grid.columns = 5;
    for (const std::string& key : keys) {
      Object& cell = sheet.AddChild(key);
      cell.Add<ui::Rect>().size = {180, 200};
      // A key becomes an address by its prefix: "Coin" is looked up as "Icon_Coin".
      cell.Add<ui::Picture>(Service<Assets>().Find<const Image>("Icon_" + key));
    }
  });
  game.Picture("catalogue_icons");
}

TEST(Catalogue, WornAndOpened) {
  GameHarness game;
  game.ShowScene([] {
    NewObject("Camera").SetPosition({0, 1.3f, -1.6f}).LookAt({0, 0, 0.4f}).Add<Camera>().fieldOfView = 24;
    NewObject("Lawn").Add<MeshRenderer>(MeshBuilder().Disc(5, Rgb(0x80cf5e)).Build());
    for (int i = 0; i < std::ssize(BallSkins()); ++i) {
      // Four balls to a row. Subtracting 1.5 from the column centres the row on x = 0, and the
      // integer division i / 4 picks the row. Ball 5, for example, is in column 1 of row 1, at x =
      // -0.0575 and z = 0.02.
      const Vec3 at{0.115f * (i % 4 - 1.5f), 0.04f, 0.27f * (i / 4) - 0.25f};
      Put(BallSkins()[i].key, at).SetEuler({0, 165, 0});
      // The remainder starts again with the first hat once they run out, so there may be more
      // balls than hats, but there has to be at least one hat.
      Put(Hats()[i % Hats().size()].key, at).SetEuler({0, 165, 0});
    }
    for (int i = 0; i < std::ssize(ChestLooks()); ++i) {
      // Subtracting 1 centres a set of three, at x = -0.2, 0 and 0.2. The model needs a child
      // called Lid, which is swung open by 105 degrees.
      Object& chest = Put(std::string("Model_") + ChestLooks()[i].name, {0.2f * (i - 1), 0, 0.95f});
      chest.SetLocalScale(0.17f).FindChild("Lid")->SetLocalEuler({105, 0, 0});
    }
  });
  game.Picture("catalogue_worn");
}

}  // namespace
}  // namespace pg
