/*
 * Offers the choice of opponent from a single table. Each entry ties an `enemyType` to its words,
 * its icon, the popup method that selects it and the button field that holds its face, so the
 * popup and the button loop over the same kinds. `BigManager` holds the current choice.
 */
#include "scenes/turns/opponent_button.h"

#include "game/menus/opponent_choice.h"
#include "game/profile/big_manager.h"
#include "scenes/kit/kit.h"

namespace pg {
namespace {

// The two member pointers replace a switch: a new entry in the table gets both its row in the
// popup and its face on the button.
struct OpponentKind {
  enemyType type;
  const char* title;
  const char* icon;
  const char* explanation;
  void (PopupChooseEnemyType::*select)();
  Template UiButtonSelectEnemy::*face;
};

// The custom kind is not on offer: no start button can play it.
constexpr OpponentKind kKinds[] = {
    {enemyType::random, "Random player", "shuffle", "Anybody on the course's board",
     &PopupChooseEnemyType::SelectRandom, &UiButtonSelectEnemy::randomEnemy},
    {enemyType::nextBestGlobal, "Next best player", "public", "The one ahead of you in the world",
     &PopupChooseEnemyType::SelectGlobal, &UiButtonSelectEnemy::globalEnemy},
    {enemyType::nextBestFriend, "Next best friend", "group", "The friend who is just ahead",
     &PopupChooseEnemyType::SelectFriends, &UiButtonSelectEnemy::friendEnemy},
    {enemyType::personalBest, "Personal best", "emoji_events", "The ghost of your own record",
     &PopupChooseEnemyType::SelectPersonal, &UiButtonSelectEnemy::personalEnemy},
};

void BuildChoice(Object& root) {
  auto& popup = root.Add<PopupChooseEnemyType>();
  const CardFrame card = PopupCard(root, "Play against", Closing::kByPlayer, style::kSpecial);
  for (const OpponentKind& kind : kKinds) {
    // Worked out once, while the popup is being built, so the profile must exist by then.
    const bool chosen = kind.type == BigManager::singleton->currentEnemyType;
    const Widget row = card.Row(24).Height(176).Background(chosen ? style::kSpecial : style::kNavy);
    // `Icon` ends the chain because it returns the new icon and not the row.
    row.Padding({32, 0, 32, 12}).OnTap(popup, kind.select).Icon(kind.icon, 88);
    const Widget texts = row.Column(0).Grow();
    texts.Label(kind.title, style::kTitle).FontSize(52).Left();
    texts.Label(kind.explanation).FontSize(34).Left().OneLine();
    row.Icon(chosen ? "radio_button_checked" : "radio_button_unchecked", 60);
  }
}

Template Face(const char* title, const char* icon) {
  return {title, [=](Object& root) {
            const Widget face = Widget(root).AsRow(16).Height(kFill).AlignChildren(Anchor::kCenter);
            face.Icon(icon, 68);
            face.Label(title, style::kTitle).FontSize(50);
          }};
}

}  // namespace

Widget AddOpponentButton(const Widget& parent) {
  const Widget button = parent.Panel(style::kSpecial).Named("Opponent").Size(600, style::kButtonHeight);
  auto& shown = button.Opens({"ChooseEnemyTypePopup", BuildChoice}).Add<UiButtonSelectEnemy>();
  shown.spawn = button.Box("Face").Margin({24, 0, 24, style::kSpecial.lip});
  // For `enemyType::random` this assigns `shown.randomEnemy`.
  for (const OpponentKind& kind : kKinds) shown.*kind.face = Face(kind.title, kind.icon);
  // Set by hand, since the table has no custom entry.
  shown.customEnemy = Face("Custom", "tune");
  return button;
}

// Returns the button, so a caller can chain a further tap, such as a change of screen.
Widget SelectsMode(const Widget& button, gameMode mode) {
  return button.OnTap(button.Add<UiButtonSelectGamemode>(mode), &UiButtonSelectGamemode::SelectGameMode);
}

}  // namespace pg
