/*
 * Plays matches between friends from one player's side, while the opponent's moves are written
 * into the service or made by support helpers. Each player has an own entry for a match, a number
 * and a course such as "3 FriendlyForest", and sending a turn updates both entries and uploads a
 * ghost file. The tests make single requests fail, kill the game or change an entry midway, then
 * check that turns, coins and lists still agree. The free-standing tests at the end cover guests
 * and the ghost opponents of ordinary rounds, each with its own harness.
 */
#include "support/friend_match.h"

#include <gtest/gtest.h>

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/panel.h"
#include "engine/ui/query.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"
#include "game/menus/async_match_create.h"
#include "game/play/game_manager_async.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/apk_start_load_menu.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/faulty_transport.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using backend::FaultyTransport, backend::Operation;
using namespace std::chrono_literals;
using Names = std::vector<std::string>;

// The members build on one another in order: the service comes from the game, and the registration
// needs the game running.
class FriendMatch : public testing::Test {
 protected:
  // Coins are given as a difference, which is negative when the player has more than the wanted
  // amount.
  void SetCoins(int coins) { GiveCoins(game, coins - Profile().coins); }
  // Reads the match as `owner` sees it. The other player's entry is separate, and an entry that
  // doesn't exist reads as empty text.
  std::string Entry(const std::string& owner, const std::string& other) {
    return admin.Read(paths::Match(owner, other)).Text();
  }
  // As the end of a visit does.
  void FinishTurn(const std::string& enemy, int state) {
    const GhostFile file(ghost_path::Match(enemy));
    // The state doubles as the number of holes played: state 3 saves three holes of two hits each.
    file.Save(ghost_key::Hits(), std::vector<int>(state, 2));
    // The upload takes its own copy, so it must be made after the hits are saved and before the
    // upload starts.
    file.CopyForMatchUpload(enemy);
    Profile().currentMap = kFirstCourse;
    Profile().currentAsyncMatch.state = state;
    Profile().UploadMatchAsync(enemy, true);
    // Another enemy is set while the upload may still be running, so an upload or retry that
    // looked here for its receiver would go to the wrong friend.
    Profile().currentEnemy = "somebodyelse";
  }
  // The second one reaches the button whatever covers it by then.
  void TapTwice(std::string_view control) {
    game.Locate(control);
    // The button is held before the first tap, because that tap may cover it or make it impossible
    // to find by name.
    const Ref<ui::Control> button = ui::FindTarget(control)->control;
    game.Tap(control);
    button->Get<ui::Button>()->Press();
  }

  GameHarness game;
  const backend::BackendAdmin admin{game.Shared()->service};
  const std::string me = RegisterByEmail(game, "Ann");
};

TEST_F(FriendMatch, TheListSkipsBadEntriesAndLosesNoChange) {
  ReceiveTurn(game, "Ben", 0);
  game.Run(1);
  // "a" names an unknown course, "b" has no number and "d" has a number for a course, so these
  // three are dropped. "c", "e" and "f" are well formed and stay, next to Ben's match.
  for (const auto& [enemy, entry] : {std::pair{"a", "2 Atlantis"},
                                     {"b", "two FriendlyForest"},
                                     {"c", "1 PirateCove"},
                                     {"d", "2 1"},
                                     {"e", "4 FrostPeaks"},
                                     {"f", "-1 FrostPeaks"}}) {
    admin.Set(paths::Match(me, enemy), entry);
  }
  const auto expectLists = [&] {
    // Sorted in a copy, since the order in which entries arrive is not part of the check.
    Names listed = Profile().matchesAllName;
    std::ranges::sort(listed);
    EXPECT_EQ(listed, (Names{"ben", "c", "e", "f"}));
    EXPECT_EQ(Profile().matchesNew.at(0).map, "PirateCove");
    EXPECT_EQ(Profile().matchesYourTurn.at(0).state, 4);
    EXPECT_EQ(Profile().matchesWaiting.at(0).enemyUsername, "Ben");
    EXPECT_TRUE(game.Shows("2")) << "the badge";
  };
  game.Run(1);
  expectLists();

  // Counted before the restart, because the same matches are read again afterwards and must not be
  // announced as new.
  const int banners = game.TimesLogged("Show Message");
  game.Restart();
  game.Locate("Friend Matches");
  game.Run(2);
  expectLists();
  EXPECT_EQ(game.TimesLogged("Show Message"), banners) << "old news is not announced";
}

