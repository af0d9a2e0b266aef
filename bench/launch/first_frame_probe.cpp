// Preloaded into a program, this prints the steady clock at each of the first two presented frames, then ends it.

#include <GLES3/gl3.h>
#include <SDL_video.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

void SDL_GL_SwapWindow(SDL_Window* window) {
  reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
  glFinish();
  const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
  std::printf("presented at %f\n", now.count());
  std::fflush(stdout);
  static int frames = 0;
  if (++frames == 2) std::_Exit(EXIT_SUCCESS);
}
