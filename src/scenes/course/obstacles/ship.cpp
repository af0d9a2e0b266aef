/*
 * Builds a ship that waits at a pier, together with the fenced water it sails on and the rocks in
 * it. BuildShip places fence, rocks and arrows on the site and then adds the ship from a template,
 * whose function assembles the body, seat, wake, camera and model. The sailed and wrecked events
 * of ObstacleDriving drive the wake, and wrecked also makes the model sink. Heights are relative
 * to the site, so the sea level is converted once and handed down.
 */
#include "game/play/obstacles/ship.h"

#include "engine/animation/tween.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/data_math.h"
#include "engine/physics/rigid_body.h"
#include "game/play/layers.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"
#include "scenes/course/theme.h"

namespace pg::obstacles {
namespace {

constexpr Vec3 kHull{0.24f, 0.1f, 0.6f};
constexpr float kHullLevel = -0.09f;  // Of its middle: under the pier's floor, over an island's ground.
constexpr float kMooring = 0.37f;     // From the pier's end to the ship's middle.
constexpr Vec3 kSeat{0, 0.05f, -0.15f};
constexpr float kLaunchPitch = 52;  // Steep enough to clear a rail at the bow.

// With its bow along Z and its deck at height 0.
MeshBuilder ShipModel() {
  // One outline serves all layers of the hull. The lower prisms are scaled down, so the sides
  // narrow towards the keel, and the yellow one is 2% larger, so it stands out as a strip.
  const std::vector<Vec2> deck{{0, 0.34f},     {0.09f, 0.22f},  {0.14f, 0.04f},  {0.13f, -0.2f}, {0.1f, -0.3f},
                               {-0.1f, -0.3f}, {-0.13f, -0.2f}, {-0.14f, 0.04f}, {-0.09f, 0.22f}};
  MeshBuilder model;
  model.Prism(deck, 0.13f, kIron, {.at = {0, -0.3f, 0}, .scale = {0.8f, 1, 0.86f}})
      .Prism(deck, 0.1f, kDarkWood, {.at = {0, -0.18f, 0}, .scale = {0.91f, 1, 0.94f}})
      .Prism(deck, 0.025f, kYellow, {.at = {0, -0.085f, 0}, .scale = Vec3(1.02f)})
      .Prism(deck, 0.065f, Paint::Capped(kWood, kRed), {.at = {0, -0.06f, 0}})
      .Sides(6);
  for (size_t i = 0; i < deck.size(); ++i) {
    const Vec2 from = deck[i], to = deck[(i + 1) % deck.size()];
    // Only the stern edge has the same y at both ends, so it alone gets no rail and the ball can
    // come aboard there. The exact comparison works because both corners use the same literal,
    // -0.3; moving just one of them would close the gap.
    const bool gangway = from.y == to.y;
    if (!gangway) model.Rod({from.x, 0.02f, from.y}, {to.x, 0.02f, to.y}, 0.012f, kDarkWood);
  }
  model.Rod({0, 0, 0.1f}, {0, 0.52f, 0.1f}, 0.011f, kDarkWood)
      .Rod({0, 0.01f, 0.28f}, {0, 0.07f, 0.44f}, 0.008f, kDarkWood)
      .Rod({-0.16f, 0.42f, 0.11f}, {0.16f, 0.42f, 0.11f}, 0.007f, kDarkWood)
      .Sheet({{0, 0.52f, 0.1f}, {0.12f, 0.49f, 0.13f}, {0, 0.45f, 0.1f}}, kIron);
  constexpr Vec2 kBelly[] = {{0.42f, 0.115f}, {0.33f, 0.16f}, {0.23f, 0.165f}, {0.14f, 0.125f}};  // Height and Z.
  // Five stripes of 0.06 cover the sail from -0.15 to 0.15, and each follows the curve of kBelly
  // in three sheets.
  for (int stripe = 0; stripe < 5; ++stripe) {
    const float left = -0.15f + stripe * 0.06f, right = left + 0.06f;
    for (size_t i = 0; i + 1 < std::size(kBelly); ++i) {
      const Vec2 top = kBelly[i], bottom = kBelly[i + 1];
      model.Glow(0.3f).Sheet(
          {{left, top.x, top.y}, {right, top.x, top.y}, {right, bottom.x, bottom.y}, {left, bottom.x, bottom.y}},
          stripe % 2 ? kRed : kWhite);
    }
  }
  return model.Sides(16).Disc(0.062f, kYellow, {.at = {0, 0.008f, kSeat.z}}, 0.045f);
}

void AddSeat(Object& deck) {
  // The negative pitch tilts the seat's forward direction up, away from the deck.
  Object& seat = deck.AddChild("Seat").SetLocalPosition(kSeat).SetLocalEuler({-kLaunchPitch, 0, 0});
  auto& gangway = seat.Add<SphereCollider>(0.13f);
  gangway.isTrigger = true;
  // The trigger belongs at the pier's end, kMooring behind the ship's middle, but the centre is
  // given in the tilted seat's own space. So the seat's position is taken off first and its
  // rotation undone after. Without the inverse, the pitch of the seat would swing the trigger away
  // from the pier.
  gangway.center = glm::inverse(seat.LocalRotation()) * (Vec3(0, kBallRadius, -kMooring) - kSeat);
  seat.Add<ObstacleDrivingSeat>();
}

void AddWake(ObstacleDriving& ship, Object& deck, float seaLevel) {
  auto& wake = AddParticles(deck, {0, seaLevel + 0.01f, -0.2f},
                            {.playOnStart = false,
                             .rate = 14,
                             .box = {0.2f, 0, 0.1f},
                             .lifetime = {1.2f},
                             .speed = {0},
                             .size = {0.08f, 0.14f},
                             .colors = {WithAlpha(kWhite, 0.8f)},
                             .endScale = 2.5f,
                             .shape = ParticleShape::kDisc,
                             .level = true});
  // The particles do not play on start, so a moored ship leaves no wake; it begins with the voyage
  // and ends with the wreck.
  ship.sailed.Listen(wake, &ParticleSystem::Play);
  ship.wrecked.Listen(wake, &ParticleSystem::Stop);
}

Template ShipTemplate(float launchSpeed, float seaLevel) {
  // The mesh is built once, when the template is made, and captured by value with the two numbers,
  // so the function does not depend on this call's locals later.
  return {"Ship", [launchSpeed, seaLevel, mesh = ShipModel().Build()](Object& root) {
            root.Add<RigidBody>().angularDrag = 4.5f;  // Hard over, it turns on a circle of radius 0.7.
            // Length and width are swapped because the body's long side lies along X, while kHull
            // is given with the bow along Z.
            AddBox(root, {kHull.z, kHull.y, kHull.x}, {0, kHullLevel, 0});
            auto& ship = root.Add<ObstacleDriving>();
            // Dividing here means that speed times kLaunchFactor gives launchSpeed back.
            ship.speed = launchSpeed / ObstacleDriving::kLaunchFactor;
            ship.sinkingTime = 2;

            // The ship sails along its -X; on the deck, forward is forward.
            Object& deck = root.AddChild("Deck").SetLocalEuler({0, -90, 0});
            AddSeat(deck);
            AddWake(ship, deck, seaLevel);
            ParticleSettings planks = Debris();
            planks.destroyWhenDone = true;
            ship.destructionParticle = AddParticles(deck, {0, 0, 0.25f}, planks);
            // High enough to see over the sail.
            ship.cam = deck.AddChild("Camera").SetLocalPosition({0, 2.1f, -1.5f}).SetLocalEuler({41, 0, 0});
            // The camera starts switched off, so its priority of 10 does not count while the ship
            // is moored.
            ship.cam->SetActive(false);
            ship.cam->Add<VirtualCamera>().priority = 10;

            Object& model = deck.AddChild("Model");
            model.Add<MeshRenderer>(mesh);
            // The model alone sinks and tilts, not the body or the deck. Both tweens last as long
            // as sinkingTime, set above, so a change of that time carries over to them.
            ship.wrecked.Listen(model, [&model, seconds = ship.sinkingTime] {
              TweenMoveLocalY(model, -0.85f, seconds).Eased(Ease::InQuad);
              TweenRotateLocal(model, FromEuler(-35, 0, 18), seconds).Eased(Ease::OutQuad);
            });
          }};
}

// Every voyage ends: the ship crashes at the latest on the line of buoys round its waters.
void AddFence(Object& site, Vec2 waters, float seaLevel) {
  Object& fence = site.AddChild("Fence");
  fence.layer = kOutOfBoundsLayer;
  // These two walls close the near and the far end. The side walls below are 0.3 longer than the
  // waters, so they run from -0.15 to 0.15 past the far end and leave no gap at the corners.
  for (float z : {-0.15f, waters.y}) AddBox(fence, {waters.x, kHull.y, 0.02f}, {0, kHullLevel, z});
  MeshBuilder buoys;
  // Rounding up keeps the buoys at most 0.4 apart: a length of 3 gives 8 gaps of 0.375. The loop
  // below includes both ends, so there is one buoy more than there are gaps.
  const int gaps = static_cast<int>(std::ceil(waters.y / 0.4f));
  for (float x : {-waters.x / 2, waters.x / 2}) {
    AddBox(fence, {0.02f, kHull.y, waters.y + 0.3f}, {x, kHullLevel, waters.y / 2});
    buoys.Sides(4).Rod({x, seaLevel + 0.02f, 0}, {x, seaLevel + 0.02f, waters.y}, 0.006f, kWhite).Sides(8);
    for (int i = 0; i <= gaps; ++i) {
      buoys.Sphere(0.045f, i % 2 ? kWhite : kRed, {.at = {x, seaLevel + 0.015f, waters.y * i / gaps}});
    }
  }
  AddModel(fence, buoys);
}

void AddRock(Object& site, Vec2 at, float seaLevel) {
  Object& rock = site.AddChild("Rock").SetLocalPosition({at.x, seaLevel, at.y});
  rock.layer = kOutOfBoundsLayer;
  // The rock's origin is at sea level, so this height puts the top of the post 0.05 above the
  // site's origin. The hull's box reaches from -0.14 to -0.04, so the ship cannot pass over it.
  AddPost(rock, 0.15f, 0.05f - seaLevel);
  // The child count already includes this rock and grows with each one, so every rock hands over a
  // different number for its shape.
  AddModel(rock, MeshBuilder()
                     .Rock(0.19f, Paint::Mottled(Rgb(0x8d93a8)), {.at = {0, 0.08f, 0}, .scale = {1, 1.5f, 1}},
                           site.ChildCount())
                     .Disc(0.24f, kWhite, {.at = {0, 0.008f, 0}}));
}

}  // namespace

void BuildShip(const ObstacleSite& site) {
  AllowOnly(site, {"size", "launch", "rocks"});
  // Turns the sea's height into the site's own space, so a raised site gets a lower value.
  const float seaLevel = kSeaLevel - site.object.LocalPosition().y;
  AddFence(site.object, ReadSize(site.settings["size"], {2.4f, 4}), seaLevel);
  for (const DataNode& rock : site.settings["rocks"].Items()) AddRock(site.object, ReadVec2(rock), seaLevel);

  MeshBuilder arrows;
  for (float z : {-0.2f, -0.1f}) Chevron(arrows.Glow(0.6f), 0.2f, kYellow, {0, 0, z});
  AddDecal(site.object, arrows);
  // The quarter turn here and the opposite one on the deck cancel out, so the deck's axes match
  // the site's and the bow points along its Z. The offset by kMooring puts the boarding trigger
  // exactly over the site's origin.
  site.object.AddChild(ShipTemplate(ReadBetween(site.settings["launch"], 3, 1, 9), seaLevel))
      .SetLocalPosition({0, 0, kMooring})
      .SetLocalEuler({0, 90, 0});
}

}  // namespace pg::obstacles
