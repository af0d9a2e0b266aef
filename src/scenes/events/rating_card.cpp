// Draws the device's rating prompt.

#include <fmt/core.h>

#include "device/devices.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/events/events.h"

namespace pg {
namespace {

constexpr Color kUnlitStar = Rgb(0xc5d2ec);

device::RatingPrompt& Prompt() { return Service<device::Devices>().rating; }

void BuildCard(Object& root) {
  const CardFrame card = PopupCard(root, "Having fun?", Closing::kByGame, style::kSpecial);
  card.Picture(IconOf("Skin_Ghost")).Size(280);
  card.Label("How do you like Puttergeist so far?");

  // The chosen count is shared by the callbacks below and lives as long as they do, past the end
  // of this function. Zero means that nothing is chosen yet, which keeps the send button disabled.
  const auto stars = std::make_shared<int>(0);
  const Widget row = card.Row(8).Width(kFit);
  for (int count = 1; count <= device::RatingPrompt::kMaxStars; ++count) {
    const Widget star = row.Icon("star", 148).Named(fmt::format("Star {}", count));
    star.OnTap([stars, count] { *stars = count; }).Get<ui::Glyph>().outline = style::color::kInk;
    // After a tap on the third star the count is 3, so stars 1 to 3 turn gold and the others stay
    // unlit.
    star.Add<LookSync>([star, stars, count] { star.Tint(count <= *stars ? style::color::kGold : kUnlitStar); });
  }
  const Widget send = card.Button("Send rating").OnTap([stars] { Prompt().Rate(*stars); });
  send.Add<LookSync>([send, stars] { send.Get<ui::Button>().interactable = *stars > 0; });
  card.Link("Not now").OnTap([] { Prompt().Dismiss(); });
}

class RatingPresenter : public Component {
  void OnUpdate() override {
    // The card's buttons just answer the prompt; this check then sees the prompt's new state and
    // closes the card. Holding the card also prevents a second one from opening while the prompt
    // stays open.
    if (Prompt().IsOpen() && !card) card = ui::OpenPopup({"RatingCard", BuildCard});
    if (!Prompt().IsOpen() && card) card->Close();
  }

  Ref<ui::Popup> card;
};

}  // namespace

void AddRatingPrompt() { NewObject("Rating Prompt").Add<RatingPresenter>(); }

}  // namespace pg
