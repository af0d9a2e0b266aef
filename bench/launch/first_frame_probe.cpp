// Preloaded into a program, this prints the steady clock once the first frame has been presented, and ends it.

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
  std::_Exit(EXIT_SUCCESS);
}
