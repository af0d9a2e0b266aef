#pragma once

#include <cstddef>

namespace pg::gl {

// A software renderer works on vertices in the calling thread and on pixels in others, which stand idle until it is
// flushed. Flushing between batches lets the two overlap. On a real graphics chip this does nothing.
class Pacer {
 public:
  Pacer();

  void BeforeDrawing(std::size_t triangles);

 private:
  bool software;
  std::size_t waiting = 0;
};

}  // namespace pg::gl
