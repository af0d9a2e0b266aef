/*
 * Walks the sign-in screens, the friend list and the inbox as a player would and takes a picture
 * at each stop. Pictures go through Take, which first lets the game run for a moment. A tap acts
 * on whatever the steps before it left open, so removing or reordering one changes what the later
 * pictures show. The second test also writes to the backend behind the running game, because no
 * other player is there to send invites and gifts.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "support/backend_admin.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;

void Take(GameHarness& game, const std::string& name, float after = 0.6f) {
  game.Run(after);
  game.Picture("account-" + name);
}

TEST(AccountPictures, SigningIn) {
  GameHarness game;
  StartAtMainMenu(game);
  Take(game, "welcome");
  game.Tap("Returning player");
  Take(game, "returning");
  game.Tap("Close");
  FillLogin(game, "Ann");
  game.Tap("Log in");
  Take(game, "login");
  game.Tap("Close");
  game.Tap("Close");
  // Being offline is what makes this guest sign-in fail; the same tap is repeated once the
  // connection is back.
  game.online = false;
  game.Tap("Play as guest");
  Take(game, "unreachable");
  game.online = true;
  game.Tap("Play as guest");
  Take(game, "guest-menu", 2);
  game.Tap("Account");
  Take(game, "overview");
  game.Tap("Scores");
  Take(game, "scores");
  game.Tap("Close");
  game.Run(0.5f);
  game.Tap("Save progress");
  game.Type("Username", "An");
  Take(game, "username");
  ChooseUsername(game, "Annabelle");
  Take(game, "create");
  game.Tap("With e-mail");
  game.Type("E-mail", "ann@example.org");
  game.Type("Password", "secret");
  game.Tap("Register");
  Take(game, "register");
}

TEST(AccountPictures, FriendsAndInbox) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  const std::string id = RegisterByEmail(game, "Ann");
  game.Tap("Friend list");
  Take(game, "friends-empty");
  // Only the first pair is spelled out: it fixes the element type, to which the braced ones then
  // convert. The row of W's, a wide letter, shows how a very long name fits.
  for (const auto& [other, name] : {std::pair{"a", "Benedict"}, {"b", "Cleo"}, {"c", "WWWWWWWWWWWWWWWWWWWW"}}) {
    admin.Set(paths::UserName(other), name);
    Befriend(game, id, other);
  }
  // Username leads from a name to an id, UserName from an id to a name. Dora can therefore be
  // found by the name typed below, while Emil shows up through his invite.
  admin.Set(paths::Username("Dora"), "d");
  admin.Set(paths::UserName("e"), "Emil");
  admin.Set(paths::Invite(id, "e"), "0");
  game.Type("Name of a friend", "Dora");
  game.Tap("Add");
  Take(game, "friends", 1);
  game.Tap("Remove friend");
  Take(game, "friends-remove");
  game.Tap("Keep");
  game.Tap("Close");

  game.Tap("Inbox");
  Take(game, "inbox-empty");
  game.Tap("Bonus code");
  game.Type("Enter your code", "HOLEINONE");
  game.Tap("Redeem");
  Take(game, "bonus-code", 5);
  game.Tap("Close");

  // Written only now, after the empty inbox was pictured. A match message is a signed number, with
  // or without a course after it.
  admin.Set(paths::LastSeasonPlacement(id), 22);
  admin.Set(paths::SeasonRewardMessage(id), "diamonds 1200");
  admin.Set(paths::GiftMessage(id, "x"), "skin Skin_Wheel");
  admin.Set(paths::GiftMessage(id, "y"), "diamonds 25");
  admin.Set(paths::GiftMessage(id, "z"), "xp 80");
  admin.Set(paths::MatchMessage(id, "a"), "-2 PirateCove");
  admin.Set(paths::MatchMessage(id, "b"), "-3 FrostPeaks");
  admin.Set(paths::MatchMessage(id, "c"), "-1");
  Take(game, "menu", 9);
  game.Tap("Inbox");
  Take(game, "inbox");
  // Finds the button without pressing it, so the messages are still there for the picture.
  game.Locate("OK");
  Take(game, "inbox-matches");
}

}  // namespace
}  // namespace pg