TEST_F(FriendMatch, ATimeReadFindsItsMatchAfterAnotherHasGone) {
  ReceiveTurn(game, "Ben", 0);
  ReceiveTurn(game, "Cleo", 2);
  const std::string stamp = admin.Read(paths::MatchTimestamp(backend::MatchName(me, "cleo"), kFirstCourse)).Text();
  // Removing Ben's match moves Cleo's from the second place to the first, so a time stored by its
  // old position would be lost or land on the wrong match.
  admin.Remove(paths::Match(me, "ben"));
  game.WaitForText("BEN finished match");
  game.Run(6);
  EXPECT_EQ(Profile().matchesAllTime, Names{stamp});
  EXPECT_EQ(Profile().matchesYourTurn.at(0).timeInteracted, stamp);

  // A read that fails leaves the match without a time, and playable.
  game.Network().Fail(FaultyTransport::On(Operation::get, "matches timestamp"));
  admin.Set(paths::Match(me, "cleo"), "4 FriendlyForest");
  game.Tap("Friend Matches");
  game.WaitForText("-- --");
  game.Locate("Play");
}

TEST_F(FriendMatch, ATurnLastsADay) {
  ReceiveTurn(game, "Ben", 2);
  // Leaves 30 minutes and 30 seconds of the day, shown as 30 minutes. The spare half minute keeps
  // the text steady while the menu opens.
  game.MoveClock(23h + 29min + 30s);
  game.Tap("Friend Matches");
  game.WaitForText("0h 30min");
  game.Tap("Back");
  // Brings the total to 24 hours and 30 seconds, just past the limit.
  game.MoveClock(31min);
  game.Tap("Friend Matches");
  game.WaitForText("time up");
  game.Step(2);
  EXPECT_FALSE(game.CanTap("Play"));
}

TEST_F(FriendMatch, OnlyADownloadThatFitsTakesTheDeposit) {
  ReceiveTurn(game, "Ben", 1);
  // One coin short, so the refusal comes before any download.
  SetCoins(kDeposit - 1);
  game.Tap("Friend Matches");
  game.Tap("Accept");
  game.WaitForText("You have not enough coins");
  SetCoins(3 * kDeposit);

  const std::string file = paths::MatchTurnFile(me, "ben");
  admin.DeleteFile(file);
  game.Tap("Accept");
  // Every pass first checks that the last failure cost nothing, then supplies the next file. The
  // missing file and the first three here all fail, as the turn has to hold exactly one hole; the
  // fourth fits and opens the course.
  for (const std::string& bytes :
       {std::string("junk"), TurnBytes(game, 2), GhostBytes(game, {.holes = 1}), TurnBytes(game, 1)}) {
    game.Locate("Try again");
    EXPECT_EQ(Profile().coins, 3 * kDeposit);
    admin.PutFile(file, bytes);
    TapTwice("Try again");
  }
  game.WaitForScene(kFirstCourse);
  game.Tap("CONTINUE");
  WaitForBall(game);
  // Exactly one deposit has gone, in spite of four failures and a double tap on each retry.
  EXPECT_EQ(Profile().coins, 2 * kDeposit);
  EXPECT_FALSE(game.Shows("No opponent"));

  game.Kill();
  OpenTurn(game);
  EXPECT_EQ(Profile().coins, 2 * kDeposit) << "it is not taken again after a crash";
  game.Restart();
  game.Locate("Friend Matches");
  game.Run(1);
  ReceiveTurn(game, "Ben", 1);
  OpenTurn(game);
  EXPECT_EQ(Profile().coins, kDeposit) << "but it is for the next match";
}

