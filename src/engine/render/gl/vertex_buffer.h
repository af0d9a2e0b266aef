#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/render/gl/name.h"

namespace pg::gl {

// Triangles on the graphics side. A vertex is a run of floats; `attributeSizes` splits it into the shader's inputs at
// locations 0, 1, ...
class VertexBuffer {
 public:
  enum class Usage { kStatic, kEveryFrame };

  explicit VertexBuffer(std::initializer_list<int> attributeSizes, Usage usage = Usage::kEveryFrame);

  template <class Vertex>
  void SetVertices(const std::vector<Vertex>& vertices) {
    SetVertexBytes(std::as_bytes(std::span(vertices)));
  }
  // Without indices, every three vertices are a triangle.
  void SetIndices(std::span<const std::uint32_t> indices);

  void Draw() const;
  // `first` and `count` are in indices, or in vertices when there are none.
  void Draw(int first, int count) const;

 private:
  void SetVertexBytes(std::span<const std::byte> bytes);

  Name array, vertexStore, indexStore;
  unsigned usageHint;
  int stride = 0;
  int vertexCount = 0;
  int indexCount = 0;
};

}  // namespace pg::gl
