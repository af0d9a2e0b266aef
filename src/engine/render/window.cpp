#include "engine/render/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#ifdef __GLIBC__
#include <dlfcn.h>
#include <link.h>
#include <malloc.h>
#endif

namespace pg {
namespace {

constexpr glm::ivec2 kMinimumSize{216, 384};
constexpr float kShareOfDesktop = 0.94f;  // Leaves room for the title bar.

// A software rasteriser frees large blocks in every frame. Handing them back to the system doubles the frame time.
void KeepFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

// The graphics driver does not free its global state when it is unloaded, so each new window would leak some.
void KeepDriverLoaded() {
#ifdef __GLIBC__
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& path : libraries) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

void ChooseVideoDriver(bool offscreen) {
#ifdef SDL_VIDEO_DRIVER_WAYLAND
  // Wayland cannot work without this folder, and trying it prints an error.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
  if (!offscreen) return;
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that they send.
}

// Without a display SDL quietly settles for a driver that shows nothing.
bool FellBackToNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

glm::ivec2 FittedToDesktop(glm::ivec2 size) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || size.y < desktop.h) return size;
  return glm::vec2(size) * (kShareOfDesktop * static_cast<float>(desktop.h) / static_cast<float>(size.y));
}

}  // namespace

Window::Window(const Options& options) {
  KeepFreedMemory();
  ChooseVideoDriver(options.offscreen);
  // Closing the window is a request that the game answers, so it must not turn into SDL_QUIT as well.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (!videoStarted || (!options.offscreen && FellBackToNothing())) Fail("No display was found");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The window only receives finished frames.

  const glm::ivec2 size = options.offscreen ? options.size : FittedToDesktop(options.size);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
  KeepDriverLoaded();
  SDL_SetWindowMinimumSize(window, kMinimumSize.x, kMinimumSize.y);
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() { Close(); }

void Window::MakeCurrent() const { SDL_GL_MakeCurrent(window, context); }

void Window::Swap() const { SDL_GL_SwapWindow(window); }

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

void Window::Fail(const char* what) {
  Close();
  throw DisplayError(fmt::format("{}. To see the game without a window, use ./run screenshots.", what));
}

void Window::Close() {
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace pg
