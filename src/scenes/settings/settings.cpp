/*
 * Builds the settings screen as a scrolling list and ties it to a ScreenSettings component. A
 * switch is a pair of buttons whose taps lead to a method of that component; their panels are
 * handed back to it, together with the looks for the active and the other choice. The bonus code
 * and the links follow, the version stands in the footer, and the developer tools are appended to
 * the same list at the end.
 */
#include "scenes/settings/settings.h"

#include <fmt/core.h>

#include "engine/core/platform.h"
#include "game/menus/settings.h"
#include "game/shell/deployment_settings.h"
#include "game/shell/screen_manager.h"
#include "scenes/inbox/inbox_popup.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

// With three texts given, as for Music, the buttons read Off and On; Graphics gives five and gets
// Fast and Best. The members are bare pointers, which suits string literals.
struct Switch {
  const char* title;
  const char* note;
  const char* icon;
  const char* off = "Off";
  const char* on = "On";
};

using Faces = std::pair<Ref<ui::Panel>, Ref<ui::Panel>>;

// Its buttons are named as the title and their label: "Music Off".
Faces AddSwitch(const Widget& list, const Switch& texts, const std::function<void(bool)>& change) {
  const Widget row = list.Row(20).Height(176).Background(style::kDarkCard).Padding({28, 0, 24, 0});
  row.Icon(texts.icon, 72);
  const Widget words = row.Column(0).Grow();
  words.Label(texts.title, style::kHeading).FontSize(48).Left().OneLine();
  words.Label(texts.note, style::kNote).Left().OneLine();

  const Widget pair = row.Row(8).Width(kFit).Background(style::Flat(Rgb(0x111e40), 46)).Padding(8);
  // Capturing by reference is fine for this helper, as it is called before AddSwitch returns. The
  // tap handler inside it lives on with the button and therefore copies `change` and `value`.
  const auto addChoice = [&](const char* label, bool value) {
    const Widget button = pair.Button(label).Named(fmt::format("{} {}", texts.title, label)).Size(176, 104);
    button.OnTap([change, value] { change(value); }).Get<ui::Button>().greyWhenDisabled = false;
    return button;
  };
  // Braces evaluate their elements from left to right, so the button for false is created first
  // and stands on the left. It is also the first of the pair, and callers have to unpack it in
  // that order.
  return {addChoice(texts.off, false), addChoice(texts.on, true)};
}

void AddSwitches(const Widget& list, ScreenSettings& screen) {
  // Turns a method into a function of one bool. It keeps a plain pointer to the screen, so the
  // component has to outlive the buttons.
  const auto calling = [&screen](void (ScreenSettings::*change)(bool)) { return std::bind_front(change, &screen); };
  screen.standardButtonImage = style::Flat(ui::kClear);
  screen.activeButtonImage = style::kInfo;
  std::tie(screen.musicButtonOff, screen.musicButtonOn) =
      AddSwitch(list, {"Music", "Menus and courses", "music_note"}, calling(&ScreenSettings::ChangeMusicSetting));
  std::tie(screen.soundButtonOff, screen.soundButtonOn) = AddSwitch(
      list, {"Sound", "Putts, coins and taps", "volume_up"}, calling(&ScreenSettings::ChangeSoundEffectsSetting));
  // Here the first choice means speed: Fast sends false and becomes quality 0, and Best sends true
  // and becomes 1.
  std::tie(screen.performanceButton, screen.QualityButton) =
      AddSwitch(list, {"Graphics", "Speed or smooth edges", "speed", "Fast", "Best"},
                [&screen](bool best) { screen.ChangeGraphicQuality(best ? 1 : 0); });
  std::tie(screen.MenuAoOffButton, screen.MenuAOOnButton) = AddSwitch(
      list, {"Menu shadows", "With the best graphics", "wb_sunny"}, calling(&ScreenSettings::ChangeMenuShadows));
  std::tie(screen.targetedButtonOff, screen.targetedButtonOn) =
      AddSwitch(list, {"Personalised ads", "Your consent", "shield"}, calling(&ScreenSettings::ChangeAdSettings));
}

}  // namespace

void BuildSettings(MainMenu& menu) {
  const ScreenFrame frame = menu.AddScreen("Settings Screen", "Settings");
  auto& screen = frame.Add<ScreenSettings>();
  screen.privacyPolicyUrl = Service<DeploymentSettings>().privacyPolicyAddress;
  screen.termsOfServiceUrl = Service<DeploymentSettings>().termsAddress;

  const Widget list = frame.Scroll();
  AddSwitches(list, screen);
  list.Button("Bonus code", style::kSpecial, "redeem").Opens(BonusCodePopup());
  const Widget links = list.Row();
  links.Link("Privacy policy").Grow().OnTap(screen, &ScreenSettings::OpenPrivacyPolicy);
  links.Link("Terms of service").Grow().OnTap(screen, &ScreenSettings::OpenTermsOfService);
  links.Link("Privacy choices").Grow().OnTap(screen, [&screen] {
    // The result may be null, and then there is nothing to listen to. Otherwise ShowAdConsent runs
    // once the question is closed, so that the switch can take up the new answer.
    if (Object* question = ScreenManager::singleton->openGDPRCompliance())
      question->Get<ui::Popup>()->onClosed.Listen(screen, &ScreenSettings::ShowAdConsent);
  });
  frame.footer.Label("Puttergeist " + Service<Platform>().appVersion, style::kNote);

  menu.leftButtons.IconButton("settings", style::kNavy, 136).Named("Settings").OnTap(GoTo(frame));
  // Comes last, so the test panel stands below everything else in the list.
  BuildDeveloperTools(menu, list);
}

}  // namespace pg
