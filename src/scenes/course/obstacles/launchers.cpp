/*
 * Builds the cannon and the catapult, which throw a ball so that it lands on the point "to". Both
 * first turn the site towards the target, as the marks, the barrel and the catapult's release
 * point are all placed relative to that heading. LaunchVelocity then solves the flight from the
 * point where the ball leaves: the cannon keeps just the speed, since its barrel gives the
 * direction, while the catapult takes the whole vector. A cannon may also sweep from side to side
 * in step with a Rhythm of the same period.
 */
#include "game/play/obstacles/launchers.h"

#include <numbers>

#include "engine/physics/physics.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"
#include "scenes/course/obstacles/rhythm.h"

namespace pg::obstacles {
namespace {

// One full swing, there and back. It also goes to Rhythm, so the two must stay the same number.
constexpr float kSweepSeconds = 4;

// Swings its object from side to side.
class Sweep : public Component {
 public:
  explicit Sweep(float degrees) : degrees(degrees) {}

 private:
  void OnUpdate() override {
    seconds += DeltaTime();
    // The swing starts in the middle: after 1 second it stands at +degrees, after 2 back in the
    // middle and after 3 at -degrees.
    const auto swing = static_cast<float>(std::sin(seconds / kSweepSeconds * 2 * std::numbers::pi));
    Owner().SetLocalEuler({0, degrees * swing, 0});
  }

