/*
 * Checks the mesh builder's solids by volume: a closed surface with outward triangles yields the
 * known volume of its shape, both as built and after being added mirrored to another builder.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

#include <numbers>

namespace pg {
namespace {

// Comes out wrong when a face is missing or turned inside out.
float EnclosedVolume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vertex* corner = &mesh.vertices[i];
    const Vec3 front = glm::cross(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
    EXPECT_GT(glm::dot(front, corner[0].normal), 0);
    // Adds the signed volume of the tetrahedron between the triangle and the origin. On a closed
    // surface the parts outside cancel, so the result does not depend on where the mesh stands.
    volume += glm::dot(corner[0].position, front) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
  constexpr float pi = std::numbers::pi_v<float>;
  const Color c{1, 1, 1, 1};
  const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  // With 64 sides a circle loses only about 0.16 percent of its area, well inside the 2 percent
  // allowed.
  const auto fine = [] { return MeshBuilder().Sides(64); };
  const std::tuple<const char*, MeshBuilder, float> cases[] = {
      {"box", fine().Box({1, 2, 3}, c), 6},
      {"bevelled box", fine().BevelBox({2, 2, 2}, 0.2f, c), 7.563f},
      {"wedge", fine().Wedge({1, 2, 3}, c), 3},
      {"sphere", fine().Smooth().Sphere(1, c), 4 * pi / 3},
      {"dome", fine().Dome(1, c), 2 * pi / 3},
      {"rock", fine().Rock(1, c, {}, 1, 0.01f, 3), 4 * pi / 3},
      {"cylinder", fine().Cylinder(1, 2, c), 2 * pi},
      {"cone", fine().Cone(1, 3, c), pi},
      {"torus", fine().Torus(2, 0.5f, c), pi * pi},
      {"rod", fine().Rod({1, 0, 0}, {1, 3, 4}, 1, c), 5 * pi},
      {"prism", fine().Prism(ell, 2, c), 6},
      {"extrusion", fine().Extrude({ell.rbegin(), ell.rend()}, 2, c), 6},
  };
  for (const auto& [name, shape, volume] : cases) {
    SCOPED_TRACE(name);
    // The negative scale would turn triangles inside out unless their order is reversed, and the
    // factor of 2 doubles the volume.
    const Place mirrored{.at = {1, 2, 3}, .turn = {10, 20, 30}, .scale = {-2, 1, 1}};
    EXPECT_NEAR(EnclosedVolume(*shape.Build()), volume, volume * 0.02f);
    EXPECT_NEAR(EnclosedVolume(*MeshBuilder().Add(*shape.Build(), mirrored).Build()), 2 * volume, volume * 0.04f);
  }
}

}  // namespace
}  // namespace pg
