#include "engine/render/gl/pacer.h"

#include <GLES3/gl3.h>

#include <cstring>

namespace pg::gl {
namespace {

constexpr std::size_t kTrianglesPerBatch = 6000;

}  // namespace

bool IsSoftwareRenderer() { return std::strstr(reinterpret_cast<const char*>(glGetString(GL_RENDERER)), "llvmpipe"); }

void Pacer::BeforeDrawing(std::size_t triangles) {
  if (waiting + triangles >= kTrianglesPerBatch) HandOver();
  waiting += triangles;
}

void Pacer::HandOver() {
  if (software) glFlush();
  waiting = 0;
}

}  // namespace pg::gl
