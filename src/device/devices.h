#pragma once

#include <filesystem>

#include "device/adverts.h"
#include "device/consent.h"
#include "device/game_platform.h"
#include "device/notifications.h"
#include "device/rating_prompt.h"
#include "device/social.h"

namespace pg::device {

struct DevicesDefinition {
  std::filesystem::path folder;  // For the files that the services keep.
  GamePlatform::Clock now = std::chrono::system_clock::now;
  NotificationPresenter showNotification = [](const NotificationContent&) {};
};

// What a phone offers a game beyond screen, sound and sensors.
class Devices {
 public:
  Devices(backend::Client& client, const DevicesDefinition& definition);

  // Once a frame. `elapsed` is real time in seconds.
  void Update(float elapsed);

  Notifications notifications;
  Adverts adverts;
  Consent consent;
  RatingPrompt rating;
  GamePlatform gamePlatform;
  Social social;

 private:
  GamePlatform::Clock now;
};

}  // namespace pg::device
