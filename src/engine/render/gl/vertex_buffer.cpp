/*
 * Keeps vertices and optional indices in OpenGL buffers and draws them as triangles. The
 * constructor records the vertex layout and the index buffer in a vertex array, so drawing only
 * has to bind that. Each setter replaces the whole content and notes the count that drawing relies
 * on.
 */
#include "engine/render/gl/vertex_buffer.h"

#include <GLES3/gl3.h>

namespace pg::gl {

VertexBuffer::VertexBuffer(std::initializer_list<int> attributeSizes, Usage usage)
    : array(glGenVertexArrays, glDeleteVertexArrays),
      vertexStore(glGenBuffers, glDeleteBuffers),
      indexStore(glGenBuffers, glDeleteBuffers),
      usageHint(usage == Usage::kStatic ? GL_STATIC_DRAW : GL_STREAM_DRAW) {
  // The stride must be complete before the attributes are described. Sizes 3, 3 and 2 give 32
  // bytes, with offsets 0, 12 and 24.
  for (const int size : attributeSizes) stride += size * static_cast<int>(sizeof(float));
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, vertexStore);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexStore);
  GLuint location = 0;
  std::size_t offset = 0;
  for (const int size : attributeSizes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    offset += size * sizeof(float);
  }
}

void VertexBuffer::SetVertexBytes(std::span<const std::byte> bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexStore);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usageHint);
  vertexCount = static_cast<int>(bytes.size()) / stride;
}

void VertexBuffer::SetIndices(std::span<const std::uint32_t> indices) {
  // The index buffer's binding belongs to the vertex array, so binding the array selects the right
  // buffer.
  glBindVertexArray(array);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usageHint);
  indexCount = static_cast<int>(indices.size());
}

void VertexBuffer::Draw() const { Draw(0, indexCount > 0 ? indexCount : vertexCount); }

void VertexBuffer::Draw(int first, int count) const {
  if (count == 0) return;
  glBindVertexArray(array);
  if (indexCount == 0) {
    glDrawArrays(GL_TRIANGLES, first, count);
  } else {
    // With an index buffer bound, the pointer is a byte offset: `first` 6 becomes 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
  }
}

}  // namespace pg::gl
