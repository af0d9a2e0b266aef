/*
 * Registers players who meet the season's popup, and reaches administrator rights by tapping the
 * hidden entry and then giving the code.
 */
#include "support/live_events.h"

#include "support/sign_in.h"

namespace pg {

std::string JoinSeason(GameHarness& game, const std::string& name) {
  game.showEventPopups = true;
  std::string uid = RegisterByEmail(game, name);
  game.WaitForText("New season!");
  game.Tap("Close");
  game.Run(2);
  return uid;
}

void TapAdminEntry(GameHarness& game, int times) {
  // Located once, so all the taps land on the same point.
  const Vec2 entry = game.Locate("Admin Entry");
  for (int i = 0; i < times; ++i) game.TapAt(entry);
}

void BecomeAdministrator(GameHarness& game) {
  TapAdminEntry(game, 10);
  game.Type("Access code", kTestAdminCode);
  game.Tap("Check");
  game.Tap("Close");
}

}  // namespace pg
