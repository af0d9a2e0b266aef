// The house advert: a card with a tip about the game, which earns its reward once it has been up long enough.

#include "device/devices.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"

namespace pg {
namespace {

struct Tip {
  const char* icon;
  const char* headline;
  const char* text;
};

constexpr std::array kTips{
    Tip{"Skin_Ghost", "Haunt your friends", "Your best round becomes a ghost that your friends have to beat."},
    Tip{"Hat_Crown", "Rule the Royale", "One race a day is free. Be first up the island and win a prize."},
    Tip{"Chest_VIP", "Treasure awaits", "Win matches to fill your chest slots with balls, hats and diamonds."},
    Tip{"Skin_EightBall", "Bank on it", "The rails are your friends: a bank shot often saves a stroke."},
};

device::Adverts& Adverts() { return Service<device::Devices>().adverts; }

void BuildCard(Object& root) {
  // The count has to be at least 1 here, so it includes the advert now showing. With four tips,
  // showing 1 gives index 0, showing 4 gives index 3 and showing 5 starts again at 0.
  const Tip& tip = kTips[(Adverts().TimesShown() - 1) % kTips.size()];
  const CardFrame card = PopupCard(root, "Puttergeist tip", Closing::kByGame, style::kSpecial);
  const Widget stage = card.Box("Stage").Height(480).Background({Rgb(0xc489ff), style::color::kSpecial, 36});
  AddRays(stage, 480, style::color::kWhite);
  stage.Picture(IconOf(tip.icon)).Size(380);
  card.Label(tip.headline, style::kHeading);
  card.Label(tip.text);

  const Widget bar = card.Bar(style::kGo);
  // Starts disabled and is unlocked only by the sync below. Finish and Skip are the two ways out
  // that the card offers, and each reports to the service before the popup closes.
  const Widget claim = card.Button("Get reward").Disabled().OnTap([] { Adverts().Finish(); }).ClosesPopup();
  card.Link("Skip without reward").OnTap([] { Adverts().Skip(); }).ClosesPopup();
  // Bar and button read the same clock, so they can't disagree: the bar goes from 0 with kSeconds
  // left to 1 with none left, which is when the button accepts a tap.
  card.Add<LookSync>([bar, claim] {
    bar.Get<ui::Slider>().value = 1 - Adverts().SecondsLeft() / device::Adverts::kSeconds;
    claim.Get<ui::Button>().interactable = Adverts().SecondsLeft() <= 0;
  });
}

class AdvertPresenter : public Component {
  void OnUpdate() override {
    // Polls the service. Without the test of `card`, each update during an advert would open one
    // more popup.
    if (Adverts().IsShowing() && !card) card = ui::OpenPopup({"AdvertCard", BuildCard});
  }

  Ref<ui::Popup> card;
};

}  // namespace

void BuildAdvertCard() { NewObject("Adverts").Add<AdvertPresenter>(); }

}  // namespace pg
