/*
 * Draws the device's game into an offscreen window and saves it as a PNG; window and renderer are
 * made at the first use and then kept by the harness.
 */
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/ui/gl/pass.h"
#include "support/game_harness.h"

namespace pg {

struct GameHarness::Display {
  Window window{{.title = "Puttergeist", .offscreen = true}};
  // Declared after the window it is built on, so it is also destroyed first.
  Renderer renderer{window};

  Display() { renderer.SetInterfacePass(ui::MakeInterfacePass()); }
};

Renderer& GameHarness::Screen() {
  if (!display) display = std::make_shared<Display>();
  return display->renderer;
}

void GameHarness::Picture(const std::string& name) {
  const std::filesystem::path folder = ContentFolder().parent_path().parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  Screen().Draw(Game(), screenSize);
  Screen().Screenshot().SavePng(folder / (name + ".png"));
}

}  // namespace pg
