/*
 * Provides the templates for the list of friend matches: headers, and rows for a challenge, a due
 * turn and a waiting match. Each row builder starts with a `MatchRow`, which adds the game
 * component and points its text and picture fields at blank widgets, then adds the prize and the
 * buttons that suit the state. `TimeUpLook` checks the deadline on every update. Cancelling goes
 * through a popup first.
 */
#include "scenes/turns/match_rows.h"

#include "backend/client/records.h"
#include "game/menus/async_match_list.h"
#include "game/online/match_list.h"
#include "scenes/kit/kit.h"

namespace pg {
namespace {

constexpr float kPictureSize = 216;
constexpr float kButtonSize = 108;
constexpr Color kLate = Rgb(0xff8674);

// Greys the button of a match whose time is up.
class TimeUpLook : public Component {
 public:
  Ref<ui::Button> play;

 private:
  void OnLateUpdate() override {
    const auto& row = *Get<AsyncMatchYourTurnButton>();
    // A waiting row has no play button, so `play` stays empty there and only the text changes
    // colour.
    if (play) play->interactable = !row.IsTimeUp();
    if (row.IsTimeUp()) row.timeLeftText->style.color = kLate;
  }
};

Template Header(const char* title, const char* icon, Color tint) {
  // The lambda copies the two pointers, not the characters, so title and icon must outlive the
  // template. The callers pass string literals.
  return {"Match header", [=](Object& root) {
            const Widget row = Widget(root).AsRow(16).Height(92).Padding({8, 16, 8, 0});
            row.Icon(icon, 56).Tint(tint);
            row.Label(title, style::kHeading).FontSize(48).Grow().Left();
          }};
}

// News may replace the rows while the question is open, so it keeps the match itself.
void BuildCancelQuestion(Object& root, const AsyncMatch& match) {
  // Three cases: declining a challenge is free, surrendering a decided match loses result and
  // deposit, and surrendering any other match hands the opponent the win.
  const bool challenge = match.state == backend::MatchEntry::kChallenged;
  const CardFrame card = PopupCard(root, challenge ? "Decline?" : "Surrender?", Closing::kByPlayer, style::kAlert);
  card.Label(match.enemyUsername, style::kHeading).OneLine();
  card.Label(challenge                ? "gets the stake back, and it costs you nothing."
             : IsDecided(match.state) ? "has played the last hole. You lose your result and your deposit."
                                      : "wins the match and your deposit.");
  const Widget buttons = card.Row().Margin({0, 16, 0, 0});
  buttons.Button("Keep", style::kNavy).Grow().ClosesPopup();
  buttons.Button(challenge ? "Decline" : "Surrender", style::kAlert).Grow().ClosesPopup().OnTap([match] {
    AsyncMatchYourTurnButton::Cancel(match);
  });
}

// The course's picture, the opponent above the course, a line of figures, and the buttons.
struct MatchRow {
  // `figures` and `buttons` start as the root only to have a value; the body then points them at
  // the row's real parts.
  explicit MatchRow(Object& root)
      : match(root.Add<AsyncMatchYourTurnButton>()), look(root.Add<TimeUpLook>()), figures(root), buttons(root) {
    const Widget row = Widget(root).AsRow(24).Background(style::kDarkCard).Padding(22).Height(kPictureSize + 44);
    match.mapImage = row.Box("Picture").Size(kPictureSize).Cover(nullptr, 26);
    const Widget texts = row.Column(4).Grow();
    match.usernameText = texts.Label("", style::kHeading).FontSize(50).Left().OneLine();
    match.mapText = texts.Label("", style::kNote).FontSize(38).Left().OneLine();
    figures = texts.Row(28).Height(72).AlignChildren(Anchor::kLeft);
    // `Child(1)` relies on `Amount` putting its text second, after the icon.
    match.timeLeftText = figures.Amount("schedule", "").FontSize(38).Owner().Child(1).Get<ui::Text>();
    buttons = row.Column(4).Width(256);
  }

  // Can be const although it fills a field: `match` is a reference, so the struct itself does not
  // change.
  void AddPrize() const {
    const Widget prize = figures.Row(8).Width(kFit);
    prize.Icon("emoji_events", 50).Tint(style::color::kGold);
    match.possibleWinText = prize.Label().FontSize(40).OneLine().Tint(style::color::kGold);
  }

  // Setting `look.play` is what lets `TimeUpLook` grey the button. Its height and that of the
  // cancel button, with the column's gap, make 124 + 4 + 88 = 216, the height of the picture.
  Widget AddPlay(std::string label, const ui::PanelStyle& face) const {
    const Widget button = buttons.Button(std::move(label), face).Height(kButtonSize + 16);
    look.play = button.OnTap(match, &AsyncMatchYourTurnButton::ContinueAsyncMatch);
    return button;
  }

  void AddCancel(std::string label) const {
    // The `MatchRow` is a local of the builder and is gone when the button is tapped, so the
    // lambda holds a `Ref` to the component instead of `this`. The match is read when the popup is
    // built.
    const Ref<AsyncMatchYourTurnButton> row = match;
    const Widget button = buttons.Button(std::move(label), style::kNavy).Height(88).FontSize(34);
    button.Opens({"CancelMatchPopup", [row](Object& popup) { BuildCancelQuestion(popup, row->match); }});
  }

  AsyncMatchYourTurnButton& match;
  TimeUpLook& look;
  Widget figures, buttons;
};

void BuildChallengeRow(Object& root) {
  const MatchRow row(root);
  row.AddPrize();
  const Widget deposit = row.AddPlay("Accept", style::kMain).Pill("", "coin");
  row.match.depositText = deposit.Height(60).FontSize(34).At(Anchor::kTopRight, {18, 34});
  row.AddCancel("Decline");
}

void BuildDueRow(Object& root) {
  const MatchRow row(root);
  row.AddPrize();
  row.AddPlay("Play", style::kGo);
  row.AddCancel("Surrender");
}

void BuildWaitingRow(Object& root) {
  const MatchRow row(root);
  row.AddPrize();
  row.AddCancel("Surrender");
}

}  // namespace

void SetMatchRows(AsyncMatchMatches& list) {
  list.headerNewMatch = Header("New challenges", "new_releases", style::color::kGold);
  list.headerYourTurn = Header("Your turn", "sports_golf", style::kGo.top);
  list.headerWaiting = Header("Their turn", "hourglass_top", style::kInfo.top);
  list.buttonNewMatch = {"Challenge", BuildChallengeRow};
  list.buttonYourTurn = {"Due match", BuildDueRow};
  list.buttonWaiting = {"Waiting match", BuildWaitingRow};
}

}  // namespace pg
