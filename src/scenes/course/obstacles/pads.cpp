/*
 * Builds the pads that change a ball's speed: the booster, the fixed-speed boost pad and the
 * bounce pad. The first two share LayPad, which tilts the site before anything is attached to it,
 * senses the ball in a thin layer and lays a row of arrows whose light RunningLights moves, and
 * CheerOn, which adds sound and sparks. The bounce pad is round, reacts in a far thinner layer and
 * shows its direction with rising rings. Speeds in the settings are converted to each component's
 * own units here.
 */
#include "engine/core/data_math.h"
#include "game/play/obstacles/boosters.h"
#include "scenes/course/obstacles/effects.h"
#include "scenes/course/obstacles/parts.h"

namespace pg::obstacles {
namespace {

constexpr float kReach = 0.03f;  // Pads act up to this height, so a ball that flies over one is left alone.

// A row of arrows through which a light runs forwards.
class RunningLights : public Component {
 public:
  // Ordered from the back of the pad to the front; the position in the list sets an arrow's phase.
  std::vector<Ref<MeshRenderer>> arrows;

 private:
  void OnUpdate() override {
    for (size_t i = 0; i < arrows.size(); ++i) {
      // Each arrow runs a quarter of a cycle behind the one before. A cycle takes 1 / 1.6 = 0.625
      // seconds, so the flash moves on every 0.16 seconds. At 0 an arrow is at its brightest, and
      // it fades until the value wraps.
      const float faded = static_cast<float>(glm::fract(GameTime() * 1.6 - i / 4.0));
      arrows[i]->material.color = glm::mix(Color(1), Color(1, 0.55f, 0.35f, 1), faded);
    }
  }
};

// Tilts the site onto its slope, and paints and senses the pad.
void LayPad(const ObstacleSite& site, Vec2 size, Color plate, Color arrow) {
  const float pitch = ReadBetween(site.settings["pitch"], 0, -60, 60);
  // Multiplied on the right, the slope is applied within the site's own heading. The minus makes a
  // positive pitch raise the front.
  site.object.SetLocalRotation(site.object.LocalRotation() * FromEuler(-pitch, 0, 0));
  const Patch patch{size};
  patch.AddTrigger(site.object, 0, kReach);
  AddDecal(site.object,
           MeshBuilder().Prism(patch.Outline(), kDecal, arrow).Prism(patch.Outline(0.012f), 1.5f * kDecal, plate));

  auto& lights = site.object.Add<RunningLights>();
  // A pad 0.6 long gets 5 arrows, one of 0.24 gets 2, and even the shortest gets 1.
  const int count = std::max(1, static_cast<int>(size.y / 0.11f));
  for (int i = 0; i < count; ++i) {
    MeshBuilder model;
    // Centres the arrows in equal shares of the length: on a pad of 0.6 they run from -0.228 to
    // 0.228. Every arrow is a decal of its own, because the light tints whole materials.
    Chevron(model.Glow(1), size.x * 0.72f, arrow, {0, kDecal, (size.y - 0.03f) * ((i + 0.5f) / count - 0.5f)});
    lights.arrows.push_back(AddDecal(site.object, model).Get<MeshRenderer>());
  }
}

void CheerOn(BallZone& pad) {
  PlayOn(pad.acted, "Booster");
  ParticleSettings sparks = Sparks({kYellow, kWhite});
  sparks.direction = {0, 0.4f, 1};
  sparks.spread = 25;
  sparks.speed = {1.5f, 3};
  BurstOn(pad.acted, pad.Owner(), {0, kBallRadius, 0}, sparks);
}

}  // namespace

void BuildBooster(const ObstacleSite& site) {
  AllowOnly(site, {"size", "acceleration", "entrySpeed", "pitch"});
  LayPad(site, ReadSize(site.settings["size"], {0.3f, 0.6f}), Rgb(0x243b70), kYellow);
  auto& booster = site.object.Add<ObstacleBooster>();
  // An acceleration times the step's length is the gain in speed per physics step: 10 with a step
  // of 0.02 would be 0.2. The division turns that into the component's unit.
  booster.speed = ReadPositive(site.settings["acceleration"], 10) * kPhysicsStep / ObstacleBooster::kSpeedPerStep;
  booster.fixedStartingSpeed = ReadBetween(site.settings["entrySpeed"], 0, 0, 15);
  CheerOn(booster);
}

void BuildBoostPad(const ObstacleSite& site) {
  AllowOnly(site, {"size", "speed", "steer", "pitch"});
  LayPad(site, ReadSize(site.settings["size"], {0.24f, 0.24f}), Rgb(0xd8303f), Rgb(0xfff3b0));
  auto& pad = site.object.Add<ObstacleBoosterFixedSpeed>();
  pad.speed = ReadBetween(site.settings["speed"], 5, 0.5f, 15) / ObstacleBoosterFixedSpeed::kSpeedFactor;
  pad.fixedDirection = site.settings["steer"].Bool(true);
  CheerOn(pad);
}

void BuildBouncePad(const ObstacleSite& site) {
  AllowOnly(site, {"radius", "speed", "direction"});
  constexpr Color kPink = Rgb(0xff5ca8);
  const float radius = ReadPositive(site.settings["radius"], 0.12f);
  // The layer is only kDecal high, a tenth of kReach, so the ball has to come right down onto the
  // cushion.
  Circle(radius * 0.85f).AddTrigger(site.object, 0, kDecal);
  auto& pad = site.object.Add<ObstacleBounce>();
  pad.speed = ReadBetween(site.settings["speed"], 3.5f, 0.5f, 15);
  // The direction is in the world's axes and not the pad's, which is why the rings below turn it
  // back by the inverse of the site's rotation.
  pad.direction = ReadVec3(site.settings["direction"], kUp);
  // Must precede the rings, as a zero vector cannot be normalized.
  site.settings["direction"].Require(pad.direction != Vec3(0), "must not be zero");

  MeshBuilder rim, cushion;
  AddDecal(site.object, rim.Sides(16).Torus(radius, 0.012f, Paint::Sides(kYellow, kIron)));
  cushion.Sides(16).Glow(0.35f).Lathe(
      {{radius, 0}, {radius * 0.72f, 0.005f}, {radius * 0.46f, 0.008f}, {radius * 0.22f, 0.01f}, {0, 0.011f}},
      Paint::Rings(kPink, kWhite));
  // Only the height changes much: the cushion jumps from 0.011 to 0.088 and settles again.
  PulseOn(pad.acted, AddDecal(site.object, cushion), {1, 8, 1});
  PlayOn(pad.acted, "Bounce Pad");
  // Rings that rise the way the ball will go.
  AddParticles(site.object, {},
               {.rate = 2,
                .direction = glm::inverse(site.object.Rotation()) * Normalized(pad.direction),
                .spread = 0,
                .lifetime = {1.2f},
                .speed = {0.2f},
                .size = {radius * 1.9f},
                .colors = {kPink},
                .endScale = 0.5f,
                .shape = ParticleShape::kRing,
                .level = true});
}

}  // namespace pg::obstacles
