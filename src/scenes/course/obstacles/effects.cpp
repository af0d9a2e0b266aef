/*
 * Provides the particle effects of obstacles, either as templates that spawn an object of their
 * own or as settings for a particle system on an existing object. All settings but those of the
 * fire pass through Burst, which keeps them still until Play. Once wraps a list of them in a
 * template, whose OneShot component plays them and later destroys the object.
 */
#include "scenes/course/obstacles/effects.h"

#include "scenes/course/lamp_light.h"
#include "scenes/course/obstacles/parts.h"

namespace pg::obstacles {
namespace {

// Must exceed the longest lifetime among the bursts, 0.9 seconds in Debris, because the particle
// systems are children of the object that is destroyed.
constexpr float kLongestEffect = 2;  // Seconds.
// Particles with this end tint shrink instead of fading out, so it goes with an end scale well
// below 1.
constexpr Color kOpaqueToTheEnd{1, 1, 1, 1};

// Makes its bursts once it has its final pose and scale.
class OneShot : public Component {
 public:
  explicit OneShot(std::vector<ParticleSettings> bursts) : bursts(std::move(bursts)) {}

 private:
  void OnStart() override {
    // Only x is read, so the scale should be even. At scale 2 a speed of 0.8 to 2 becomes 1.6 to
    // 4, while lifetimes, gravity and drag stay as written.
    const float scale = Owner().LocalScale().x;
    Owner().SetRotation(kNoRotation);
    for (ParticleSettings& burst : bursts) {
      burst.speed = {burst.speed.min * scale, burst.speed.max * scale};
      burst.size = {burst.size.min * scale, burst.size.max * scale};
      // Needs the explicit Play because Burst turns playOnStart off. The move uses up the stored
      // settings, so this loop can run only once.
      AddParticles(Owner(), {}, std::move(burst)).Play();
    }
    CallAfter("Remove", kLongestEffect, [this] { Owner().Destroy(); });
  }

