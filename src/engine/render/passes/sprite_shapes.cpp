/*
 * Turns particles and trails into batches of coloured triangles. Both builders place corners by
 * the eye's position or axes, so a batch suits the eye it was made for. Colours leave here
 * multiplied by their alpha, and each quad is written as six vertices without indices.
 */
#include "engine/render/passes/sprite_shapes.h"

#include "engine/render/trail.h"

namespace pg::render {
namespace {

// Additive sprites get alpha 0: a blend that keeps one minus alpha of the background then keeps
// all of it and adds the colour.
Vec4 Premultiplied(Color color, bool additive) { return {Vec3(color) * color.a, additive ? 0 : color.a}; }

void AddQuad(SpriteBatch& batch, const std::array<SpriteVertex, 4>& corners) {
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch.vertices.push_back(corners[corner]);
}

}  // namespace

SpriteBatch ParticleSprites(const ParticleSystem& system, const Eye& eye) {
  const ParticleSettings& settings = system.settings;
  SpriteBatch batch{.shape = settings.shape, .image = settings.image};
  const Vec3 right = settings.level ? kRight : eye.Right();
  const Vec3 up = settings.level ? kForward : eye.Up();
  for (const Particle& particle : system.Particles()) {
    const float lived = 1 - Clamp01(particle.remainingLifetime / particle.startLifetime);
    // The cube holds the end tint back until late in life: with 0.5 of 2 seconds left, `lived` is
    // 0.75 and the share of the tint 0.42.
    const Color tint = glm::mix(Color(1), settings.endTint, lived * lived * lived);
    const Vec4 color = Premultiplied(particle.color * tint, settings.additive);
    const float half = particle.size * Lerp(1, settings.endScale, lived) / 2;
    const float sine = std::sin(glm::radians(particle.angle)), cosine = std::cos(glm::radians(particle.angle));
    // Squares are scraps of paper or wood, and tumble as they spin.
    const float tumble = settings.shape == ParticleShape::kSquare && !settings.image ? 0.65f + 0.35f * cosine : 1;
    const Vec3 x = (right * cosine + up * sine) * half;
    const Vec3 y = (up * cosine - right * sine) * half * tumble;
    const Vec3 at = particle.position;
    AddQuad(batch, {{{at - x + y, {0, 0}, color},
                     {at + x + y, {1, 0}, color},
                     {at + x - y, {1, 1}, color},
                     {at - x - y, {0, 1}, color}}});
  }
  return batch;
}

SpriteBatch TrailSprites(const Trail& trail, const Eye& eye) {
  std::vector<Trail::Point> points(trail.Points().begin(), trail.Points().end());
  // The newest point lags behind the object by up to minStep, so the last point of this copy is
  // moved onto it. The trail must hold at least one point.
  points.back().position = trail.Owner().DrawPosition();

  SpriteBatch batch{.shape = ParticleShape::kDisc};
  SpriteVertex lastLeft{}, lastRight{};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec3 at = points[i].position;
    const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
    const float youth = 1 - Clamp01(points[i].age / trail.lifetime);
    // Square to both the path and the line of sight. At half its lifetime a trail 0.05 wide
    // reaches 0.0125 to each side.
    const Vec3 side = Normalized(glm::cross(Normalized(along), eye.Position() - at)) * (trail.width * youth / 2);
    const Vec4 color = Premultiplied(WithAlpha(trail.color, trail.color.a * youth), false);
    const SpriteVertex left{at - side, {0, 0.5f}, color}, right{at + side, {1, 0.5f}, color};
    if (i > 0) AddQuad(batch, {lastLeft, left, right, lastRight});
    lastLeft = left;
    lastRight = right;
  }
  return batch;
}

}  // namespace pg::render
