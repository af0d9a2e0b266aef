// The least that a program with the game's window can do: the yardstick for how long the game takes to start.

#include <GLES3/gl3.h>

#include "engine/render/window.h"

int main() {
  const pg::Window window({.title = "Blank"});
  glClear(GL_COLOR_BUFFER_BIT);
  window.Swap();
}