  float degrees;
  double seconds = 0;
};

float ReadPitch(const ObstacleSite& site) { return ReadBetween(site.settings["pitch"], 55, 10, 85); }

void FaceTarget(const ObstacleSite& site) {
  // The height is dropped so that the site turns but does not tilt; the pitch is applied
  // elsewhere.
  const Vec3 way = (ReadTarget(site) - site.object.Position()) * Vec3(1, 0, 1);
  // The check also keeps a zero vector from reaching LookRotation.
  site.settings["to"].Require(glm::length(way) > 0.7f, "is too near");
  site.object.SetRotation(LookRotation(way));
}

// The velocity at the site's pitch with which a ball from `start` lands on the site's target.
Vec3 LaunchVelocity(const ObstacleSite& site, Vec3 start) {
  // Aims at the ball's centre as it rests on the target, one radius above the point.
  const Vec3 way = ReadTarget(site) + kUp * kBallRadius - start;
  const float distance = glm::length(Vec2(way.x, way.z));
  const float pitch = glm::radians(ReadPitch(site));
  // This is how far the target lies below the straight line of aim, and thus how far gravity must
  // pull the ball during the flight. For a level target 2 away at 45 degrees it is 2.
  const float drop = distance * std::tan(pitch) - way.y;
  // Must come before the square root: a drop of zero or less would give no flight time to divide
  // by.
  site.settings["pitch"].Require(drop > 0.05f, "is too flat to reach the target");
  const float flightSeconds = std::sqrt(2 * drop / -kGravity.y);
  // Adding the drop restores the line of aim, so the rise over the distance is exactly tan(pitch).
  // In the example the ball covers 2 forwards and 2 upwards per flight time, which is 45 degrees;
  // gravity then takes the 2 back.
  return (way + kUp * drop) / flightSeconds;
}

// Where the ball goes in, and where it comes down.
void MarkEnds(const ObstacleSite& site, float radius) {
  MeshBuilder marks;
  marks.Sides(20).Glow(0.4f).Disc(radius + 0.02f, Paint::Sides(kYellow, kIron), {.at = {0, kDecal, 0}}, radius - 0.01f);
  // The decal is a child of the site, so the target is converted to the site's space. This holds
  // only if the site is not turned afterwards.
  marks.Push({.at = site.object.ToLocal(ReadTarget(site)) + kUp * kDecal});
  for (float turn : {45.f, -45.f}) marks.Box({0.2f, kDecal, 0.04f}, kRed, {.turn = {0, turn, 0}});
  AddDecal(site.object, marks);
}

MeshBuilder CarriageModel(float axleHeight) {
  MeshBuilder model;
  for (float side : {-1.f, 1.f}) {
    // The turn of -side * 90 points each wheel's axis outwards, so rim and hub face away from the
    // carriage on both sides.
    model.BevelBox({0.02f, axleHeight, 0.13f}, 0.005f, kRed, {.at = {side * 0.078f, axleHeight / 2 + 0.02f, 0}})
        .Push({.at = {side * 0.09f, 0.07f, 0}, .turn = {0, 0, -side * 90}})
        .Cylinder(0.06f, 0.015f, Paint::Sides(kWood, kDarkWood))
        .Torus(0.06f, 0.011f, kIron, {.at = {0, 0.008f, 0}})
        .Dome(0.02f, kYellow, {.at = {0, 0.015f, 0}})
        .Pop();
  }
  return model;
}

MeshBuilder BarrelModel() {
  MeshBuilder model;
  // The lathe works along Y; the quarter turn lays the barrel along Z with the muzzle in front.
  // The profile goes up the outside to 0.2 and then back down to 0.1 at a smaller radius, which
  // hollows out the bore.
  model.Push({.turn = {90, 0, 0}})
      .Lathe(
          {{0, -0.1f}, {0.055f, -0.08f}, {0.075f, -0.03f}, {0.056f, 0.2f}, {0.043f, 0.2f}, {0.043f, 0.1f}, {0, 0.1f}},
          kIron)
      .Torus(0.056f, 0.013f, kYellow, {.at = {0, 0.195f, 0}})
      .Torus(0.068f, 0.008f, kYellow, {.at = {0, 0.04f, 0}})
      .Sphere(0.02f, kYellow, {.at = {0, -0.11f, 0}});
  return model;
}

MeshBuilder CatapultFrameModel(Vec3 pivot) {
  MeshBuilder model;
  model.Sides(6).Rod(pivot - kRight * 0.11f, pivot + kRight * 0.11f, 0.016f, kIron);
  for (float side : {-0.085f, 0.085f}) {
    model.BevelBox({0.03f, 0.035f, 0.36f}, 0.005f, kDarkWood, {.at = {side, 0.03f, pivot.z}});
    for (float end : {-0.14f, 0.14f}) {
      model.Rod({side, 0.03f, pivot.z + end}, {side, pivot.y + 0.015f, pivot.z}, 0.015f, kWood)
          .Sides(10)
          .Rod({side * 1.15f, 0.04f, pivot.z + end}, {side * 1.4f, 0.04f, pivot.z + end}, 0.04f, kRed)
          .Sides(6);
    }
  }
  return model;
}

MeshBuilder CatapultArmModel(Vec3 bucket) {
  // `bucket` is measured from the pivot, so the negative factor puts the counterweight on the far
  // side, at 0.22 of the arm's length.
  const Vec3 weight = -bucket * 0.22f;
  MeshBuilder model;
  model.Sides(6)
      .Rod(bucket + Vec3(0, -0.015f, 0.06f), weight, 0.016f, kWood)
      .BevelBox({0.1f, 0.08f, 0.08f}, 0.012f, kSteel, {.at = weight})
      .Sides(12)
      .Lathe({{0, -0.05f}, {0.05f, -0.048f}, {0.078f, -0.005f}, {0.066f, -0.005f}, {0.044f, -0.038f}, {0, -0.04f}},
             kRed, {.at = bucket});
  return model;
}

}  // namespace

void BuildCannon(const ObstacleSite& site) {
  AllowOnly(site, {"to", "pitch", "delay", "sweep"});
  constexpr float kAxleHeight = 0.12f;
  FaceTarget(site);
  MarkEnds(site, 0.14f);

  Object& carriage = site.object.AddChild("Carriage");
  AddModel(carriage, CarriageModel(kAxleHeight));
  // Without a sweep neither component is added and the carriage stands still.
  if (const float sweep = ReadBetween(site.settings["sweep"], 0, 0, 90); sweep > 0) {
    carriage.Add<Sweep>(sweep);
    carriage.Add<Rhythm>(kSweepSeconds);
  }

  // A positive turn about X would dip the muzzle, hence the minus.
  Object& barrel =
      carriage.AddChild("Barrel").SetLocalPosition({0, kAxleHeight, 0}).SetLocalEuler({-ReadPitch(site), 0, 0});
  barrel.Add<SphereCollider>(0.125f).isTrigger = true;
  auto& cannon = barrel.Add<ObstacleCanone>();
  // Only the length is needed, because the barrel already has the same heading and pitch as the
  // velocity. The speed is worked out once, for the carriage in its middle position.
  cannon.speed = glm::length(LaunchVelocity(site, barrel.Position())) / ObstacleCanone::kSpeedFactor;
  cannon.timeDelay = ReadBetween(site.settings["delay"], 1, 0.1f, 5);

  Object& model = AddModel(barrel, BarrelModel(), {.shading = Shading::kGlossy});
  PlayOn(cannon.acted, "Cannon Load");
  // Pulses the model and not the barrel, whose trigger would otherwise swell as well.
  PulseOn(cannon.acted, model, {1.3f, 1.3f, 0.9f});
  BurstOn(cannon.acted, barrel, {0, 0.06f, -0.06f}, Sparks({kYellow, kOrange}));
  PlayOn(cannon.fired, "Cannon");
  PulseOn(cannon.fired, model, {1.25f, 1.25f, 0.6f});
  ParticleSettings smoke = Smoke();
  smoke.direction = kForward;
  smoke.spread = 35;
  smoke.speed = {0.5f, 2};
  BurstOn(cannon.fired, barrel, {0, 0, 0.22f}, smoke);
}

void BuildCatapult(const ObstacleSite& site) {
  AllowOnly(site, {"to", "pitch"});
  constexpr Vec3 kPivot{0, 0.19f, 0.42f};
  // Measured from the pivot this is (0, -0.13, -0.42), so the waiting bucket hangs 0.06 above the
  // site's origin, in the middle of the ring that MarkEnds paints.
  constexpr Vec3 kBucket = Vec3(0, 0.06f, 0) - kPivot;
  constexpr float kSwing = 62;
  FaceTarget(site);
  MarkEnds(site, 0.13f);
  AddModel(site.object, CatapultFrameModel(kPivot));
  AddBox(site.object, {0.24f, 0.2f, 0.36f}, {0, 0.1f, kPivot.z});

  Object& arm = site.object.AddChild("Arm").SetLocalPosition(kPivot);
  AddModel(arm, CatapultArmModel(kBucket));
  Object& bucket = arm.AddChild("Bucket").SetLocalPosition(kBucket);
  bucket.Add<SphereCollider>(0.09f).isTrigger = true;
  auto& catapult = bucket.Add<ObstacleCatapult>();
  catapult.targetRotation = kSwing;
  catapult.time = 0.7f;
  // The flight is solved from where the bucket is after the swing, not where it waits. Turned by
  // 62 degrees it stands about 0.31 above and 0.31 behind the pivot, which is 0.5 high and 0.11 in
  // front of the site's origin.
  catapult.throwVelocity = LaunchVelocity(site, arm.ToWorld(FromEuler(kSwing, 0, 0) * kBucket));
  PlayOn(catapult.acted, "Catapult");
}

}  // namespace pg::obstacles
