/*
 * Builds the inbox button, the popup with the messages and the popup for bonus codes.
 * BuildMessages hands PopupMessages one row template for each kind of message, together with the
 * content of the scroller where rows belong. When such a template is built, a MessageRow puts a
 * PopupMessagesListing on the row's root, and the template points the listing at the labels and
 * pictures it has to fill. A field that a kind of row has no use for is left unset. The bonus code
 * popup is reached from a button under the message card.
 */
#include "scenes/inbox/inbox_popup.h"

#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "game/menus/bonus_code.h"
#include "game/menus/inbox.h"
#include "scenes/account/form.h"
#include "scenes/menu/main_menu.h"

namespace pg {
namespace {

// Also sets the height of a row: 160 plus a padding of 20 above and below makes 200.
constexpr float kPictureSize = 160;

// What every row has: a picture, a column of texts under a title, and a button.
struct MessageRow {
  // Members are initialised in the order they are declared, so listing and row must stay ahead of
  // the three parts, which are added to the row from left to right. The texts grow into what the
  // picture and the 220 wide action column leave free.
  MessageRow(Object& root, MessagesType type)
      : listing(root.Add<PopupMessagesListing>()),
        row(Widget(root).AsRow(20).Background(style::kDarkRow).Padding({20}).Height(kPictureSize + 40)),
        picture(row.Box("Picture").Size(kPictureSize)),
        texts(row.Column(2).Grow()),
        action(row.Column(4).Width(220)) {
    listing.type = type;
    listing.titleText = texts.Label().Left().OneLine();
  }

  // Call this before AddButton, since the column stacks in order and the amount belongs above the
  // button. An empty icon gives a bare label, without a gap where an icon would be.
  void AddAmount(std::string_view icon) {
    listing.buttonAmountText = icon.empty() ? action.Label().OneLine() : action.Amount(icon, "");
  }
  void AddButton(std::string label, const ui::PanelStyle& look = style::kGo) {
    const Widget button = action.Button(std::move(label), look).Height(96).FontSize(40);
    // An "OK" button calls CollectMessages too; the listing's type tells the kinds of message
    // apart.
    button.OnTap(listing, &PopupMessagesListing::CollectMessages);
    listing.buttonText = button;
  }

  PopupMessagesListing& listing;
  Widget row, picture, texts, action;
};

Template MatchRow(MessagesType type) {
  return {"Match message", [type](Object& root) {
            MessageRow row(root, type);
            row.listing.mapBackground = row.picture.Cover(nullptr, 24);
            row.listing.enemyText = row.texts.Label("", style::kNote).Left().OneLine();
            row.listing.mapText = row.texts.Label("", style::kNote).Left().OneLine();
            // A match that the player ended has nothing to collect, so the row stops here and
            // buttonAmountText stays unset. The other two types go on to the coins.
            if (type == MessagesType::youEndedMatch) return row.AddButton("OK", style::kInfo);
            row.AddAmount("coin");
            row.AddButton("Collect");
          }};
}

// Without an image, the picture is the gift's own, or a star for experience.
Template GiftRow(std::string note, std::string image, std::string icon) {
  // Copies the three strings, which are parameters and gone by the time a row is built.
  return {"Gift message", [=](Object& root) {
            MessageRow row(root, MessagesType::gift);
            row.listing.mapBackground = row.picture.Picture(Service<Assets>().Find<const Image>(image));
            // Experience uses the star twice: large on top of the picture here, and small beside
            // the amount below.
            if (icon == "star") row.picture.Icon("star", 140).Tint(style::color::kGold);
            row.texts.Label(note, style::kNote).Left();
            row.AddAmount(icon);
            row.AddButton("Collect");
          }};
}

Template SeasonRow(bool withPrize) {
  return {"Season message", [withPrize](Object& root) {
            MessageRow row(root, MessagesType::seasonReward);
            row.picture.Icon("emoji_events", 140).Tint(withPrize ? style::color::kGold : style::color::kCard);
            row.listing.titleText->text = withPrize ? "Season prize" : "Season over";
            const Widget place = row.texts.Row(12);
            place.Label("You came", style::kNote).Width(kFit);
            row.listing.placementText = place.Label("", style::kHeading).Tint(style::color::kGold).Grow().Left();
            // Without a prize the row ends with a plain button, and prizeIcon and buttonAmountText
            // are not set.
            if (!withPrize) return row.AddButton("OK", style::kInfo);
            const Widget prize = row.action.Row(8);
            row.listing.prizeIcon = prize.Picture().Size(56);
            row.listing.buttonAmountText = prize.Label().Width(kFit);
            row.AddButton("Collect");
          }};
}

void BuildMessages(Object& root) {
  auto& popup = root.Add<PopupMessages>();
  popup.matchWon = MatchRow(MessagesType::enemyEndedMatch);
  popup.matchAbandoned = MatchRow(MessagesType::youEndedMatch);
  popup.matchIgnored = MatchRow(MessagesType::enemyIgnoredMatch);
  popup.coinGift = GiftRow("Coins", "Icon_Coins", "coin");
  popup.diamondGift = GiftRow("Diamonds", "Icon_Diamonds", "diamond");
  popup.xpGift = GiftRow("Experience", "", "star");
  popup.skinGift = GiftRow("For your wardrobe", "", "");
  popup.seasonPlacement = SeasonRow(false);
  popup.seasonWin = SeasonRow(true);

  const CardFrame card = PopupCard(root, "Inbox");
  // Narrower sides than the frame's own 48: in the 940 wide card the content gets 884 units
  // instead of 844. The top stays at 104 to clear the ribbon.
  card.card.Padding({28, 104, 28, 32});
  popup.noInternetText = card.Label("No internet connection", style::kError).Hidden();
  // Content() gives the inner object of the scroller. Rows must go there to be lined up, to scroll
  // and to make the empty note disappear.
  popup.messagesSpawn =
      card.Scroll(14).Height(1000).WhenEmpty("No messages.\nGifts and match results arrive here.").Content();
  // The list is made when the popup opens, so it closes: a redeemed gift is there the next time.
  card.below.Button("Bonus code", style::kSpecial, "redeem").ClosesPopup().Opens(BonusCodePopup());
}

void BuildBonusCode(Object& root) {
  auto& popup = root.Add<PopupEnterBonuscode>();
  const CardFrame card = PopupCard(root, "Bonus code", Closing::kByPlayer, style::kSpecial);
  card.Icon("redeem", 150).Tint(style::color::kSpecial);
  popup.bonusInputfield = card.Input("Enter your code");
  popup.errorText = MessageLine(card).Height(96);
  // Submits takes the field by reference, so bonusInputfield has to be set before this line.
  Submits(card.Button("Redeem", style::kGo).OnTap(popup, &PopupEnterBonuscode::CheckCode), *popup.bonusInputfield);
}

}  // namespace

void BuildInbox(MainMenu& menu) {
  const Widget button = menu.leftButtons.IconButton("mail", style::kNavy, 136).Named("Inbox");
  button.Opens({"MessagesPopup", BuildMessages});
  button.Add<UiMessagesButton>().countText = button.Badge().Hidden();
}

Template BonusCodePopup() { return {"BonuscodePopup", BuildBonusCode}; }

}  // namespace pg
