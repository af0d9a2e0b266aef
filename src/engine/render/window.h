#pragma once

#include <glm/vec2.hpp>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace pg {

// There is no display, or it has no OpenGL ES 3. The message is one line.
struct DisplayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A window with an OpenGL ES 3 context. Several may exist, but either all or none of them offscreen.
class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{540, 960};  // Scaled down where the desktop is smaller.
    bool offscreen = false;     // Needs no display and shows nothing.
  };

  // Throws DisplayError.
  explicit Window(const Options& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void MakeCurrent() const;
  void Swap() const;
  glm::ivec2 PixelSize() const;

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  bool videoStarted = false;
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace pg
