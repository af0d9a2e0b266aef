/*
 * Initializes and activates the game platform when its component is created, and reports app
 * activation to the social service on creation and on each resume. Re-authenticating signs out
 * first, then repeats the same setup.
 */
#include "game/online/platform_services.h"

#include "base/log.h"
#include "device/devices.h"

namespace pg {
namespace {

device::GamePlatform& GamePlatform() { return Service<device::Devices>().gamePlatform; }

void ActivateApp() {
  device::Social& social = Service<device::Devices>().social;
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // Activation has to wait for initialization, so it runs from the callback; the reference
    // captured is to the service's own object, not to a local.
    social.Initialize([&social] { social.ActivateApp(); });
  }
}

}  // namespace

void GamePlatformManager::OnCreate() {
  if (!singleton) singleton = this;
  Configure();
}

void GamePlatformManager::Configure() {
  LogInfo("Initializing the game platform");
  config = {.requestServerAuthCode = true, .forceRefresh = false};
  GamePlatform().Initialize(config);
  GamePlatform().Activate();
  LogInfo("Initialized the game platform");
}

void GamePlatformManager::ReAuthenticate() {
  SignOut();
  Configure();
}

void GamePlatformManager::SignOut() {
  if (GamePlatform().IsAuthenticated()) GamePlatform().SignOut();
}

void SocialManager::OnCreate() {
  Owner().KeepAcrossScenes();
  ActivateApp();
}

void SocialManager::OnPause(bool paused) {
  if (!paused) ActivateApp();
}

}  // namespace pg