TEST_F(FriendMatch, AChallengeNeedsAFreeFriendAndItsStakeOnce) {
  game.Tap("Friend Matches");
  game.WaitForText("no friends");
  game.Tap("Add a friend");
  game.Locate("Name of a friend");
  game.Tap("Close");
  ReceiveTurn(game, "Ben", 0);
  // One coin less than the stake, which is the deposit and the course's fee together.
  SetCoins(kDeposit + kFirstCourseFee - 1);
  game.Run(1);

  game.Tap("New match");
  game.WaitForText("You already have a match");
  admin.Set(paths::UserName("cleo"), "Cleo");
  Befriend(game, me, "cleo");
  game.Locate("Cleo");
  // A friend with a running match is left out of the choice.
  EXPECT_FALSE(game.Shows("Ben"));
  game.Tap("Cleo");
  game.Tap("CHOOSE");
  game.Locate("START");
  {
    const ui::Snapshot snapshot;
    // Climbs from the total's text to the nearest parent with a panel, which is the card drawn
    // behind the whole bill.
    const Object* bill = FindFirst<AsyncMatchCreate>()->totalText->Owner().Parent();
    while (!bill->Get<ui::Panel>()) bill = bill->Parent();
    const ui::Item* card = snapshot.Find(*bill->Get<ui::Panel>());
    const ui::Item* start = snapshot.Find(*ui::FindTarget("START")->control);
    ASSERT_TRUE(card && start);
    // Heights grow upwards here, so the card's lowest edge must not be below the button's highest.
    EXPECT_GE(card->ScreenArea().min.y, start->ScreenArea().max.y) << "the bill ends above the START button";
  }
  game.Tap("START");
  game.WaitForText("You have not enough coins");
  game.Run(1);
  for (const std::string& text : ui::PartlyCoveredTexts()) {
    EXPECT_TRUE(text != "Challenge" && text != "Cleo") << text << " is half hidden by the banner";
  }
  // Enough for two stakes, so a second payment by the double tap would succeed and show in the
  // coins.
  SetCoins(2 * (kDeposit + kFirstCourseFee));
  TapTwice("START");
  game.WaitForScene(kFirstCourse);
  EXPECT_EQ(Profile().coins, kDeposit + kFirstCourseFee);
}

TEST_F(FriendMatch, TheCourseCanBeChangedOnTheChallengeScreenWithinTheTilesRules) {
  admin.Set(paths::UserName("cleo"), "Cleo");
  Befriend(game, me, "cleo");
  SetCoins(1000);
  game.Tap("Friend Matches");
  game.Tap("New match");
  game.Tap("Cleo");
  game.Tap("CHOOSE");
  const Names courses{"Friendly Forest", "Pirate Cove", "Frost Peaks", "Ember Works"};
  game.Tap("Course");
  for (const std::string& course : courses) game.Locate(course);
  game.Tap("Pirate Cove");
  // A course the player may not enter yet is refused, and the earlier choice has to survive that.
  game.WaitForText("Not yet level 3");
  EXPECT_TRUE(game.Shows("Friendly Forest") && game.Shows("150")) << "the course and stake stay";

  Profile().currentLvl = 3;
  // Going back and choosing again shows the screen a second time, which would list the courses
  // twice if they were added on each showing.
  game.Tap("Back");
  game.Tap("CHOOSE");
  game.Tap("Course");
  game.Tap("Pirate Cove");
  game.WaitForText("200");
  EXPECT_EQ(FindFirst<AsyncMatchCreate>()->map->options, courses) << "listed once, however often it is shown";
  game.Tap("START");
  game.WaitForScene("PirateCove");
  // The fee of the chosen course, 100, is paid on top of the deposit, not the first course's fee.
  EXPECT_EQ(Profile().coins, 1000 - kDeposit - 100);
}

