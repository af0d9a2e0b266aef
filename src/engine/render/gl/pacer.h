#pragma once

#include <cstddef>

namespace pg::gl {

// Of the current context.
bool IsSoftwareRenderer();

// A software renderer works on vertices in the calling thread and on pixels in others, which stand idle until it is
// flushed. Flushing between batches lets the two overlap. On a real graphics chip this does nothing.
class Pacer {
 public:
  void BeginPicture() { waiting = 0; }
  void AfterDrawing(std::size_t triangles);

 private:
  bool software = IsSoftwareRenderer();
  std::size_t waiting = 0;
};

}  // namespace pg::gl
