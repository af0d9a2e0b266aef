#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <variant>
#include <vector>

namespace pg {

// Triangles collide from both sides. Pieces of floor must share their edge vertices exactly.
struct TriangleList {
  std::vector<glm::vec3> positions;
  std::vector<std::uint32_t> indices;  // Three per triangle.
};

struct SphereShape {
  float radius = 0;
};

struct BoxShape {
  glm::vec3 size{0};
};

// Upright, centred on its origin.
struct CylinderShape {
  float radius = 0;
  float height = 0;
};

struct MeshShape {
  std::shared_ptr<const TriangleList> triangles;
};

using Shape = std::variant<SphereShape, BoxShape, CylinderShape, MeshShape>;

}  // namespace pg
