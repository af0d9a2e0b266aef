/*
 * Hands addresses, the screen saver and message boxes to SDL; when SDL cannot open an address or a
 * box, that is logged and not thrown, so the caller carries on.
 */
#include "apps/game/desktop.h"

#include <SDL.h>

#include "base/log.h"

namespace pg {
namespace {

void OpenAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace

Platform DesktopPlatform() {
  return {.openAddress = OpenAddress,
          .keepScreenAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }};
}

void ShowMessage(const char* text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Puttergeist", text, nullptr) != 0) {
    LogInfo("No window for a message: {}", SDL_GetError());
  }
}

}  // namespace pg