  std::vector<ParticleSettings> bursts;
};

Template Once(std::string name, std::vector<ParticleSettings> bursts) {
  // The lambda keeps the list and gives each spawned object a copy, so one template can be spawned
  // repeatedly.
  return {std::move(name), [bursts = std::move(bursts)](Object& root) { root.Add<OneShot>(bursts); }};
}

// Overwrites these five fields whatever the caller put in them: with a rate of 0 only the `count`
// particles of the burst appear. To change the count later, set `burst` on the result, as
// Explosion does.
ParticleSettings Burst(int count, ParticleSettings settings) {
  settings.playOnStart = settings.looping = false;
  settings.rate = settings.duration = 0;
  settings.burst = count;
  return settings;
}

// The rings stay in place and grow fivefold from a fifth of `size`: 0.5 starts at 0.1 and ends at
// 0.5.
ParticleSettings Shockwave(float size, Color color) {
  return Burst(2, {.lifetime = {0.3f, 0.6f},
                   .speed = {0},
                   .size = {size / 5},
                   .colors = {color},
                   .endScale = 5,
                   .shape = ParticleShape::kRing,
                   .level = true});
}

}  // namespace

Template Splash() {
  const auto drops = Burst(30, {.spread = 28,
                                .lifetime = {0.4f, 0.7f},
                                .speed = {0.8f, 2},
                                .size = {0.015f, 0.04f},
                                .gravity = {0, -6, 0},
                                .colors = {kWhite, Rgb(0xa8ecff), Rgb(0x5fd0f5)},
                                .endTint = kOpaqueToTheEnd,
                                .endScale = 0.3f,
                                .shape = ParticleShape::kDisc});
  return Once("Splash", {drops, Shockwave(0.5f, kWhite)});
}

Template BallBurst() {
  return Once("Ball Burst", {Sparks({kWhite, kYellow, kOrange}), Smoke(Rgb(0x6b6478)), Shockwave(0.5f, kYellow)});
}

Template Splinters() { return Once("Splinters", {Debris(), Smoke(Rgb(0xb9aca0))}); }

Template Explosion() {
  const auto fireball = Burst(40, {.spread = 90,
                                   .lifetime = {0.3f, 0.6f},
                                   .speed = {0.8f, 3.5f},
                                   .size = {0.18f, 0.36f},
                                   .gravity = {0, 1.5f, 0},
                                   .drag = 5,
                                   .colors = {kWhite, kYellow, kYellow, kOrange},
                                   .endTint = {1, 0.35f, 0.2f, 1},
                                   .endScale = 0,
                                   .shape = ParticleShape::kDisc});
  ParticleSettings staves = Debris();
  staves.burst = 12;
  staves.speed = {2.5f, 5};
  staves.size = {0.04f, 0.08f};
  return Once("Explosion", {fireball, staves, Shockwave(1.6f, kYellow)});
}

// Does not use Burst, so its rate makes a steady stream. Positive gravity lifts the flames, and a
// radius of 0.1 gives sizes from 0.035 to 0.105.
ParticleSettings FireSettings(float radius) {
  return {.rate = 55,
          .spread = 180,
          .radius = radius,
          .lifetime = {0.3f, 0.55f},
          .speed = {0, 0.06f},
          .size = {0.035f, 0.035f + radius * 0.7f},
          .gravity = {0, 1.3f, 0},
          .colors = {kYellow, kYellow, kOrange},
          .endTint = {1, 0.25f, 0.15f, 0.6f},
          .endScale = 0.1f,
          .shape = ParticleShape::kDisc};
}

Template Fire(float radius) {
  return {"Fire", [radius](Object& root) {
            root.Add<ParticleSystem>(FireSettings(radius));
            AddFlickeringLight(root, {0, radius, 0}, kOrange, 0.35f + 5 * radius);
          }};
}

ParticleSettings Sparks(std::vector<Color> colors) {
  return Burst(14, {.spread = 75,
                    .radius = 0.04f,
                    .lifetime = {0.3f, 0.55f},
                    .speed = {0.6f, 1.3f},
                    .size = {0.03f, 0.06f},
                    .spin = {200, 400},
                    .gravity = {0, -2, 0},
                    .drag = 2,
                    .colors = std::move(colors),
                    .endTint = kOpaqueToTheEnd,
                    .endScale = 0,
                    .shape = ParticleShape::kStar});
}

ParticleSettings Smoke(Color color) {
  return Burst(12, {.spread = 85,
                    .radius = 0.05f,
                    .lifetime = {0.4f, 0.8f},
                    .speed = {0.3f, 0.8f},
                    .size = {0.05f, 0.1f},
                    .gravity = {0, 0.3f, 0},
                    .drag = 4,
                    .colors = {color},
                    .endScale = 1.8f,
                    .shape = ParticleShape::kDisc});
}

ParticleSettings Debris() {
  return Burst(22, {.spread = 60,
                    .radius = 0.06f,
                    .lifetime = {0.5f, 0.9f},
                    .speed = {0.8f, 2},
                    .size = {0.02f, 0.05f},
                    .spin = {200, 600},
                    .gravity = {0, -6, 0},
                    .colors = {kWood, kDarkWood},
                    .endTint = kOpaqueToTheEnd,
                    .endScale = 0.4f,
                    .shape = ParticleShape::kSquare});
}

ParticleSystem& AddParticles(Object& parent, Vec3 at, ParticleSettings settings) {
  return parent.AddChild("Particles").SetLocalPosition(at).Add<ParticleSystem>(std::move(settings));
}

// Creates the particle system now, and each firing of the event replays that same one. The
// settings should come from Burst, as those of Sparks do, or they may play before the event.
void BurstOn(Event<>& event, Object& parent, Vec3 at, ParticleSettings settings) {
  event.Listen(AddParticles(parent, at, std::move(settings)), &ParticleSystem::Play);
}

}  // namespace pg::obstacles
