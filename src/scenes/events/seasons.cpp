// The ranking widget and the three season popups.

#include "game/menus/season.h"
#include "scenes/boards/highscore_screens.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/events/events.h"
#include "scenes/kit/look_sync.h"

namespace pg {
namespace {

struct SeasonNews {
  const char* title;
  const char* text;
  const char* icon;
  ui::PanelStyle look;
  bool firstEntry = false;
};

// Children line up in the order they are added: the picture stage, the text, the prize table if
// there is one, the timer and the buttons.
void BuildPopup(Object& root, const SeasonNews& news) {
  const CardFrame card = PopupCard(root, news.title, Closing::kByPlayer, news.look);
  auto& popup = root.Add<PopupEventSeason>();

  const Widget stage = card.Box("Stage").Height(440).Background({news.look.top, news.look.bottom, 36});
  AddRays(stage, 440, style::color::kWhite);
  stage.Picture(IconOf("Coins")).Size(250).At(Anchor::kBottom, {-250, 10});
  stage.Picture(IconOf("Diamonds")).Size(250).At(Anchor::kBottom, {250, 10});
  stage.Icon(news.icon, 320).Tint(style::color::kGold).Get<ui::Glyph>().outline = style::color::kInk;
  card.Label(news.text);

  popup.firstEntry = news.firstEntry;
  // The table goes in before the timer row, so it stands between the text and the countdown. In
  // the other two popups winsParent keeps its initial value.
  if (news.firstEntry) popup.winsParent = AddSeasonRewardTable(card);
  const Widget timer = card.Row(16).Width(kFit);
  timer.Label("Season ends in", style::kNote).FontSize(38);
  // The pill starts out empty, and timeLeftText is the hold that the popup has on it.
  popup.timeLeftText = timer.Pill("", "timer");

  const Widget actions = card.Row();
  actions.Button("Ranking", style::kInfo).OnTap(popup, &PopupEventSeason::OpenRanking).ClosesPopup();
  actions.Button("Play now").OnTap(popup, &PopupEventSeason::PlayNow).ClosesPopup();
  // PopupCard has already made the cross close the popup. CloseLogs is tied to the cross, and so
  // to the back key that presses it, but not to the two buttons above.
  card.close.OnTap(popup, &PopupEventSeason::CloseLogs);
}

Template SeasonPopup(std::string name, SeasonNews news) {
  // The builder holds its own copy of the news, because it runs after this function has returned.
  // The char pointers in it stay valid, as they point to string literals.
  return {std::move(name), [news](Object& root) { BuildPopup(root, news); }};
}

}  // namespace

Template SeasonStartPopup() {
  return SeasonPopup("PopupSeasonStart",
                     {"New season!", "Win coins in quick play to climb the ranking. The best players earn diamonds.",
                      "emoji_events", style::kInfo});
}

Template SeasonEndPopup() {
  return SeasonPopup("PopupSeasonEnd",
                     {"Final stretch!", "The season is almost over. A few more wins could lift you into the prizes.",
                      "hourglass_top", style::kAlert});
}

Template SeasonFirstEntryPopup() {
  // The last value sets firstEntry, which adds the prize table that the text leads up to.
  return SeasonPopup("PopupSeasonFirstEntry",
                     {"You are ranked!", "Every win in quick play counts. These prizes wait at the end of the season:",
                      "military_tech", style::kSpecial, true});
}

Widget AddRankingWidget(const Widget& column) {
  const Widget tile = column.Column(0).Named("Season Ranking").Height(156).Background(style::kNavy);
  tile.Padding({16, 0, 16, 8});
  auto& ranking = tile.Add<UiRanking>();
  const Widget place = tile.Row(8);
  place.Icon("emoji_events", 58).Tint(style::color::kGold);
  ranking.textRank = place.Label("", style::kCaption).FontSize(48).OneLine().Grow();
  const Widget coins = tile.Row(8).Padding({10, 0, 0, 0});
  coins.Coin(40);
  ranking.textCoins = coins.Label("", style::kCaption).FontSize(36).OneLine().Grow();

  // Until there is a place to show, the tile says what it is.
  const Widget title = tile.Column(0).AlignChildren(Anchor::kCenter);
  title.Icon("emoji_events", 76).Tint(style::color::kGold);
  title.Label("Season", style::kCaption).FontSize(38).OneLine();
  // The rank text itself is the state: "-" shows the title, while other text, even the empty one
  // set above, shows the place and the coins. It is read again before each frame, so the tile
  // follows what is written to the label. The reference to the ranking holds because both
  // components sit on this tile.
  tile.Add<LookSync>([place, coins, title, &ranking] {
    const bool ranked = ranking.textRank->text != "-";
    place.Hidden(!ranked);
    coins.Hidden(!ranked);
    title.Hidden(ranked);
  });
  return tile.OnTap(ranking, &UiRanking::OpenHighscore);
}

}  // namespace pg
