#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/random.h"

namespace pg {

class Image;

enum class ParticleShape { kSoft, kDisc, kSquare, kStar, kRing };

// Lengths are in world units, whatever the emitter's scale.
struct ParticleSettings {
  struct Range {
    float min = 0;
    float max = min;
  };

  bool playOnStart = true;
  bool looping = true;
  float duration = 1;            // Seconds of emission when it does not loop.
  bool destroyWhenDone = false;  // Removes the object once emission has ended and the last particle is gone.
  float rate = 10;               // Particles per second.
  int burst = 0;                 // Particles at once, on Play.
  int maxParticles = 300;

  Vec3 direction{0, 1, 0};  // In the emitter's space.
  float spread = 25;        // Degrees off the direction; 180 is every way.
  float radius = 0;         // Particles start within this ball,
  Vec3 box{0};              // and within a box of this size.
  float ring = 0;           // If not 0, on a circle of this radius about the direction.

  Range lifetime{1};
  Range speed{1};
  Range size{0.05f};
  Range spin{0};    // Degrees per second, either way round.
  Vec3 gravity{0};  // World space.
  float drag = 0;   // Per second.

  std::vector<Color> colors{Color{1, 1, 1, 1}};  // Each particle gets one of these.
  Color endTint{1, 1, 1, 0};                     // Multiplies its colour, more and more towards the end of its life.
  float endScale = 1;
  ParticleShape shape = ParticleShape::kSoft;
  std::shared_ptr<const Image> image;  // In place of the shape.
  bool additive = false;
  bool level = false;  // Lies flat like a ripple instead of facing the camera.
};

struct Particle {
  Vec3 position{0};  // World space.
  Vec3 velocity{0};
  Color color{1};
  float size = 0;
  float angle = 0;
  float spin = 0;
  float startLifetime = 1;
  float remainingLifetime = 1;
};

// Emits small pictures that fly, fade and die.
class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

  ParticleSettings settings;

  // Starts over. The burst comes with the next update, wherever the object is by then.
  void Play();
  // Ends the emission; the particles live on.
  void Stop() { emitting = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);

  bool IsEmitting() const { return emitting; }
  // The live particles; they may be moved in place.
  std::span<Particle> Particles() { return particles; }
  std::span<const Particle> Particles() const { return particles; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Advance(float seconds);
  Particle Spawn();
  float Draw(ParticleSettings::Range range) { return dice.Float(range.min, range.max); }
  Vec3 DrawInCone(float degrees);

  std::vector<Particle> particles;
  bool emitting = false;
  bool played = false;
  bool burstDue = false;
  float age = 0;
  float owed = 0;  // The fraction of a particle that the rate has earned.
  Random dice;
};

}  // namespace pg
