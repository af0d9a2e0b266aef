#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/style.h"

namespace pg {

namespace ui {
class Panel;
}

// Every choice takes effect and is saved at once.
class ScreenSettings : public Component {
 public:
  // The faces of each switch's two buttons.
  Ref<ui::Panel> performanceButton, QualityButton;
  Ref<ui::Panel> MenuAoOffButton, MenuAOOnButton;
  Ref<ui::Panel> musicButtonOff, musicButtonOn;
  Ref<ui::Panel> soundButtonOff, soundButtonOn;
  Ref<ui::Panel> targetedButtonOff, targetedButtonOn;
  ui::PanelStyle standardButtonImage, activeButtonImage;
  std::string privacyPolicyUrl, termsOfServiceUrl;

  void ChangeGraphicQuality(int level);
  void ChangeMenuShadows(bool enable);
  void ChangeMusicSetting(bool enable);
  void ChangeSoundEffectsSetting(bool enable);
  void ChangeAdSettings(bool enable);
  void OpenPrivacyPolicy();
  void OpenTermsOfService();
  // Shows the saved answer, which the consent question may also give.
  void ShowAdConsent();

 private:
  void OnStart() override;

  void SetButtons(bool status, ui::Panel& off, ui::Panel& on) const;
};

}  // namespace pg