TEST_F(FriendMatch, ATurnArrivesWhicheverStepFailsAndNeverBeforeItsFile) {
  int index = 0;
  // One failure for each request of a sent turn: reading the match, uploading the file, writing
  // the friend's entry and writing one's own.
  for (const auto& step :
       {FaultyTransport::On(Operation::get, "matches/"), FaultyTransport::On(Operation::putFile),
        FaultyTransport::On(Operation::set, "matches/"), FaultyTransport::On(Operation::set, paths::Matches(me))}) {
    // Every step gets a new friend, so nothing left from an earlier pass can hide a failure.
    const std::string enemy = fmt::format("friend{}", index++);
    SCOPED_TRACE(enemy);
    ReceiveTurn(game, enemy, 2);
    game.Run(1);
    // Set only after the turn has been received, so that it strikes the sending.
    game.Network().Fail(step);
    FinishTurn(enemy, 3);
    game.Tap("OK");
    EXPECT_EQ(Profile().missingUploadAsync, Names{enemy});
    // The friend may see the new turn only once its file can be downloaded: either the entry is
    // still the old one or the file is there.
    EXPECT_TRUE(Entry(enemy, me) == "0 FriendlyForest" || admin.File(paths::MatchTurnFile(enemy, me)));
    // Long enough for the queued turn to be sent again without any action by the player.
    game.Run(11);
    EXPECT_EQ(Entry(enemy, me), "3 FriendlyForest");
    EXPECT_EQ(Entry(me, enemy), "0 FriendlyForest");
    EXPECT_TRUE(admin.File(paths::MatchTurnFile(enemy, me)) && Profile().QueuedTurns().empty());
  }
}

// The service takes a turn only for a match that both entries show, so a challenge writes them first.
TEST_F(FriendMatch, AChallengeArrivesWhicheverStepFails) {
  int index = 0;
  // No read is listed here, since the match begins with this turn and nothing has been received
  // for it.
  for (const auto& step : {FaultyTransport::On(Operation::set, "matches/"), FaultyTransport::On(Operation::putFile),
                           FaultyTransport::On(Operation::set, paths::Matches(me))}) {
    const std::string enemy = fmt::format("friend{}", index++);
    SCOPED_TRACE(enemy);
    game.Network().Fail(step);
    FinishTurn(enemy, 1);
    game.Tap("OK");
    EXPECT_EQ(Profile().missingUploadAsync, Names{enemy});
    game.Run(11);
    // The friend now has one hole to answer, and the sender's own entry says 0 while waiting.
    EXPECT_EQ(Entry(enemy, me), "1 FriendlyForest");
    EXPECT_EQ(Entry(me, enemy), "0 FriendlyForest");
    EXPECT_TRUE(admin.File(paths::MatchTurnFile(enemy, me)) && Profile().QueuedTurns().empty());
  }
}

TEST_F(FriendMatch, QueuedTurnsOutlastACrashButNotTheirMatch) {
  for (const char* name : {"Ben", "Cleo"}) ReceiveTurn(game, name, 2);
  SetCoins(0);
  for (const char* enemy : {"ben", "cleo"}) FinishTurn(enemy, 3);
  FinishTurn("dora", 1);
  // Stops the game with three turns still to be sent, so they can only come from what was already
  // saved.
  game.Kill();
  admin.Remove(paths::Match("cleo", me));
  // While the game is down, Cleo's match ends by surrender and Dora's own challenge arrives on
  // another course. Neither may be overwritten by the queued turns.
  admin.Set(paths::Match(me, "cleo"), "-2 FriendlyForest");
  admin.Set(paths::Match(me, "dora"), "1 PirateCove");
  game.Run(20);

  EXPECT_EQ(Entry("ben", me), "3 FriendlyForest");
  EXPECT_EQ(Entry("cleo", me), "") << "a surrendered match stays over";
  EXPECT_EQ(Entry(me, "dora"), "1 PirateCove") << "the challenge that came first stands";
  // The coins started at 0, and the sum equals the stake of one challenge on the first course.
  EXPECT_EQ(Profile().coins, kDeposit + kFirstCourseFee);
  EXPECT_TRUE(Profile().QueuedTurns().empty());
}

TEST_F(FriendMatch, ALostMatchFileNeitherStallsNorWinsTheMatch) {
  ReceiveTurn(game, "Ben", 7);
  // Takes away the saved record of the earlier holes just before the last visit, so the match
  // can't be compared in full.
  GhostFile(ghost_path::Match("ben")).Delete();
  OpenTurn(game);
  game.Locate("COLLECT", 30);
  EXPECT_EQ(Visit().matchEvents, (Names{"Completed", "Deposit return"}));
  // The visit must not leave the game's time stopped or sped up.
  EXPECT_EQ(Service<Time>().scale, 1);
}

