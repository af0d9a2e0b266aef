/*
 * Builds the device services on one client, clock and folder, and passes each frame on to those
 * that have work to do in it.
 */
#include "device/devices.h"

namespace pg::device {

// In the initialisers `clock` is the parameter; the member of that name is set last.
Devices::Devices(backend::Client& client, const Clock& clock, const std::filesystem::path& folder,
                 NotificationPresenter showNotification, const std::string& identityFile)
    : notifications(folder / "notifications.json", clock.Now(), std::move(showNotification)),
      consent(folder / "consent.json"),
      rating(client),
      gamePlatform(folder / identityFile, clock),
      social(client),
      clock(clock) {}

void Devices::Update(float elapsed) {
  notifications.Update(clock.Now());
  adverts.Update(elapsed);
  gamePlatform.Update();
  social.Update();
}

}  // namespace pg::device
