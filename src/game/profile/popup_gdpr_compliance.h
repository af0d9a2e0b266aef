#pragma once

#include <string>

#include "engine/core/component.h"

namespace pg {

class ApkStartLoadMenu;

// Passes the player's answer about advert data to the device's services and saves it.
void SetAdDataConsent(bool granted);

// The consent question, in the loader or in a tutorial.
class PopupGdprCompliance : public Component {
 public:
  std::string privacyPolicyUrl;
  Ref<ApkStartLoadMenu> ap;

  void Accept() { Answer(true); }
  void Decline() { Answer(false); }
  void OpenPrivacyPolicy();

 private:
  void OnStart() override;
  void Answer(bool granted);
};

}  // namespace pg
