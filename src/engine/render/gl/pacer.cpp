#include "engine/render/gl/pacer.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace pg::gl {
namespace {

constexpr std::size_t kTrianglesPerBatch = 6000;  // Each flush wakes every thread, so more of them lose.

}  // namespace

bool IsSoftwareRenderer() { return std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe"); }

void Pacer::AfterDrawing(std::size_t triangles) {
  waiting += triangles;
  if (!software || waiting < kTrianglesPerBatch) return;
  glFlush();
  waiting = 0;
}

}  // namespace pg::gl
