#include "engine/render/gl/pacer.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace pg::gl {
namespace {

constexpr std::size_t kTrianglesPerBatch = 6000;

}  // namespace

Pacer::Pacer() : software(std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe")) {}

void Pacer::BeforeDrawing(std::size_t triangles) {
  waiting += triangles;
  if (!software || waiting < kTrianglesPerBatch) return;
  glFlush();
  waiting = triangles;
}

}  // namespace pg::gl