TEST_F(FriendMatch, GivingUpADecidedMatchPaysTheOpponentNothingMore) {
  ReceiveTurn(game, "Ben", 7);
  OpenTurn(game);
  game.Locate("Skip", 30);
  // Leaves during the last visit, after the opponent has already finished, so the match is still
  // open in the list.
  game.Restart();
  game.Tap("Friend Matches");
  game.Locate("Play");

  game.Tap("Surrender");
  game.WaitForText("has played the last hole");
  // The first tap only brings up the warning; this one confirms it.
  game.Tap("Surrender");
  game.Run(1);
  EXPECT_FALSE(admin.Read(paths::Messages("ben")).Exists());
  // Joined together, the two texts are empty only if both players' entries are gone.
  EXPECT_EQ(Entry(me, "ben") + Entry("ben", me), "");
}

TEST_F(FriendMatch, ASurrenderDuringTheLastVisitTakesThePlaceOfTheVerdict) {
  ReceiveTurn(game, "Ben", 7);
  OpenTurn(game);
  game.Locate("Skip", 30);
  // Arrives after the visit has begun, so the end of the round must notice the changed entry and
  // offer only the way to the menu.
  admin.Set(paths::Match(me, "ben"), "-2 FriendlyForest");
  game.Locate("MENU", 30);
  EXPECT_FALSE(game.CanTap("COLLECT"));
}

TEST(FriendMatchScreen, SendsAGuestToRegisterEveryTime) {
  GameHarness game;
  SignInAsGuest(game);
  // Twice, because closing the registration must not use up the prompt.
  for (int time = 0; time < 2; ++time) {
    game.Tap("Friend Matches");
    game.Locate("Username");
    game.Tap("Close");
  }
}

TEST(OpponentChoice, IsKeptAndAFailedGhostIsFetchedAgainOrDoneWithout) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  // Leaves the added rival as the only player to be found, so the expected opponent is certain.
  RemoveHousePlayers(game);
  AddRival(game, {});
  RegisterByEmail(game, "Ann");
  GiveCoins(game, kFirstCourseFee);
  game.Tap("Classic");
  game.Tap("Opponent");
  game.Tap("Next best player");
  // The choice is made only once, so after this restart it has to come from the saved profile.
  game.Restart();

  // The first pass fetches the ghost again and plays against it. The second goes on alone, which
  // must clear the enemy as well as the ghost.
  for (const bool retry : {true, false}) {
    game.Tap("Classic");
    game.WaitForText("Next best player");
    game.Network().Fail(FaultyTransport::On(Operation::getFile, "Highscore"));
    game.Tap("PLAY");
    game.Tap(retry ? "Try again" : "Play alone");
    WaitForBall(game);
    EXPECT_EQ(GameManager::singleton->onlineGhost, retry);
    EXPECT_EQ(Profile().currentEnemy, retry ? "rita" : "");
    game.Restart();
  }
}

TEST(OpponentChoice, AGhostThatFailsAfterItsCourseWasLeftTroublesNoLaterMatch) {
  GameHarness game;
  RemoveHousePlayers(game);
  AddRival(game, {});
  RegisterByEmail(game, "Ann");
  // The request gets no answer at all, so it fails only when its time runs out, long after the
  // course has been left.
  game.Network().Swallow(FaultyTransport::On(Operation::getFile, "Highscore"));
  ChooseRound(game, "Next best player");
  game.WaitForScene(kFirstCourse);
  // The course offers no way out while it waits for the ghost, so the menu is loaded as the way back.
  Service<Scenes>().Load(kMenuScene);
  game.WaitForScene("MainMenu");
  game.Run(30);  // Longer than the download is given.

  ChooseRound(game, "Training");
  WaitForBall(game);
  game.Run(2);
  // The late failure belongs to the abandoned round, so its message must not appear in this one.
  EXPECT_FALSE(game.Shows("No opponent"));
}

}  // namespace
}  // namespace pg
