/*
 * Equips a ball to carry an item and builds four obstacles around fire: a flames pickup, a
 * fountain that hands out the empty item, a crate and an exploding barrel. Both pickups go through
 * AddPickup, which lays the trigger, grate, floating sign and spray and returns the component, so
 * that the caller can hang its own sounds and bursts on `acted`. Crate and barrel start with
 * MakeBurnable, which must come first, as it lifts the site to the obstacle's middle and reads the
 * fireproof flag that later picks the colours.
 */
#include "scenes/course/obstacles/fire.h"

#include "game/play/obstacles/burnable.h"
#include "game/play/obstacles/movers.h"
#include "game/play/obstacles/player_items.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"

namespace pg {

void AddBallItems(Object& ball) {
  auto& items = ball.Add<PlayerItems>();
  items.ballFollow = ball.AddChild("Item Effect");
  items.flamesEffectTime = 25;
  items.flamesParticles = obstacles::Fire(0.035f);
}

namespace obstacles {
namespace {

// A flame or, without its notch, a drop: 1 high and standing on the origin.
std::vector<Vec2> FlameOutline(bool notched) {
  // The points run from the tip down the right side, along the base and up the left side. The
  // notch has to be appended last, since it lies between the left shoulder and the tip, where the
  // outline closes.
  std::vector<Vec2> outline{{0.03f, 1}, {0.27f, 0.6f},  {0.35f, 0.33f},  {0.28f, 0.1f},  {0.1f, 0},
                            {-0.1f, 0}, {-0.28f, 0.1f}, {-0.35f, 0.33f}, {-0.27f, 0.62f}};
  if (notched) outline.emplace_back(-0.13f, 0.5f);
  return outline;
}

// Pushes two transforms, the place and then the size, and pops both again with the glow back at 0,
// so a caller can go on with the same builder. The outline is 1 high, so `height` is the emblem's
// real height.
void Emblem(MeshBuilder& model, bool flame, float height, const Place& place) {
  model.Push(place).Push({.scale = Vec3(height)}).Glow(0.9f);
  model.Extrude(FlameOutline(flame), 0.06f, flame ? Rgb(0xff5a1e) : kBlue);
  // The inner shape is half as large but thicker, 0.1 against 0.06, so it stands out from the
  // outer one instead of vanishing inside it.
  model.Extrude(FlameOutline(false), 0.1f, flame ? kYellow : Rgb(0xbff0ff),
                {.at = {0, 0.06f, 0}, .scale = {0.5f, 0.5f, 1}});
  model.Glow(0).Pop().Pop();
}

// A grate in the floor with a sign floating over it.
ObstacleItemPickup& AddPickup(const ObstacleSite& site, playerItem item, ParticleSettings spray) {
  AllowOnly(site, {"radius"});
  const float radius = ReadPositive(site.settings["radius"], 0.14f);
  const bool flames = item == playerItem::flames;
  // The trigger is a little smaller than the grate: the usual radius of 0.14 gives 0.126, so a
  // ball must be properly over the rim before it counts.
  Circle(radius * 0.9f).AddTrigger(site.object, 0, 0.1f);
  auto& pickup = site.object.Add<ObstacleItemPickup>();
  pickup.itemType = item;

  MeshBuilder grate, sign;
  grate.Sides(16)
      .Torus(radius, 0.012f, kIron)
      .Glow(1)
      .Disc(radius, flames ? kOrange : Rgb(0x5fd0f5), {.at = {0, kDecal, 0}})
      .Glow(0);
  // Each bar spans the full diameter, so three bars at steps of 60 degrees make six spokes.
  for (float turn : {0.f, 60.f, 120.f}) grate.Box({2 * radius, 0.012f, 0.014f}, kIron, {.turn = {0, turn, 0}});
  AddDecal(site.object, grate);
  Emblem(sign, flames, 0.13f, {.at = {0, 0.24f, 0}});
  Object& billboard = AddDecal(site.object, sign);
  billboard.Add<ObstacleFaceCamera>();
  if (flames) billboard.Add<ObstacleFlamesPickup>();

  // The spray is taken by value so that its ring can be fitted to this grate here; whatever ring
  // the caller set is replaced.
  spray.ring = radius * 0.85f;
  AddParticles(site.object, {0, 0.01f, 0}, std::move(spray));
  return pickup;
}

// The obstacle's origin is its middle, where a blast starts and its effects appear.
ObstacleFlamesDestruct& MakeBurnable(const ObstacleSite& site, float height) {
  // Colliders and models added afterwards must therefore be centred on the origin. A crate of 0.16
  // is raised by 0.08, which leaves its underside on the floor.
  site.object.SetLocalPosition(site.object.LocalPosition() + kUp * (height / 2));
  auto& burnable = site.object.Add<ObstacleFlamesDestruct>();
  burnable.burningEffect = Fire(height * 0.6f);
  burnable.destructionParticles = Splinters();
  burnable.cantBurn = site.settings["fireproof"].Bool(false);
  return burnable;
}

// One unit each way.
void CrateModel(MeshBuilder& model, Color boards, Color frame) {
  // The boards reach 0.46 from the middle and the frame 0.5, so the frame stands proud on each
  // side. Three turns with four beams each cover the twelve edges.
  model.Box(Vec3(0.92f), boards);
  for (Vec3 turn : {Vec3(0), Vec3(90, 0, 0), Vec3(0, 0, 90)}) {
    model.Push({.turn = turn});
    for (Vec2 edge : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      // A beam's centre at 0.42 plus half its width, 0.08, ends at 0.5. Its length of 0.99 keeps
      // its ends just inside the faces of the beams that cross it, so no two faces coincide.
      model.Box({0.16f, 0.99f, 0.16f}, frame, {.at = Vec3(edge.x, 0, edge.y) * 0.42f});
    }
    // One slab right through the crate shows as a diagonal brace on two opposite faces, so three
    // turns serve all six. At 0.48 it lies between boards and frame.
    model.Box({0.13f, 0.96f, 1.1f}, frame, {.turn = {0, 45, 0}}).Pop();
  }
}

}  // namespace

void BuildFlames(const ObstacleSite& site) {
  PlayOn(AddPickup(site, playerItem::flames, FireSettings(0.02f)).acted, "Item Pickup");
}

void BuildDouser(const ObstacleSite& site) {
  const ParticleSettings fountain{.rate = 45,
                                  .spread = 6,
                                  .lifetime = {0.5f},
                                  .speed = {0.9f, 1.1f},
                                  .size = {0.012f, 0.022f},
                                  .gravity = {0, -4, 0},
                                  .colors = {kWhite, Rgb(0x5fd0f5)},
                                  .shape = ParticleShape::kDisc};
  auto& douser = AddPickup(site, playerItem::none, fountain);
  PlayOn(douser.acted, "Ball Hit Water");
  BurstOn(douser.acted, site.object, {0, kBallRadius, 0}, Smoke());
}

void BuildCrate(const ObstacleSite& site) {
  AllowOnly(site, {"size", "fireproof"});
  const float size = ReadPositive(site.settings["size"], 0.16f);
  // The flag is copied here because the colours of boards and frame depend on it.
  const bool fireproof = MakeBurnable(site, size).cantBurn;
  site.object.Add<BoxCollider>(Vec3(size));
  MeshBuilder model;
  CrateModel(model.Push({.scale = Vec3(size)}), fireproof ? kSteel : Rgb(0xe8b56c), fireproof ? kIron : Rgb(0xa8703a));
  site.object.Add<MeshRenderer>(model.Build());
}

void BuildBarrel(const ObstacleSite& site) {
  AllowOnly(site, {"blast", "fireproof"});
  constexpr float kRadius = 0.075f, kHeight = 0.19f, kHalf = kHeight / 2;
  auto& barrel = MakeBurnable(site, kHeight);
  barrel.exploding = true;
  barrel.explosionRadius = ReadPositive(site.settings["blast"], 0.45f);
  // Replaces the splinters that MakeBurnable has set.
  barrel.destructionParticles = Explosion();
  site.object.Add<CylinderCollider>(kRadius, kHeight);

  MeshBuilder model;
  // The profile runs from the bottom up and ends on the axis, which closes the lid; the underside
  // stays open, as it rests on the floor.
  model.Lathe({{0.062f, -kHalf}, {kRadius, -0.04f}, {kRadius, 0.04f}, {0.062f, kHalf}, {0, kHalf}},
              Paint::Mottled(barrel.cantBurn ? kSteel : Rgb(0xd8303f)));
  // At a height of 0.068 the tapering wall is about 0.068 in radius, so hoops of 0.069 sit right
  // on it.
  for (float height : {-0.068f, 0.068f}) model.Torus(0.069f, 0.006f, kIron, {.at = {0, height, 0}});
  model.Sides(5).Tube({{0, kHalf, 0}, {0.005f, kHalf + 0.025f, 0}, {0.025f, kHalf + 0.04f, 0}}, 0.005f, 0.004f, kWhite);
  for (float turn : {0.f, 90.f, 180.f, 270.f}) {
    // The emblem spans heights from -0.038 to 0.037, within the straight part of the wall between
    // -0.04 and 0.04. Emblem undoes its own transforms, so the Pop below removes just the turn.
    Emblem(model.Push({.turn = {0, turn, 0}}), true, 0.075f, {.at = {0, -0.038f, -kRadius}});
    model.Pop();
  }
  site.object.Add<MeshRenderer>(model.Build());
}

}  // namespace obstacles
}  // namespace pg
