#pragma once

#include "device/game_platform.h"
#include "engine/core/singleton.h"

namespace pg {

// Sets up the client of the device's game platform.
class GamePlatformManager : public Component {
 public:
  static inline Singleton<GamePlatformManager> singleton;

  device::GamePlatformConfig config;

  void ReAuthenticate();
  void SignOut();

 private:
  void OnCreate() override;
  void Configure();
};

// Reports each time that the app comes to the foreground.
class SocialManager : public Component {
 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
};

}  // namespace pg
