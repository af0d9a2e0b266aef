#pragma once

#include <filesystem>
#include <string>

#include "device/adverts.h"
#include "device/consent.h"
#include "device/game_platform.h"
#include "device/notifications.h"
#include "device/rating_prompt.h"
#include "device/social.h"

namespace pg::device {

// What a phone offers a game beyond screen, sound and sensors.
class Devices {
 public:
  // `folder` takes the files that the services keep, among them the identity under the name `identityFile`.
  Devices(backend::Client& client, const Clock& clock, const std::filesystem::path& folder,
          NotificationPresenter showNotification, const std::string& identityFile);

  // Once a frame. `elapsed` is real time in seconds.
  void Update(float elapsed);

  Notifications notifications;
  Adverts adverts;
  Consent consent;
  RatingPrompt rating;
  GamePlatform gamePlatform;
  Social social;

 private:
  const Clock& clock;
};

}  // namespace pg::device
