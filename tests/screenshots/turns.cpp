/*
 * Pictures the matches that friends play in turns, from the empty list to the verdict, and the
 * choice of an opponent's ghost. The fixture registers a player with coins. Other players' turns
 * are put in by helpers, so a single game is enough. Every picture goes through Take, which also
 * checks that no text on the screen is cut off.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "engine/ui/query.h"
#include "game/profile/big_manager.h"
#include "support/backend_admin.h"
#include "support/faulty_transport.h"
#include "support/friend_match.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using backend::FaultyTransport, backend::Operation;
using namespace std::chrono_literals;

class TurnPictures : public testing::Test {
 protected:
  // The members are ready before this body runs, so the coins go to a player who is already
  // registered.
  TurnPictures() { GiveCoins(game, 1240); }

  // Lets the game run before the picture, so that movements started by the last tap can end. A cut
  // text fails the test without stopping it, so the remaining pictures are still made, and the
  // failure lists the texts.
  void Take(const std::string& name, float after = 0.6f) {
    game.Run(after);
    game.Picture("turns-" + name);
    EXPECT_EQ(ui::CutTexts(), std::vector<std::string>()) << name;
  }

  GameHarness game;
  // Has to stay below game: members are initialized in the order of their declaration, and the
  // registration uses the harness.
  const std::string me = RegisterByEmail(game, "Ann");
};

TEST_F(TurnPictures, Menus) {
  game.Tap("Friend Matches");
  Take("no-friends", 8);
  game.Tap("Back");
  // The clock moves between the turns to give the list different ages. When Benedict's arrives,
  // Dora's is 6 + 13 + 6 = 25 hours old, Emil's 19 and Cleopatra's 6.
  ReceiveTurn(game, "Dora", 2, "FrostPeaks");
  game.MoveClock(6h);
  ReceiveTurn(game, "Emil", 0, "EmberWorks");
  game.MoveClock(13h);
  ReceiveTurn(game, "CleopatraTheGreatest", 4, "PirateCove");
  game.MoveClock(6h);
  game.Run(15);
  ReceiveTurn(game, "Benedict", 1);
  Take("banner", 1);
  // These two need no game of their own: a name in the shared backend and a friendship are enough
  // for the list of friends.
  for (const auto& [id, name] : {std::pair{"f", "Fiona"}, {"g", "Gustav"}}) {
    backend::BackendAdmin(game.Shared()->service).Set(backend::paths::UserName(id), name);
    Befriend(game, me, id);
  }
  game.Tap("Friend Matches");
  Take("list", 7);
  game.Tap("Surrender");
  Take("surrender");
  game.Tap("Keep");
  // Set only now, when the list is already on the screen, so that the failure meets the download
  // started by "Accept".
  game.Network().Fail(FaultyTransport::On(Operation::getFile));
  game.Tap("Accept");
  Take("download-failed", 1);
  game.Tap("OK");
  game.Tap("New match");
  Take("friends");
  game.Tap("Fiona");
  Take("course");
  game.Resize({960, 540});
  Take("course-landscape");
  // Back to the portrait shape before the next tap, so that the later pictures are not landscape
  // ones.
  game.Resize({540, 960});
  game.Tap("CHOOSE");
  Take("create");
  // Takes away exactly what is there, so that START meets an empty purse. The coins are given back
  // afterwards for the last picture.
  BigManager::singleton->RemoveCoins(BigManager::singleton->coins);
  game.Tap("START");
  Take("create-no-coins", 1);
  GiveCoins(game, 1240);
  game.Tap("Course");
  Take("create-courses");
}

TEST_F(TurnPictures, AHousePlayer) {
  game.Tap("Friend list");
  game.Type("Name of a friend", "Bot Ace");
  game.Tap("Add");
  Take("house-request");
  // The request is answered without a second player's help. Only after that can Bot Ace be picked
  // for a new match below.
  game.WaitFor("Bot Ace to answer", [&] { return game.CanTap("Remove friend"); });
  game.Tap("Close");
  game.Tap("Friend Matches");
  game.Tap("New match");
  game.Tap("Bot Ace");
  game.Tap("CHOOSE");
  Take("house-create");
}

TEST_F(TurnPictures, AVisit) {
  ReceiveTurn(game, "Benedict", 3);
  OpenTurn(game);
  game.Locate("Skip");
  Take("replay", 2.5f);
  game.Locate("CONTINUE");
  Take("before-answer");
  game.Tap("CONTINUE");
  WaitForBall(game);
  Take("answer", 5);
  game.Tap("menu");
  Take("pause");
  // "Leave" first asks whether to give up. "Stay" and "Resume" then undo the question and the
  // pause, so that the hole can still be played.
  game.Tap("Leave");
  Take("give-up");
  game.Tap("Stay");
  game.Tap("Resume");
  PlayHole(game);
  game.Locate("CONTINUE");
  Take("before-opening");
  PlayVisit(game);
  Take("sent", 1);
}

TEST_F(TurnPictures, TheVerdict) {
  // With 7 the same visit ends in the verdict, where the 3 of the test above ends with the turn
  // being sent.
  ReceiveTurn(game, "Benedict", 7);
  OpenTurn(game);
  PlayVisit(game);
  Take("verdict", 1);
}

TEST_F(TurnPictures, Opponents) {
  AddRival(game, {});
  game.Tap("Classic");
  Take("opponent-button", 8);
  game.Tap("Opponent");
  Take("opponent-choice");
  game.Tap("Next best player");
  // Set after the opponent is chosen and just before PLAY, so that it is the ghost's download that
  // fails.
  game.Network().Fail(FaultyTransport::On(Operation::getFile));
  game.Tap("PLAY");
  game.Locate("Try again");
  Take("ghost-failed");
}

}  // namespace
}  // namespace pg
