/*
 * Plays turn-based matches between two games that share one backend, and follows the coins, the
 * stored match and the messages from the challenge to the end. The fixture registers and befriends
 * Ann and Ben and sets both to 1000 coins, so the tests can state balances as plain sums. A turn
 * is opened, played and left in that order, and the other game then waits for its message.
 * Profile() and Visit() take no game as argument, so the game meant has to be the one last run.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "game/play/game_manager_async.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/score_screen.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/friend_match.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;

constexpr int kPrize = 100;

// Without what new levels have paid.
int Coins(GameHarness& game) {
  // Comes before Profile(), which takes no game, so that the balance read is this game's.
  game.Game();
  int coins = Profile().coins;
  // Starts at level 2, so a player at level 1 has nothing deducted. At rewarded level 3 the coins
  // of levels 2 and 3 come off, and a level gained during a match does not upset the sums.
  for (int level = 2; level <= Profile().rewardedLevel; ++level) coins -= Profile().levelRewards[level].coins;
  return coins;
}

// Counts in the current visit, so it has to be asked before that visit is left.
int Earned(const std::string& event) { return static_cast<int>(std::ranges::count(Visit().matchEvents, event)); }

class JourneyTurns : public testing::Test {
 protected:
  // The body runs after all members are set up, so both accounts are already registered when they
  // are befriended.
  JourneyTurns() {
    Befriend(ann, annId, benId);
    for (GameHarness* game : {&ann, &ben}) {
      // Tops up to 1000 whatever a new account holds: with 300 in hand, 700 are given.
      GiveCoins(*game, 1000 - Coins(*game));
      game->Run(1);
    }
  }

  void AnnChallenges() {
    ChallengeFriend(ann, "Ben");
    PlayVisit(ann);
    LeaveVisit(ann);
    ben.WaitForText("ANN challenged you!");
  }

  // Gives the coins that the message brought.
  static int Collect(GameHarness& game, const std::string& title, const std::string& button = "Collect") {
    game.Run(1);
    const int before = Coins(game);
    game.Tap("Inbox");
    game.WaitForText(title);
    game.Tap(button);
    game.Run(4);
    // The coins of a message can come with a new level, whose window has to be closed before the
    // inbox. Its own payment is not counted, as Coins leaves it out.
    if (game.Shows("Level up!")) game.Tap("COLLECT");
    game.Tap("Close");
    return Coins(game) - before;
  }

  // A match that has ended must leave no trace in either profile, nor on the backend, where the
  // turn files of both directions are checked.
  void ExpectNothingLeft() {
    for (GameHarness* game : {&ann, &ben}) {
      game->Run(1);
      EXPECT_TRUE(Profile().matchesAllName.empty() && Profile().QueuedTurns().empty());
    }
    // These are the whole nodes, not the entries of one pair, so a leftover of either player would
    // show.
    for (const char* node : {"matches", "matches timestamp", "messages"})
      EXPECT_FALSE(admin.Read(node).Exists()) << node;
    EXPECT_FALSE(admin.File(paths::MatchTurnFile(annId, benId)) || admin.File(paths::MatchTurnFile(benId, annId)));
    EXPECT_EQ(ann.LoggedErrors(), std::vector<std::string>());
  }

  // The order of these members matters: ben shares ann's backend, admin reads it, and the
  // registrations need both games.
  GameHarness ann, ben{ann.Shared()};
  const backend::BackendAdmin admin{ann.Shared()->service};
  const std::string annId = RegisterByEmail(ann, "Ann"), benId = RegisterByEmail(ben, "Ben");
};

TEST_F(JourneyTurns, TwoFriendsPlayAWholeMatchWithOneTurnOffline) {
  // Strokes that Ben throws away in his visits so that Ann surely wins.
  constexpr int kBenWastes = 4;
  AnnChallenges();
  // The challenger pays the deposit and the course fee; Ben, who accepts, pays the deposit alone.
  EXPECT_EQ(Coins(ann), 1000 - kDeposit - kFirstCourseFee);
  OpenTurn(ben);
  PlayVisit(ben, kBenWastes);
  ben.WaitForText("Game send to Ann");
  LeaveVisit(ben);
  EXPECT_EQ(Coins(ben), 1000 - kDeposit);

  // Ann's second visit: the replay at both speeds, then two holes without a network, and a restart.
  ann.WaitForText("BEN finished the round");
  OpenTurn(ann);
  ann.WaitForText("Replay of hole 1");
  EXPECT_EQ(Service<Time>().scale, 2.5f);
  // Switches from 2.5 to 1, and the second tap switches back, so the replay is left at the fast
  // speed. That gives the later check for scale 1 its meaning: play must not go on at replay
  // speed.
  ann.Tap("Replay Speed");
  EXPECT_EQ(Service<Time>().scale, 1);
  ann.Tap("Replay Speed");
  ann.online = false;
  ann.Tap("CONTINUE", 120);
  EXPECT_EQ(Service<Time>().scale, 1);
  WaitForBall(ann);
  EXPECT_TRUE(Visit().currentHighscoreBall->Get<highscoreBall>()->started);
  PlayHole(ann);
  ann.Tap("CONTINUE");
  WaitForBall(ann);
  EXPECT_FALSE(Visit().currentHighscoreBall) << "a hole is opened alone";
  PlayHole(ann);
  PlayVisit(ann);
  LeaveVisit(ann);
  ann.Run(1);
  EXPECT_EQ(Profile().matchesWaiting.size(), 1) << "a turn that is played cannot be played again";
  // The backend still holds the match as it was before Ann's offline visit. Once she is back
  // online the entry appears with the two ids the other way round.
  EXPECT_EQ(admin.Read(paths::Match(benId, annId)).Text(), "0 FriendlyForest");
  ann.online = true;
  ann.Restart();
  ann.WaitFor("the turn to arrive",
              [&] { return admin.Read(paths::Match(annId, benId)).Text() == "0 FriendlyForest"; });

  // Ben and Ann take one more visit each, which leaves the last hole to be opened by Ben.
  for (GameHarness* game : {&ben, &ann}) {
    OpenTurn(*game);
    PlayVisit(*game, game == &ben ? kBenWastes : 0);
    LeaveVisit(*game);
  }

  OpenTurn(ben);
  PlayVisit(ben, kBenWastes);
  ASSERT_EQ(Visit().hits.size(), 6);
  EXPECT_FALSE(ScoreScreen::singleton->finished) << "who opens the last hole waits for the verdict";
  // No event may be given yet, since Ann has still to play the last hole.
  EXPECT_EQ(Earned("Completed") + Earned("Match Win") + Earned("Match Tie"), 0);
  LeaveVisit(ben);
  EXPECT_EQ(Coins(ben), 1000 - kDeposit);

  // Gives both players' strokes as this one sees them.
  const auto finish = [](GameHarness& game, bool wins) {
    OpenTurn(game);
    PlayVisit(game);
    // The pair holds copies, so the strokes can still be compared after the visit is left.
    const auto strokes = std::pair(Visit().hits, Visit().hitsEnemy);
    EXPECT_EQ(Earned("Match Win"), wins);
    EXPECT_EQ(Earned("Completed"), 1);
    EXPECT_EQ(Earned("Map Highscore"), 1);
    // The deposit comes back to both, and the winner gets 100 more. The loop adds the reward of
    // each other event and skips the two that are already in this sum.
    int owed = kDeposit + (wins ? kPrize : 0);
    for (const std::string& name : Visit().matchEvents) {
      if (name == "Match Win" || name == "Deposit return") continue;
      owed += Service<Assets>().Find<const MatchEvent>(MatchEventAddress(name))->rewardCoins;
    }
    // Read before leaving, because the payment is booked on the way out.
    const int coins = Coins(game);
    LeaveVisit(game);
    EXPECT_EQ(Coins(game), coins + owed);
    return strokes;
  };
  const auto [annOwn, annOther] = finish(ann, true);
  // Quitting the last replay gives nothing away: Ann has been paid already.
  OpenTurn(ben);
  ben.WaitForText("Replay of hole 6");
  ben.Restart();
  const auto [benOwn, benOther] = finish(ben, false);
  // Each player's own strokes must be what the other one saw as the enemy's.
  EXPECT_EQ(annOwn, benOther);
  EXPECT_EQ(benOwn, annOther);
  ann.WaitForText("BEN finished match");
  ExpectNothingLeft();
}

TEST_F(JourneyTurns, ADeclinedChallengeIsPaidBack) {
  AnnChallenges();
  ben.Tap("Friend Matches");
  ben.Tap("Decline");
  ben.WaitForText("Decline?");
  ben.Tap("Decline");
  ben.WaitForText("No open matches");
  ann.WaitForText("BEN denied match");
  Collect(ann, "Match was ignored");
  // Back at the full 1000, so both the deposit and the course fee were returned.
  EXPECT_EQ(Coins(ann), 1000);
  EXPECT_EQ(Coins(ben), 1000);
  ExpectNothingLeft();
}

TEST_F(JourneyTurns, SurrenderingQuittingAndLeavingGiveTheMatchAway) {
  AnnChallenges();
  OpenTurn(ben);
  PlayVisit(ben);
  LeaveVisit(ben);

  OpenTurn(ann);
  // Skips the replay, so the restart falls into Ann's own play and counts as giving up.
  ann.Tap("Skip");
  ann.Restart();
  ben.WaitForText("ANN surrendered");
  // The prize of 100 and two deposits, Ben's own and the one Ann forfeits.
  EXPECT_EQ(Collect(ben, "Match won!"), kPrize + 2 * kDeposit);
  EXPECT_EQ(Collect(ann, "Match abandoned", "OK"), 0);
  ExpectNothingLeft();

  // The two are free to play again. Ben never hears of a challenge that Ann leaves.
  ChallengeFriend(ann, "Ben");
  ann.Tap("CONTINUE");
  WaitForBall(ann);
  ann.RequestClose();
  ann.WaitForText("Give up?");
  ann.Tap("Stay");
  ann.Run(0.5f);
  ann.Tap("menu");
  ann.Locate("Resume");
  // A match turn cannot be started over, so the menu must not offer it.
  EXPECT_FALSE(ann.Shows("Restart"));
  ann.Tap("Leave");
  ann.Tap("Give up");
  ann.WaitForScene("MainMenu");
  EXPECT_EQ(Collect(ann, "Match abandoned", "OK"), 0);
  ExpectNothingLeft();

  AnnChallenges();
  // Here Ann gives up from the list of matches, outside a visit, and Ben is paid the same sum.
  ann.Tap("Friend Matches");
  ann.Tap("Surrender");
  ann.WaitForText("Surrender?");
  ann.Tap("Surrender");
  ann.Run(1);
  EXPECT_EQ(Collect(ben, "Match won!"), kPrize + 2 * kDeposit);
  ExpectNothingLeft();
}

// On a new install the house players are the only others: one answers a request by itself, and plays its turns.
TEST(JourneyHouseFriend, ANewcomerBefriendsAHousePlayerAndPlaysAMatchAgainstIt) {
  GameHarness game;
  RegisterByEmail(game, "Ann");
  GiveCoins(game, 1000);
  game.Tap("Friend list");
  game.Type("Name of a friend", "Bot Ace");
  game.Tap("Add");
  game.WaitForText("Friendrequest send to: bot ace");
  EXPECT_TRUE(game.Shows("Pending"));
  game.WaitFor("Bot Ace to answer", [&] { return game.CanTap("Remove friend") && game.Shows("Bot Ace"); });
  EXPECT_FALSE(game.Shows("Pending"));
  game.Tap("Close");

  ChallengeFriend(game, "Bot Ace");
  PlayVisit(game);
  LeaveVisit(game);
  game.WaitForText("BOT ACE finished the round", 30);
  OpenTurn(game);
  // A replay can only be shown if the house player has really sent a turn.
  game.WaitFor("the house player's replay", [&] { return Visit().turn == currentTurn::replayTurn; });
}

}  // namespace
}  // namespace pg
