/*
 * Builds two obstacles that turn: a rotator with arms sweeping over the floor and a windmill whose
 * sails pass in front of a tunnel. Both hang equal parts round a wheel and hand it to Spin, which
 * adjusts the speed so that the wheel's round fits the hole's rhythm. Each moving part has a
 * detailed mesh, a plainer one as its silhouette and a box to collide with, all measured from the
 * same sizes.
 */
#include "game/play/clear_sight.h"
#include "game/play/obstacles/movers.h"
#include "scenes/course/obstacles/parts.h"
#include "scenes/course/obstacles/rhythm.h"

namespace pg::obstacles {
namespace {

constexpr float kHouseDepth = 0.44f;
constexpr float kHouseHeight = 0.26f;
constexpr Vec2 kTunnel{0.2f, 0.17f};
constexpr float kAxleHeight = 0.53f;
constexpr int kSails = 4;
constexpr float kClothShare = 0.75f;  // Of a sail's length.

// Turns a wheel that looks the same after each of `spokes` parts of a turn.
void Spin(Object& wheel, Vec3 axis, int spokes, const DataNode& speedSetting, float usualSpeed) {
  const float speed = speedSetting.Float(usualSpeed);
  // Checked before the division below, which has no round length for a standing wheel.
  speedSetting.Require(speed != 0, "must not be 0");
  const float degreesPerRound = 360.f / spokes;
  // A round is the time until the next spoke takes the place of the last, not a full turn. Two
  // arms at 100 degrees a second need 180 / 100 = 1.8 seconds, which Fit turns into 2, so the
  // wheel runs at 90. The usual speeds already fit: 180 / 75 = 2.4 and 90 / 45 = 2.
  const float round = Rhythm::Fit(degreesPerRound / std::abs(speed));
  auto& rotate = wheel.Add<ObstacleRotate>();
  // Only the size of the speed is fitted; the sign from the setting still decides the direction.
  rotate.speed = std::copysign(degreesPerRound / round, speed);
  rotate.rotationDir = axis;
  // Puts the fitted round where Rhythm::TenthsOf finds it. A moving part without this would be
  // left out of the hole's common period.
  wheel.Add<Rhythm>(round);
}

MeshPtr ArmModel(float length, const Livery& livery) {
  // Stripes are at least 0.07 long unless the minimum of three makes them shorter. A length of 0.5
  // gives 7 stripes of about 0.071.
  const int stripes = std::max(3, static_cast<int>(length / 0.07f));
  const float stripe = length / stripes;
  MeshBuilder model;
  for (int i = 0; i < stripes; ++i) {
    // Colours are counted from the outer end, so the tip has the main colour whether the number of
    // stripes is odd or even.
    model.BevelBox({0.04f, 0.07f, stripe}, 0.004f, (stripes - i) % 2 ? livery.main : livery.trim,
                   {.at = {0, 0.042f, (i + 0.5f) * stripe}});
  }
  return model.Build();
}

MeshPtr HouseModel(float width, const Livery& livery) {
  constexpr Color kStone = Rgb(0xcfc8bb);
  // The wings fill what the tunnel leaves of the width: at 0.7 each is (0.7 - 0.2) / 2 = 0.25
  // wide. BuildWindmill repeats this formula for its boxes, so the two must change together.
  const float wing = (width - kTunnel.x) / 2, front = -kHouseDepth / 2;
  MeshBuilder model;
  model.Box({kTunnel.x, kHouseHeight - kTunnel.y, kHouseDepth}, kStone, {.at = {0, (kHouseHeight + kTunnel.y) / 2, 0}})
      .BevelBox({width + 0.05f, 0.03f, kHouseDepth + 0.02f}, 0.008f, kDarkWood, {.at = {0, kHouseHeight + 0.01f, 0}})
      .Box({kTunnel.x + 0.06f, 0.03f, kHouseDepth + 0.016f}, livery.main, {.at = {0, kTunnel.y + 0.014f, 0}});
  for (float side : {-1.f, 1.f}) {
    // Halfway between the tunnel's wall at 0.1 and the outer wall at 0.35, so 0.225 at the usual
    // width.
    const float middle = side * (kTunnel.x + wing) / 2;
    model.Box({wing, kHouseHeight, kHouseDepth}, kStone, {.at = {middle, kHouseHeight / 2, 0}})
        .Box({0.03f, kTunnel.y, kHouseDepth + 0.016f}, livery.main,
             {.at = {side * (kTunnel.x / 2 + 0.014f), kTunnel.y / 2, 0}})
        .Box({0.09f, 0.09f, kHouseDepth + 0.008f}, kDarkWood, {.at = {middle + side * 0.015f, 0.15f, 0}})
        .Glow(0.7f)
        .Box({0.066f, 0.066f, kHouseDepth + 0.012f}, kYellow, {.at = {middle + side * 0.015f, 0.15f, 0}})
        .Glow(0);
  }
  return model.Sides(8)
      .Taper(0.22f, 0.15f, 0.36f, Paint::Mottled(kWhite, 0.04f), {.at = {0, kHouseHeight, 0}, .turn = {0, 22.5f, 0}})
      .Lathe({{0, 0}, {0.21f, 0}, {0.13f, 0.13f}, {0, 0.22f}}, Paint::Mottled(livery.main),
             {.at = {0, kHouseHeight + 0.36f, 0}, .turn = {0, 22.5f, 0}})
      .Sphere(0.025f, kYellow, {.at = {0, kHouseHeight + 0.59f, 0}})
      .Rod({0, kAxleHeight, 0}, {0, kAxleHeight, front - 0.05f}, 0.022f, kDarkWood)
      .Sphere(0.042f, kYellow, {.at = {0, kAxleHeight, front - 0.055f}})
      .Build();
}

MeshPtr SailModel(Vec3 size, const Livery& livery) {
  constexpr int kPanels = 4;
  // The cloth takes the outer three quarters of the sail and is laid from the tip inwards; the
  // rest near the axle stays bare spar.
  const float panel = size.y * kClothShare / kPanels;
  MeshBuilder model;
  model.Box({0.018f, size.y, size.z}, kDarkWood, {.at = {0, size.y / 2, 0}});
  for (int i = 0; i < kPanels; ++i) {
    const float top = size.y - i * panel;
    model.Box({size.x - 0.008f, panel, 0.008f}, i % 2 ? kWhite : livery.main, {.at = {0, top - panel / 2, 0}})
        .Box({size.x, 0.009f, size.z * 0.7f}, kWood, {.at = {0, top - 0.004f, 0}});
  }
  return model.Build();
}

// Keeps the outer measures of SailModel but joins the panels into one box and leaves out the
// battens, so no inner edges show. Both rely on kClothShare to agree on where the cloth begins.
MeshPtr SailSilhouette(Vec3 size) {
  const float cloth = size.y * kClothShare, spar = size.y - cloth;
  return MeshBuilder()
      .Box({0.018f, spar, size.z}, kWhite, {.at = {0, spar / 2, 0}})
      .Box({size.x - 0.008f, cloth, 0.008f}, kWhite, {.at = {0, spar + cloth / 2, 0}})
      .Build();
}

}  // namespace

void BuildRotator(const ObstacleSite& site) {
  AllowOnly(site, {"length", "arms", "speed"});
  const float length = ReadPositive(site.settings["length"], 0.28f);
  const int arms = site.settings["arms"].Int(2);
  // At least one arm is needed because the angle of an arm and the round in Spin both divide by
  // this number.
  site.settings["arms"].Require(arms >= 1 && arms <= 4, "must lie between 1 and 4");
  const Livery livery = LiveryOf(site.setting);

  AddPost(site.object, 0.042f, 0.12f);
  AddModel(site.object, MeshBuilder().Cylinder(0.042f, 0.1f, kIron).Dome(0.05f, kYellow, {.at = {0, 0.1f, 0}}));
  // A thin faint ring on the floor marks how far the arms reach.
  AddDecal(site.object, MeshBuilder().Sides(32).Disc(length, kWhite, {.at = {0, kDecal, 0}}, length - 0.012f),
           {.color = {1, 1, 1, 0.4f}});

  Object& wheel = site.object.AddChild("Wheel");
  const MeshPtr armModel = ArmModel(length, livery);
  const MeshPtr plainArm = MeshBuilder().Box({0.04f, 0.07f, length}, kWhite, {.at = {0, 0.042f, length / 2}}).Build();
  for (int i = 0; i < arms; ++i) {
    Object& arm = wheel.AddChild("Arm").SetLocalEuler({0, 90 + 360.f * i / arms, 0});
    arm.Add<MeshRenderer>(armModel).silhouette = plainArm;
    // The box starts at the floor and is 0.08 high, a little more than the visible arm, whose
    // underside floats at 0.007.
    AddBox(arm, {0.04f, 0.08f, length}, {0, 0.04f, length / 2});
  }
  Spin(wheel, kUp, arms, site.settings["speed"], 75);
}

void BuildWindmill(const ObstacleSite& site) {
  AllowOnly(site, {"width", "speed"});
  const float width = ReadBetween(site.settings["width"], 0.7f, 0.45f, 3);
  const float wing = (width - kTunnel.x) / 2;
  const Livery livery = LiveryOf(site.setting);

  // It can hide the ball, so it leaves the layer that is never see-through.
  site.object.layer = 0;
  Object& house = site.object.AddChild("House");
  house.Add<MeshRenderer>(HouseModel(width, livery));
  house.Add<ObstacleHideFull>();
  // Closes the space over the tunnel from 0.17 up to 0.67, which takes in the tower. It stops
  // above the tunnel's roof, so the ball can still roll through.
  AddBox(house, {kTunnel.x * 2, 0.5f, kHouseDepth}, {0, kTunnel.y + 0.25f, 0});
  for (float side : {-1.f, 1.f}) {
    AddBox(house, {wing, kHouseHeight, kHouseDepth}, {side * (kTunnel.x + wing) / 2, kHouseHeight / 2, 0});
  }

  // In front of the house by 0.035, more than half a sail's thickness of 0.024, so the sails turn
  // without touching the wall.
  Object& wheel = site.object.AddChild("Sails").SetLocalPosition({0, kAxleHeight, -kHouseDepth / 2 - 0.035f});
  // A sail pointing straight down ends 0.012 above the floor, low enough to bar the tunnel without
  // scraping the ground.
  const Vec3 sailSize{0.13f, kAxleHeight - 0.012f, 0.024f};
  const MeshPtr sailModel = SailModel(sailSize, livery), plainSail = SailSilhouette(sailSize);
  for (int i = 0; i < kSails; ++i) {
    // The offset of 45 degrees starts the wheel with the lower two sails on either side of the
    // tunnel, so its mouth is open at first.
    Object& sail = wheel.AddChild("Sail").SetLocalEuler({0, 0, 45 + 360.f * i / kSails});
    sail.Add<MeshRenderer>(sailModel).silhouette = plainSail;
    AddBox(sail, sailSize, {0, sailSize.y / 2, 0});
  }
  // The number of spokes must match the sails hung above, or the wheel would not look the same
  // after each round.
  Spin(wheel, -kForward, kSails, site.settings["speed"], 45);
}

}  // namespace pg::obstacles
