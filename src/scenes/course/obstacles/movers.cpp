/*
 * Builds two obstacles that move in a steady cycle: a block that slides along the floor and a
 * stomper that rises and drops. Both give the moving part its own child object, so that track,
 * floor mark and dust stay with the site. ReadCycle turns the settings into four times, distance
 * and offset, and stretches them so that a whole round agrees with Rhythm; each builder then
 * assigns the times to its component's phases. The block can carry a pusher on its front, and the
 * stomper has a deadly sole.
 */
#include "game/play/obstacles/movers.h"

#include <numeric>

#include "engine/core/data_math.h"
#include "engine/physics/rigid_body.h"
#include "game/play/obstacles/boosters.h"
#include "game/play/obstacles/hazards.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"
#include "scenes/course/obstacles/rhythm.h"

namespace pg::obstacles {
namespace {

// Out, wait, back, wait: stretched alike so that the round fits the hole's rhythm.
std::vector<float> ReadCycle(const ObstacleSite& site, CyclingPart& part, float usualDistance,
                             std::vector<float> times) {
  if (const DataNode node = site.settings["times"]) {
    times = node.Floats();
    // The two moves must take some time, but the waits may be 0. The first check matters for the
    // others, which index four entries.
    node.Require(times.size() == 4 && times[0] > 0 && times[1] >= 0 && times[2] > 0 && times[3] >= 0,
                 "needs four times: out, wait, back, wait");
  }
  // The default mover wants 1 + 0.6 + 1.4 + 0.6 = 3.6 seconds. Should Fit answer 4, each time
  // grows by 4 / 3.6, so the first becomes 1.11, and together they fill the round exactly.
  const float wanted = std::accumulate(times.begin(), times.end(), 0.f), round = Rhythm::Fit(wanted);
  for (float& time : times) time *= round / wanted;
  part.Owner().Add<Rhythm>(round);
  part.distance = ReadPositive(site.settings["distance"], usualDistance);
  // The offset is stretched by the same factor, so it still points to the same phase, and then
  // wrapped into one round: 5 seconds in the example become 5.56 and then 1.56.
  part.timeStartOffset = std::fmod(ReadBetween(site.settings["offset"], 0, 0, 12) * round / wanted, round);
  return times;
}

// Diagonal warning stripes round the sides of a block.
void WarningBand(MeshBuilder& model, Vec2 size, float bottom, float height) {
  model.Box({size.x, height, size.y}, kYellow, {.at = {0, bottom + height / 2, 0}});
  for (int side = 0; side < 4; ++side) {
    // Turned by a quarter, the block shows its other dimension, so width and depth swap on odd
    // sides.
    const Vec2 face = side % 2 ? Vec2(size.y, size.x) : size;
    const int stripes = std::max(1, static_cast<int>(face.x / 0.06f));
    // Rounding the count down and dividing the face by it makes the stripes fill the side exactly:
    // 0.306 gives 5 stripes, 0.0612 apart. The 0.001 keeps them in front of the yellow box.
    const float step = face.x / stripes, z = -face.y / 2 - 0.001f, top = bottom + height;
    model.Push({.turn = {0, side * 90.f, 0}});
    for (int i = 0; i < stripes; ++i) {
      const float x = i * step - face.x / 2;
      // Each stripe is half a step wide and leans by half a step, so yellow and dark are equally
      // broad and the last one ends at the corner.
      model.Quad({x, bottom, z}, {x + step / 2, top, z}, {x + step, top, z}, {x + step / 2, bottom, z}, kIron);
    }
    model.Pop();
  }
}

// The block must already have its RigidBody, which is looked up here as the target.
void AddPusher(Object& block, Vec3 size, float strength) {
  Object& pad = block.AddChild("Pusher").SetLocalPosition({0, size.y / 2, size.z / 2});
  pad.Add<BoxCollider>(Vec3(size.x * 0.9f, size.y, 0.03f)).isTrigger = true;
  auto& pusher = pad.Add<ObstacleMovementBounceTrigger>();
  pusher.target = block.Get<RigidBody>();
  pusher.bounceMultiplier = strength;
  MeshBuilder cushion;
  // The cushion's front lies 0.008 ahead of the block and the trigger's 0.015, so a ball is sensed
  // just before it would sink into the cushion.
  cushion.Glow(0.3f).BevelBox({size.x * 1.04f, size.y * 1.08f, 0.04f}, 0.014f, kRed, {.at = {0, 0, -0.012f}});
  PulseOn(pusher.acted, AddModel(pad, cushion), {1.15f, 1.15f, 2});
  PlayOn(pusher.acted, "Pusher");
}

MeshBuilder StomperModel(Vec2 size, float height) {
  MeshBuilder model;
  model.BevelBox({size.x, height, size.y}, 0.015f, kSteel, {.at = {0, height / 2, 0}})
      .Taper(std::min(size.x, size.y) * 0.36f, 0.03f, 0.05f, kIron, {.at = {0, height, 0}})
      .Cylinder(0.012f, 0.1f, kIron, {.at = {0, height, 0}});
  // The band is 0.006 wider than the body; at equal size the two surfaces would flicker through
  // each other.
  WarningBand(model, size + 0.006f, 0.004f, 0.055f);
  model.Glow(1).Box({size.x * 0.5f, 0.022f, size.y + 0.004f}, Rgb(0xff4030), {.at = {0, height * 0.68f, 0}});
  model.Box({size.x + 0.004f, 0.022f, size.y * 0.5f}, Rgb(0xff4030), {.at = {0, height * 0.68f, 0}});
  return model;
}

}  // namespace

void BuildMover(const ObstacleSite& site) {
  AllowOnly(site, {"size", "distance", "times", "offset", "pusher"});
  const Vec3 size = ReadVec3(site.settings["size"], {0.3f, 0.12f, 0.16f});
  // ReadVec3 alone accepts zero and negative sizes, which would spoil the collider and the model.
  site.settings["size"].Require(size.x > 0 && size.y > 0 && size.z > 0, "must be more than 0 each way");
  const Livery livery = LiveryOf(site.setting);

  Object& block = site.object.AddChild("Block");
  AddBox(block, size, {0, size.y / 2, 0});
  block.Add<RigidBody>().isKinematic = true;
  auto& move = block.Add<ObstacleMove>();
  // Also sets `distance`, which the track at the end relies on.
  const auto times = ReadCycle(site, move, 0.4f, {1, 0.6f, 1.4f, 0.6f});
  move.timeMovingForward = times[0];
  move.timeForwardWaiting = times[1];
  move.timeMovingBackward = times[2];
  move.timeBackwardWaiting = times[3];
  PlayOn(move.leaving, "Mover", block);
  if (const float strength = ReadBetween(site.settings["pusher"], 0, 0, 10); strength > 0)
    AddPusher(block, size, strength);

  MeshBuilder model;
  model.BevelBox(size, 0.014f, livery.main, {.at = {0, size.y / 2, 0}})
      .Box({size.x + 0.004f, size.y * 0.22f, size.z + 0.004f}, livery.trim, {.at = {0, size.y * 0.45f, 0}});
  Chevron(model, std::min(size.x * 0.65f, size.z * 1.6f), livery.trim, {0, size.y, 0});
  AddModel(block, model);
  // The track covers the whole way. By default it is 0.16 + 0.4 = 0.56 long and centred at 0.2, so
  // it runs from the block's back at -0.08 to its furthest front at 0.48.
  AddDecal(
      site.object,
      MeshBuilder().Box({size.x, kDecal, size.z + move.distance}, kIron, {.at = {0, kDecal / 2, move.distance / 2}}),
      {.color = {1, 1, 1, 0.2f}});
}

void BuildStomper(const ObstacleSite& site) {
  AllowOnly(site, {"size", "distance", "times", "offset"});
  constexpr float kHeight = 0.15f;
  const Vec2 size = ReadSize(site.settings["size"], {0.3f, 0.3f});

  Object& head = site.object.AddChild("Head");
  head.layer = 0;  // Raised, it can hide the ball.
  head.Add<MeshRenderer>(StomperModel(size, kHeight).Build());
  AddBox(head, {size.x, kHeight, size.y}, {0, kHeight / 2, 0});
  auto& stomp = head.Add<ObstacleStomp>();
  const auto times = ReadCycle(site, stomp, 0.3f, {0.9f, 0.9f, 0.4f, 0.5f});
  stomp.timeMovingUp = times[0];
  stomp.timeUp = times[1];
  stomp.timeMovingDown = times[2];
  stomp.timeDown = times[3];
  PlayOn(stomp.returned, "Stomp", head);
  ParticleSettings dust = Smoke(Rgb(0xd9d2e0, 0.7f));
  // The ring lies just outside the head: 0.18 for a head of 0.3, whose edge is at 0.15. Any closer
  // and the lowered head would hide the dust.
  dust.ring = std::max(size.x, size.y) * 0.6f;
  BurstOn(stomp.returned, site.object, {0, 0.02f, 0}, dust);

  // Set in from the edges, so that a ball which rolls against the lowered head only bounces off.
  Object& sole = head.AddChild("Sole");
  // A child of the head, so it travels along. A side of 0.3 leaves a trigger of 0.28, inset 0.01
  // at each edge, in the 0.004 right under the solid box.
  Patch{size - 0.02f}.AddTrigger(sole, -0.004f, 0);
  sole.Add<obstacleKillPlayer>().destructionParticles = BallBurst();

  MeshBuilder rotor;
  for (float turn : {0.f, 90.f}) rotor.BevelBox({0.22f, 0.008f, 0.03f}, 0.003f, kRed, {.turn = {0, turn, 0}});
  // AddModel returns the new child, so just the rotor is moved and spun, not the head.
  AddModel(head, rotor).SetLocalPosition({0, kHeight + 0.1f, 0}).Add<ObstacleRotate>().speed = 720;

  MeshBuilder mark;
  mark.Glow(0.5f)
      .Prism(Patch{size}.Outline(-0.02f), kDecal, kRed)
      .Glow(0)
      .Prism(Patch{size}.Outline(), 1.5f * kDecal, kIron);
  AddDecal(site.object, mark);
}

}  // namespace pg::obstacles
