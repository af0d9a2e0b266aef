#pragma once

#include <functional>
#include <vector>

#include "engine/render/mesh_builder.h"

namespace pg {

// The point of the unit sphere at `longitude` degrees from +Z towards +X and `latitude` degrees above the equator.
Vec3 OnBall(float longitude, float latitude);

// `count` points spread evenly over the unit sphere.
std::vector<Vec3> SpreadOverBall(int count);

// Paints crisp shapes on a ball of radius 1, as thin shells above it. Lengths are measured along the surface.
class BallPainter {
 public:
  explicit BallPainter(const Paint& base, float glow = 0);

  // What follows lies above what came before.
  BallPainter& NextCoat(float glow = 0);

  // `outline` goes clockwise and must be wholly visible from its origin, which is put at `center`. Its Y axis leans
  // towards `up`.
  BallPainter& Patch(Vec3 center, const std::vector<Vec2>& outline, Color color, Vec3 up = kUp);
  BallPainter& Spot(Vec3 center, float radius, Color color);
  BallPainter& Dimple(Vec3 center, float radius, Color color);
  // A line along `path`, whose parameter runs from 0 to 1 in `steps`.
  BallPainter& Stroke(const std::function<Vec3(float)>& path, int steps, float width, Color color);
  BallPainter& Arc(Vec3 from, Vec3 to, float width, Color color);

  // Further shapes can be added to it.
  MeshBuilder Finish() const { return MeshBuilder().Add(mesh); }

 private:
  Vertex At(Vec3 direction, Color color) const;
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);

  Mesh mesh;
  float height = 1;
  float glow = 0;
};

}  // namespace pg
