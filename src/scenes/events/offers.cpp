// The offer button and the popup of a pack.

#include "game/menus/offer_packs.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/events/events.h"

namespace pg {
namespace {

// The theme multiplies these.
constexpr ui::PanelStyle kTintedRow{style::color::kWhite, Rgb(0xdcdcdc), 32};
// White takes on the theme's colour unchanged, while 0xc8 is 200 of 255 and leaves about 78
// percent of it. One style thus gives a main shade and a darker one in whatever theme is applied.
constexpr ui::PanelStyle kTintedButton = style::Chunky(style::color::kWhite, Rgb(0xc8c8c8));

std::map<PopupEventPackColor, PackTheme> Themes() {
  using enum PopupEventPackColor;
  // The three colours fill PackTheme by position, so their order within an entry matters.
  return {{green, {Rgb(0x3db88a), Rgb(0x55d648), Rgb(0xe9fde3)}},
          {blue, {Rgb(0x4a78e0), Rgb(0x3f9cff), Rgb(0xe4eeff)}},
          {lightBlue, {Rgb(0x4fb2e6), Rgb(0x3fd2f0), Rgb(0xe6faff)}},
          {yellow, {Rgb(0xf5a03c), Rgb(0xffc83a), Rgb(0xfff7d9)}},
          {black, {Rgb(0x4d5877), Rgb(0x394566), Rgb(0xc9cfde)}},
          {white, {Rgb(0xa3b2d1), Rgb(0x8ea6d8), Rgb(0xffffff)}},
          {pink, {Rgb(0xa968ee), Rgb(0xff6bb5), Rgb(0xffe9f6)}}};
}

// One string serves as the template's name, the key of the picture and the caption the player
// reads. The lambda keeps its own copy, so the argument may be gone when the row is built.
Template CurrencyRow(const std::string& heap) {
  return {heap + " Row", [heap](Object& root) {
            const Widget row = Widget(root).AsRow().Height(130).Background(kTintedRow).Padding({36, 0, 44, 0});
            row.Picture(IconOf(heap)).Size(128);
            row.Label(heap, style::kCaption).FontSize(46).Grow().Left();
            root.Add<PopupEventPackListing>().amountText = row.Label("", style::kTitle);
          }};
}

Widget AddShadowedIcon(const Widget& stage) {
  // The shadow is the parent and the icon its child. The shadow lies 10 below the centre and the
  // icon 10 above the shadow, so the icon itself ends up centred. Moving or hiding the returned
  // widget therefore affects both.
  const Widget shadow = stage.Picture().Size(240).At(Anchor::kCenter, {0, -10}).Tint(Rgb(0x000000, 0.25f));
  shadow.Picture().Size(240).At(Anchor::kCenter, {0, 10});
  return shadow;
}

void BuildSkinRow(Object& root) {
  const Widget row = Widget(root).AsRow().Height(290).Background(kTintedRow).Padding({24, 0, 44, 0});
  auto& listing = root.Add<PopupEventPackListing>();
  const Widget stage = row.Box("Stage").Size(290);
  AddRays(stage, 290, style::color::kWhite);
  // Both icons take the same place on the stage, the ball's and the hat's, each with its own
  // reference in the listing.
  listing.skinImageBall = AddShadowedIcon(stage);
  listing.skinImageHat = AddShadowedIcon(stage);
  const Widget words = row.Column(0).Grow();
  listing.skinRankText = words.Label("", style::kCaption).FontSize(46).Left().Tint(style::color::kGold);
  listing.typeText = words.Label("", style::kTitle).FontSize(80).Left();
  row.RoundButton("search", style::kNavy, 112).Named("Preview").OnTap(listing, &PopupEventPackListing::OpenSkinPreview);
}

void BuildPopup(Object& root) {
  const CardFrame card = PopupCard(root, "", Closing::kByPlayer, style::kMain);
  auto& offer = root.Add<PopupEventPack>();
  offer.themes = Themes();
  // The background, the title and the button below are handed over as references, since the
  // theme's colours depend on the pack and are not known while the popup is built.
  offer.popupBackground = card.card;
  offer.titleText = card.title;

  const Widget stage = card.Box("Stage").Height(460);
  offer.packImage = stage.Cover();
  const Widget timer = stage.Pill("", "schedule").At(Anchor::kBottomRight, {-16, 16});
  offer.timeLeftText = timer;
  // The seconds have a label of fixed width, so that the timer does not change its size as the
  // digits change.
  offer.timeLeftSecondsText = timer.Label().FontSize(40).OneLine().Width(72).Left();
  offer.descriptionText = card.Label().MaxHeight(170);

  offer.listingParent = card.Column(16).Named("Contents");
  offer.diamondsRow = CurrencyRow("Diamonds");
  offer.coinsRow = CurrencyRow("Coins");
  offer.skinRow = {"Skin Row", BuildSkinRow};

  offer.buyButton =
      card.below.Button("Claim", kTintedButton).Height(156).OnTap(offer, &PopupEventPack::Claim).ClosesPopup();
  // Attached to the close button in particular; the claim button has its own handler and closes
  // the popup itself.
  card.close.OnTap(offer, &PopupEventPack::CloseLogs);
}

}  // namespace

Template OfferPopup() { return {"PopupEventPack", BuildPopup}; }

Widget AddOfferButton(const Widget& column) {
  constexpr float kSlide = 146;
  const Widget tile = column.Box("Offer").Height(246).Background(style::kAlert);
  auto& button = tile.Add<ScreenEventPackButton>();
  tile.OnTap(button, &ScreenEventPackButton::OpenPack);

  // The bottom margin of 64 leaves room for the time, whose line of 48 and margin of 12 take up
  // 60.
  const Widget window = tile.Box("Window").Margin({13, 13, 13, 64});
  // Cuts off what lies outside the window, so that a picture can slide in or out without covering
  // the rest of the tile.
  window.Add<ui::Mask>();
  button.mainImage = window.Cover(nullptr, 28);
  button.nextImage = window.Cover(nullptr, 28);
  // These three are bare positions for the sliding pictures: the middle of the window, 146 above
  // it and 146 below it.
  button.targetMain = window.Owner().AddChild("Shown");
  button.targetTop = window.Owner().AddChild("Above").SetLocalPosition({0, kSlide, 0});
  button.targetBottom = window.Owner().AddChild("Below").SetLocalPosition({0, -kSlide, 0});

  // The seconds stand on the line of the rest of the time, which shrinks rather than wrapping them under it.
  const Widget time = tile.Box("Time").Margin({10, 13, 10, 12});
  button.timeLeftParent = time;
  const Widget line = time.Row(8).Width(kFill).Height(48).At(Anchor::kBottom);
  button.timeLeftText = line.Label("", style::kCaption).FontSize(32).OneLine();
  button.timeLeftSecondsText = line.Label("", style::kCaption).FontSize(32).OneLine();
  return tile;
}

}  // namespace pg
