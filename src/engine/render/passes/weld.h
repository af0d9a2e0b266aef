#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh.h"

namespace pg::render {

template <class T>
struct Welded {
  std::vector<T> distinct;
  std::vector<std::uint32_t> indices;  // For each original value, its place in `distinct`.
};

// Merges the values that are equal bit for bit.
template <class T>
Welded<T> Weld(const std::vector<T>& values) {
  Welded<T> welded;
  welded.indices.reserve(values.size());
  std::unordered_map<std::string_view, std::uint32_t> seen(values.size());
  for (const T& value : values) {
    const auto [entry, isNew] = seen.try_emplace({reinterpret_cast<const char*>(&value), sizeof value},
                                                 static_cast<std::uint32_t>(welded.distinct.size()));
    if (isNew) welded.distinct.push_back(value);
    welded.indices.push_back(entry->second);
  }
  return welded;
}

// The corners of a mesh, shared between its faces whatever their colours and normals.
inline Welded<Vec3> WeldCorners(const Mesh& mesh) {
  constexpr float kGrid = 65536;  // Closes the seams that rounding leaves in round shapes.
  std::vector<Vec3> corners;
  corners.reserve(mesh.vertices.size());
  for (const Vertex& vertex : mesh.vertices) {
    corners.push_back(glm::round(vertex.position * kGrid) / kGrid + 0.0f);  // Adding zero turns -0 into 0.
  }
  return Weld(corners);
}

}  // namespace pg::render
