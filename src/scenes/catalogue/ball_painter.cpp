/*
 * Paints a ball by adding coloured triangles on spheres slightly larger than the base mesh. `Walk`
 * bends flat offsets onto the sphere, `Patch` and `Stroke` cut shapes into small triangles, and
 * the other shapes go through those two. Each new vertex takes the current `height` and `glow`, so
 * `NextCoat` must come before a shape that is to cover an earlier one.
 */
#include "scenes/catalogue/ball_painter.h"

namespace pg {
namespace {

constexpr int kSides = 28;
constexpr float kStep = 0.22f;  // A flat piece this long sags less than a coat is thick.
constexpr float kCoat = 0.009f;
constexpr float kGoldenAngle = 137.508f;

// Walks from `center` in the direction of `offset`, as far as it is long.
Vec3 Walk(Vec3 center, Vec3 up, Vec2 offset) {
  const Vec3 along = LookRotation(-center, up) * Vec3(offset, 0);
  const float length = glm::length(offset);
  // Cosine and sine keep the result at length 1, so an offset of length pi / 2 ends 90 degrees
  // from `center`. A zero offset, as in ring 0 of `Patch`, leaves just `center`.
  return glm::normalize(center) * std::cos(length) + Normalized(along) * std::sin(length);
}

// A length of 0.5 gives 3 steps. The minimum of 1 keeps callers from dividing by zero.
int StepsFor(float length) { return std::max(1, static_cast<int>(std::ceil(length / kStep))); }

std::vector<Vec2> Subdivided(const std::vector<Vec2>& outline) {
  std::vector<Vec2> finer;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
    const int steps = StepsFor(glm::distance(from, to));
    // Each side leaves out its end point, which the next side adds as its start, so no corner
    // appears twice.
    for (int step = 0; step < steps; ++step) finer.push_back(glm::mix(from, to, static_cast<float>(step) / steps));
  }
  return finer;
}

}  // namespace

Vec3 OnBall(float longitude, float latitude) { return FromEuler(-latitude, longitude, 0) * kForward; }

std::vector<Vec3> SpreadOverBall(int count) {
  std::vector<Vec3> points;
  for (int i = 0; i < count; ++i) {
    // Equal steps in the sine of the latitude give each point an equal share of the surface. For 4
    // points the sines are 0.75, 0.25, -0.25 and -0.75.
    points.push_back(OnBall(kGoldenAngle * i, glm::degrees(std::asin(1 - (2 * i + 1.0f) / count))));
  }
  return points;
}

BallPainter::BallPainter(const Paint& base, float glow)
    : mesh(*MeshBuilder().Sides(kSides).Smooth().Glow(glow).Sphere(1, base).Build()) {
  // Lifts the first shapes off the base sphere, and passes `glow` on because the default would
  // reset it to 0.
  NextCoat(glow);
}

BallPainter& BallPainter::NextCoat(float newGlow) {
  height += kCoat;
  glow = newGlow;
  return *this;
}

BallPainter& BallPainter::Patch(Vec3 center, const std::vector<Vec2>& outline, Color color, Vec3 up) {
  const std::vector<Vec2> edge = Subdivided(outline);
  float reach = 0;
  for (const Vec2 corner : edge) reach = std::max(reach, glm::length(corner));
  // All sectors share the ring count of the farthest corner, so neighbouring sectors meet vertex
  // to vertex.
  const int rings = StepsFor(reach);
  const auto at = [&](size_t corner, int ring) {
    return At(Walk(center, up, edge[corner % edge.size()] * (static_cast<float>(ring) / rings)), color);
  };
  for (size_t corner = 0; corner < edge.size(); ++corner) {
    for (int ring = 0; ring < rings; ++ring) {
      AddTriangle(at(corner, ring), at(corner, ring + 1), at(corner + 1, ring + 1));
      // Ring 0 is a single point, where this second triangle would have no area.
      if (ring > 0) AddTriangle(at(corner, ring), at(corner + 1, ring + 1), at(corner + 1, ring));
    }
  }
  return *this;
}

BallPainter& BallPainter::Spot(Vec3 center, float radius, Color color) {
  return Patch(center, CircleOutline(radius, 12 + static_cast<int>(radius * 20)), color);
}

BallPainter& BallPainter::Dimple(Vec3 center, float radius, Color color) {
  constexpr float kHollow = 3;
  const size_t first = mesh.vertices.size();
  Patch(center, CircleOutline(radius, 7), color);
  for (size_t i = first; i < mesh.vertices.size(); ++i) {
    Vec3& normal = mesh.vertices[i].normal;
    // A factor of 3 goes past `center`, giving 3 * center - 2 * normal. The normals at the rim
    // then lean inwards, so the flat patch is shaded like a hollow. `center` must have length 1.
    normal = glm::normalize(glm::mix(normal, center, kHollow));
  }
  return *this;
}

BallPainter& BallPainter::Stroke(const std::function<Vec3(float)>& path, int steps, float width, Color color) {
  const auto edge = [&](int step, float side) {
    // The direction is taken half a step to either side, so `path` is also called slightly outside
    // 0 to 1: with 10 steps, from -0.05 to 1.05.
    const float t = static_cast<float>(step) / steps, nudge = 0.5f / steps;
    return At(Walk(path(t), path(t + nudge) - path(t - nudge), {side * width / 2, 0}), color);
  };
  for (int step = 0; step < steps; ++step) {
    AddTriangle(edge(step, -1), edge(step + 1, -1), edge(step + 1, 1));
    AddTriangle(edge(step, -1), edge(step + 1, 1), edge(step, 1));
  }
  return *this;
}

BallPainter& BallPainter::Arc(Vec3 from, Vec3 to, float width, Color color) {
  // The straight line between the ends is pushed out to the surface later, so the ends must not be
  // opposite each other, or it would pass through the middle.
  return Stroke([=](float t) { return glm::mix(from, to, t); }, StepsFor(glm::distance(from, to)), width, color);
}

Vertex BallPainter::At(Vec3 direction, Color color) const {
  const Vec3 normal = glm::normalize(direction);
  return {normal * height, normal, color, glow};
}

void BallPainter::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
  mesh.vertices.insert(mesh.vertices.end(), {a, b, c});
}

}  // namespace pg
