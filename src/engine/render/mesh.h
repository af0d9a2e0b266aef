#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace pg {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Color color{1};
  float glow = 0;  // 0: lit by the scene; 1: shows its own colour whatever the light (lava, lamps).
};

struct Mesh;

// Meshes that are drawn one by one, so that each may fade or hide by itself, but go to the graphics side as one
// buffer: a model cut into many small pieces then costs there about what it costs whole.
struct MeshFamily {
  std::vector<std::weak_ptr<const Mesh>> members;
};

// A list of triangles, three vertices each. Seen from the front a triangle winds clockwise, so in our left-handed
// space cross(b - a, c - a) points out of it. Make one with a MeshBuilder.
struct Mesh {
  std::vector<Vertex> vertices;
  Vec3 boundsMin{0};
  Vec3 boundsMax{0};
  // Null for a mesh that is uploaded by itself.
  std::shared_ptr<const MeshFamily> family;

  size_t TriangleCount() const { return vertices.size() / 3; }
  Vec3 Center() const { return (boundsMin + boundsMax) * 0.5f; }
  Vec3 Size() const { return boundsMax - boundsMin; }
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace pg
