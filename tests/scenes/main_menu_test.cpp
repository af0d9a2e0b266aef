/*
 * Walks through a small menu and checks that Back leads to the screen that was open before, and
 * Home to the main one.
 */
#include "scenes/menu/main_menu.h"

#include <gtest/gtest.h>

#include "game/shell/screen_manager.h"
#include "scenes/shell/shell.h"
#include "support/game_harness.h"

namespace pg {
namespace {

TEST(MainMenuFrame, BackLeadsToWhereverThePlayerCameFrom) {
  GameHarness game;
  game.ShowScene([] {
    MainMenu menu(AddScreenManager());
    const ScreenFrame board = menu.AddScreen("Board", "The board");
    const ScreenFrame courses = menu.AddScreen("Courses", "The courses");
    const Widget shop = menu.AddBareScreen("Shop Screen", MenuTab::kShop);
    menu.classic.OnTap(GoTo(courses));
    // Turns the board on without GoTo, so the courses stay beneath it and Back must uncover them.
    courses.Button("Lay over").OnTap([board] { board.Owner().SetActive(true); });
    shop.Button("Replace").OnTap(GoTo(board));
  });

  // One continuous walk: each step starts on the screen that the one before it reached, so their
  // order matters.
  const std::pair<const char*, const char*> steps[] = {
      {"Classic", "The courses"}, {"Lay over", "The board"}, {"Back", "The courses"}, {"Back", "QUICK PLAY"},
      {"Shop", "Replace"},        {"Replace", "The board"},  {"Back", "Replace"},     {"Home", "QUICK PLAY"}};
  for (const auto& [button, shown] : steps) {
    game.Tap(button);
    game.Step();
    EXPECT_TRUE(game.Shows(shown)) << button << " should lead to " << shown;
    EXPECT_EQ(game.CanTap("Home"), !game.CanTap("Back"));
  }
}

}  // namespace
}  // namespace pg
