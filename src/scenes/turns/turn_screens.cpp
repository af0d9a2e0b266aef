/*
 * Builds the screens for matches between friends: the list, then the choice of a friend, the
 * choice of a course and the final challenge. Each builder adds its own screen, calls the builder
 * of the next one and links to what it returns, so `BuildTurnScreens` sets up the whole chain. The
 * two lists share `AddList`, which shows a hint while there are no rows. A course can be picked by
 * its tile or in the drop-down, and both ways end in the tile's `StartMatch`.
 */
#include "scenes/turns/turn_screens.h"

#include "engine/ui/dropdown.h"
#include "game/menus/account_widgets.h"
#include "game/menus/async_match_create.h"
#include "game/menus/async_match_list.h"
#include "game/online/board_tile.h"
#include "game/play/courses/level_container.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/account/friends_popup.h"
#include "scenes/boards/course_tiles.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"
#include "scenes/turns/match_rows.h"
#include "scenes/turns/opponent_button.h"

namespace pg {
namespace {

// Stands in for an empty list, and says why it is empty.
class EmptyListHint : public Component {
 public:
  Ref<Object> rows, hint;
  Ref<ui::Text> text;
  std::string withFriends;

 private:
  void OnLateUpdate() override {
    // Checked on every update, so the hint goes as soon as a first row arrives and returns when
    // the last one is removed.
    hint->SetActive(rows->Children().empty());
    // Without friends, the advice to add one takes precedence over the list's own reason for being
    // empty.
    text->text = BigManager::singleton->friendsList.empty()
                     ? "You have no friends here yet.\nTap \"Add a friend\" and type the name that they play under."
                     : withFriends;
  }
};

// Gives the parent of the rows.
Object& AddList(const ScreenFrame& screen, std::string_view icon, std::string whenEmpty) {
  const Widget area = screen.Box("List").Grow();
  Object& rows = area.Scroll(16).Content();
  // The hint lies beside the scroll area, not in its content: as a child of `rows` it would count
  // as a row, and the list would never be empty. The watcher sits on `area`, which stays active
  // when the hint is switched off.
  const Widget hint = area.Column(36).Named("Hint").Width(820);
  hint.Icon(icon, 240).Tint(WithAlpha(style::kInfo.top, 0.6f));

  auto& watcher = area.Add<EmptyListHint>();
  watcher.rows = rows;
  watcher.hint = hint;
  watcher.text = hint.Label().FontSize(46);
  watcher.withFriends = std::move(whenEmpty);
  hint.Button("Add a friend", style::kInfo, "person_add").Width(600).Margin({0, 20}).Opens(FriendsPopup());
  return rows;
}

// Fills the map drop-down once, when the screen is first shown.
class MapOptions : public Component {
  // Looks for `AsyncMatchCreate` on its own object, so both have to be added to the same screen.
  void OnStart() override { Get<AsyncMatchCreate>()->CreateMapOptions(); }
};

// The drop-down chooses as the course's tile in the map choice would, with the tile's checks.
void ChooseWithTile(AsyncMatchCreate& create, const Object& mapChoice, int index) {
  // The index counts through `ScreenManager::levels`, so the drop-down's options must keep that
  // order. The tile is then found by its object's name, which has to come from `CourseTileName`
  // too.
  const std::string tileName = CourseTileName(ScreenManager::singleton->levels.at(index)->MapName());
  for (LevelContainer* tile : mapChoice.GetAllInChildren<LevelContainer>()) {
    if (tile->Owner().name == tileName) tile->StartMatch();
  }
  // Called even if no tile matched or the tile's checks turned the course down, so that the screen
  // goes by the choice that stands.
  create.ShowChoice();
}

// The widgets stack from top to bottom in the order of these calls: name, preview, drop-down,
// bill. The component is added first because its fields are filled along the way.
AsyncMatchCreate& BuildCreation(const MainMenu& menu) {
  const ScreenFrame screen = menu.AddScreen("Async Create Screen", "Challenge");
  screen.Add<ui::SceneTransition>();
  auto& create = screen.Add<AsyncMatchCreate>();
  screen.AlignChildren(Anchor::kCenter);
  create.enemyNameText = screen.Label("", style::kTitle).FontSize(88).Height(96).Tint(style::color::kGold);
  create.levelSpawn = screen.Column().Named("Preview").Untouchable();
  create.map = screen.Dropdown("Course").Width(840);
  screen.Add<MapOptions>();

  const Widget bill = screen.Card(style::kWell).Width(840).Padding({36, 16}).Spacing(8);
  // Returns the blank label for the amount, which the component keeps. The caption grows and so
  // pushes the coin and the amount to the right edge. The coin is a fifth larger than the text: 48
  // for a text size of 40.
  const auto addLine = [&](std::string label, const ui::TextStyle& look) {
    const Widget line = bill.Row(14);
    line.Label(std::move(label), look).Grow().Left().OneLine();
    line.Coin(look.size * 1.2f);
    return line.Label("", look).OneLine();
  };
  create.depositText = addLine("Deposit, yours again at the end", style::kBody);
  create.totalText = addLine("Total with entry fee", style::kHeading);
  screen.footer.Button("START", style::kGo, "sports_golf").OnTap(create, &AsyncMatchCreate::StartAsyncMatch);
  return create;
}

Object& BuildMapChoice(const MainMenu& menu) {
  const ScreenFrame screen = menu.AddScreen("Async Map Screen", "Choose a course");
  AsyncMatchCreate& create = BuildCreation(menu);
  screen.Add<ScreenAsyncMapSelection>().amc = create;
  AddCourseList(screen, AsyncTile());
  screen.Get<MenuScreen>().spansFrom = kCourseListBesideFrom;
  // The lambda outlives this function. `create` refers to the component and not to a local, but
  // `screen` is a local, hence the `Ref` to its object.
  create.map->onChanged.Listen(
      create, [&create, mapChoice = Ref<Object>(screen)](int index) { ChooseWithTile(create, *mapChoice, index); });
  screen.footer.Label("Six holes, taking turns.\nEach turn is due within a day.", style::kNote).Grow().Right();
  return screen;
}

// The label starts blank, and `AsyncMatchChooseFriendButton` holds it as `text`. The whole row
// reacts to a tap, not just the arrow.
void BuildFriendButton(Object& root) {
  auto& button = root.Add<AsyncMatchChooseFriendButton>();
  const Widget row = Widget(root).AsRow(24).Background(style::kNavy).Padding({32, 0, 24, 12}).Height(160);
  row.Icon("account_circle", 92).Tint(style::kInfo.top);
  button.text = row.Label("", style::kHeading).Grow().Left().OneLine();
  row.Icon("chevron_right", 80);
  row.OnTap(button, &AsyncMatchChooseFriendButton::SetEnemy);
}

Object& BuildFriendChoice(const MainMenu& menu) {
  const ScreenFrame screen = menu.AddScreen("Async Friend Screen", "Choose a friend");
  auto& choice = screen.Add<AsyncMatchChoose>();
  choice.chooseFriendButton = {"Friend to challenge", BuildFriendButton};
  choice.friendsParent = AddList(screen, "group",
                                 "You already have a match with each of your friends. One that was given up counts "
                                 "until you have collected its result from the inbox.");
  // Builds the next two screens as well, since `BuildMapChoice` calls `BuildCreation`.
  choice.selectAsyncMap = BuildMapChoice(menu);
  menu.registry.currentMatchesYourTurnMenu = screen.back.Badge().Hidden();
  return screen;
}

}  // namespace

void BuildTurnScreens(MainMenu& menu) {
  const ScreenFrame screen = menu.AddScreen("Async Matches Screen", "Friend matches");
  screen.Add<ui::SceneTransition>();
  screen.Add<UiDisableIfUserAnonym>().enableInstead = {menu.home};
  auto& list = screen.Add<AsyncMatchMatches>();
  SetMatchRows(list);
  list.parentSpawn =
      AddList(screen, "swap_horiz", "No open matches.\nChallenge a friend and take turns, hole by hole.");
  // Building the button's target is also what creates the other three screens.
  screen.footer.Button("New match", style::kMain, "add").OnTap(GoTo(BuildFriendChoice(menu)));

  menu.registry.asyncMatchesListScreen = screen;
  menu.registry.currentMatchesYourTurnScreen = screen.title.Badge().At(Anchor::kCenter, {310, 20}).Hidden();
  // The tap that sets the mode is attached ahead of the one that opens the list.
  SelectsMode(menu.friendMatches, gameMode::AsyncClassic).OnTap(GoTo(screen));
}

}  // namespace pg
