/*
 * Pictures what changes with time and standing: season popups, offers, the rating request, a busy
 * main menu, the settings and the developer tools. Moving the clock and restarting the game bring
 * about states that a player would reach only after minutes or days. Standing comes from scores
 * reported through the backend manager and from rivals written to the backend. The order of wins,
 * restarts and taps determines which popup is next, so the steps cannot be shuffled.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "game/menus/event_manager.h"
#include "game/online/backend_manager.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/live_events.h"
#include "support/race.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using namespace std::chrono_literals;

void Take(GameHarness& game, const std::string& name, float after = 0.6f) {
  game.Run(after);
  game.Picture("events-" + name);
}

// Reports a quick-play highscore, not a plain gift of coins, so that the win also counts towards
// the player's standing. The second that follows gives the report time to go through.
void WinCoins(GameHarness& game, int coins) {
  BackendManager::singleton->SetHighscoreQuickplay("FriendlyForest", coins, "Total");
  game.Run(1);
}

TEST(EventPictures, SeasonsAndOffers) {
  GameHarness game;
  // Switched on before registering, because the start of the season is announced as soon as the
  // menu appears.
  game.showEventPopups = true;
  RegisterByEmail(game, "Ann");
  Take(game, "season-start", 2);
  game.Tap("Close");
  Take(game, "menu-new");
  game.Tap("Offer");
  Take(game, "offer-picnic");
  game.Tap("Close");
  game.Run(2);
  WinCoins(game, 100);
  Take(game, "offer-starter");
  game.Restart();
  game.WaitForText("You are ranked!");
  Take(game, "season-first-entry");
  game.Tap("Close");
  Take(game, "offer-button-turning", 5.2f);
  WinCoins(game, 3500);
  game.Tap("Star 4");
  Take(game, "rating");
  // Six days and three hours on, the season is in its final stretch; the restart makes the game
  // greet the player anew at that time.
  game.MoveClock(6 * 24h + 3h);
  game.Restart();
  game.WaitForText("Final stretch!");
  Take(game, "season-end");
  game.Tap("Close");
  game.WaitForText("Season Finale");
  Take(game, "offer-finale");
}

TEST(EventPictures, MainMenu) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  const std::string uid = RegisterByEmail(game, "Ann");
  // Eleven rivals with 4000 to 4010 points stay ahead of the 3400 that the player wins below.
  for (int i = 0; i < 11; ++i) admin.Set(paths::BoardEntry(paths::SeasonBoard(), fmt::format("Rival{}", i)), 4000 + i);
  admin.Set(paths::GiftMessage(uid, "x"), "coins 100");
  WinCoins(game, 3400);
  Profile().AddCoins(1240, Vec3(0));
  for (const char* chest : {"Basic", "Rare", "VIP"}) Profile().AddChest(ChestNamed(chest));
  // Started before the clock is moved on by ten minutes, so that part of the chest's waiting time
  // has already gone by in the picture.
  Profile().StartOpeningChest(Profile().myChests[1]);
  Profile().UnlockSkin("Hat_TopHat");
  game.Tap("Skins");
  game.Tap("Hats");
  game.Tap("Hat_TopHat");
  game.Tap("Home");
  game.MoveClock(10min);
  game.Restart();
  game.Run(11);
  game.Picture("main-menu");
}

TEST(EventPictures, SettingsAndDeveloperTools) {
  GameHarness game;
  // The game is given the same constant that is typed further down, which is why the check accepts
  // it.
  game.settings.administratorCode = kTestAdminCode;
  SignInAsGuest(game);
  game.Locate("GIFT");
  Take(game, "menu-gift");
  game.Tap("Settings");
  game.Tap("Music Off");
  Take(game, "settings");
  game.Tap("Privacy choices");
  Take(game, "settings-consent");
  game.Tap("Accept");
  game.Tap("Back");
  TapAdminEntry(game, 10);
  game.Type("Access code", kTestAdminCode);
  game.Tap("Check");
  Take(game, "administrator");
  game.Tap("Close");
  game.Run(0.3f);
  game.Tap("Settings");
  game.Type("Second", "4");
  // Locate comes before the picture and Tap after it, so the panel is shown with the button found
  // but not yet pressed.
  game.Locate("Recording aid");
  Take(game, "test-panel");
  game.Tap("Recording aid");
  Take(game, "recording", 3);
  game.Tap("Reset");
  Take(game, "recording_reset", 0.3f);
  game.Tap("Back");
  game.Tap("Back");
  game.Run(2);
  game.Tap("Log");
  Take(game, "log");
  game.Tap("Back");
  OpenRace(game);
  Take(game, "start-slot");
}

}  // namespace
}  // namespace pg
