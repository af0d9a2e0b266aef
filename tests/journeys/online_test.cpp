/*
 * Plays whole journeys through the online game on a simulated device: records set offline or cut
 * short by quitting, training, and paid quick-play matches through outages, pauses and closings. A
 * GameHarness taps, waits and moves time, and a BackendAdmin reads or plants what the backend
 * holds, so results are checked on the screen, in the profile and on the account. A second harness
 * built on the first one's Shared() is another device on the same backend. The match objects are
 * reached through singletons, so values of a match are read before the journey leaves it.
 */
#include <gtest/gtest.h>

#include "backend/client/paths.h"
#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/core/assets.h"
#include "engine/core/platform.h"
#include "engine/core/save_store.h"
#include "engine/ui/panel.h"
#include "engine/ui/snapshot.h"
#include "engine/ui/text.h"
#include "game/play/game_manager_quick_play.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/ghosts/player_name.h"
#include "game/play/match_screens.h"
#include "game/play/player.h"
#include "game/play/score_screen.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"
#include "support/backend_admin.h"
#include "support/classic_round.h"
#include "support/golfer.h"
#include "support/online_play.h"
#include "support/profile_writes.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using namespace std::chrono_literals;

// The record crosses three stages: queued in missingUpload while offline, kept there through a
// kill, and sent after the restart. A second player then meets it as the opponent, which shows
// that the ghost arrived as well as the number on the board.
TEST(JourneyOnline, ARecordSetOfflineArrivesAfterARestartAndIsHunted) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string annId = RegisterByEmail(ann, "Ann");
  RemoveHousePlayers(ann);
  ann.online = false;
  OpenCourse(ann);
  const std::vector<int> record = PlayRound(ann, 0);
  ann.WaitFor("the record to be queued", [] { return !BigManager::singleton->missingUpload.empty(); });
  // The total is noted while the course is loaded, for comparison with the board after the
  // restart.
  const int total = GameManager::singleton->currentHitTotal;
  EXPECT_FALSE(ann.Shows("Upload failed"));

  ann.Kill();
  ann.online = true;
  ann.Restart();
  ann.WaitForScene("MainMenu");
  ann.WaitFor("the record to be sent", [] { return BigManager::singleton->missingUpload.empty(); });
  EXPECT_EQ(admin.Read(paths::ClassicBoard(kFirstCourse)).Child("Ann").Int(), total);

  GameHarness ben(ann.Shared());
  RegisterByEmail(ben, "Ben");
  ChooseRound(ben, "Next best player");
  WaitForBall(ben);
  EXPECT_EQ(BigManager::singleton->currentEnemy, annId);
  // The opponent's strokes must match hole by hole, which a sum alone would not show.
  EXPECT_EQ(GameManager::singleton->hitsEnemy, record);
  ben.WaitForText("Ann");
  const auto& ghost = *GameManager::singleton->currentHighscoreBall->Get<highscoreBall>();
  ben.WaitFor(
      "the ghost to hole out", [&] { return ghost.finished; }, 120);
  // Besides being marked as finished, the ghost must have moved, so one that ends without playing
  // fails here.
  EXPECT_GT(glm::length(ghost.Owner().LocalPosition()), 1);
  EXPECT_EQ(ben.LoggedErrors(), std::vector<std::string>());
}

// Leaves at three moments: with the last ball in the cup before the score card, and on the score
// card by an orderly quit or a kill. After each, the best must be on this device, on the account
// and on a second device.
TEST(JourneyOnline, ACourseBestCutShortByQuittingGoesAtTheNextStart) {
  enum class Exit { quitWithTheBallInTheCup, quitOnTheScoreCard, killOnTheScoreCard };
  for (const Exit exit : {Exit::quitWithTheBallInTheCup, Exit::quitOnTheScoreCard, Exit::killOnTheScoreCard}) {
    SCOPED_TRACE(static_cast<int>(exit));
    GameHarness ann;
    const std::string id = RegisterByEmail(ann, "Ann");
    RemoveHousePlayers(ann);
    OpenCourse(ann);
    // Both arms of the conditional need one type, so the strokes that PlayRound returns are cast
    // to void.
    exit == Exit::quitWithTheBallInTheCup ? PlayToTheLastCup(ann, 0) : static_cast<void>(PlayRound(ann, 0));
    const int total = GameManager::singleton->currentHitTotal;
    exit == Exit::killOnTheScoreCard ? ann.Kill() : ann.Quit();

    ann.Restart();
    ann.WaitForScene("MainMenu");
    EXPECT_EQ(OwnBest(), total);
    WaitForTheAccountsBest(ann, id, total);

    GameHarness phone(ann.Shared());
    LogInByEmail(phone, "Ann");
    WaitForOwnBest(phone, total);
  }
}

// Another device has set a course best of 5 strokes a hole, or one of a stroke a hole, before this one plays offline.
TEST(JourneyOnline, SigningInAgainKeepsTheBetterOfTheCourseBestsAndSendsAQueuedOne) {
  // The planted best is 6 * 5 = 30 or 6 * 1 = 6 strokes. A round takes at least a stroke a hole,
  // so the 6 cannot be beaten, while against the 30 the lower of the two totals counts.
  for (const int accountsStrokes : {5, 1}) {
    SCOPED_TRACE(accountsStrokes);
    GameHarness ann;
    const std::string id = RegisterByEmail(ann, "Ann");
    RemoveHousePlayers(ann);
    const backend::BackendAdmin admin(ann.Shared()->service);
    const int accountsBest = 6 * accountsStrokes;
    // A best has two parts, the ghost's file under the account's id and the board's entry under
    // the player's name. Both are planted, so that they agree.
    admin.PutFile(paths::HighscoreGhostFile(kFirstCourse, "Total", id),
                  GhostBytes(ann, {.name = "Ann", .strokes = accountsStrokes}));
    admin.Set(paths::BoardEntry(paths::ClassicBoard(kFirstCourse), "Ann"), accountsBest);

    ann.online = false;
    OpenCourse(ann);
    PlayRound(ann, 0);
    const int total = GameManager::singleton->currentHitTotal;
    ann.WaitFor("the best to be queued", [] { return !BigManager::singleton->missingUpload.empty(); });
    CollectRewards(ann);
    for (ann.Run(2); ann.CanTap("COLLECT"); ann.Run(2)) ann.Tap("COLLECT");  // The levels that the round brought.

    // The sessions end while the game is still offline, so it comes back with one that no longer
    // holds and has to ask for a new sign-in with the best still queued.
    EndEverySession(ann, id);
    ann.online = true;
    ann.WaitFor("the sign-in popup", [] { return FindObject("AuthenticateUserPopup(Clone)") != nullptr; });
    LogInByEmail(ann, "Ann");
    const int best = std::min(total, accountsBest);
    WaitForOwnBest(ann, best);
    WaitForTheAccountsBest(ann, id, best);

    GameHarness phone(ann.Shared());
    LogInByEmail(phone, "Ann");
    WaitForOwnBest(phone, best);
  }
}

// Plays the first hole twice. The first time there is no record and so no ghost, and the second
// time the strokes just played are the personal best and their ghost runs along.
TEST(JourneyOnline, TrainingHasNoOpponentButTheGhostOfEachHoleRecord) {
  GameHarness game;
  SignInAsGuest(game);
  ChooseRound(game, "Training");
  WaitForBall(game);
  EXPECT_EQ(BigManager::singleton->currentGameMode, gameMode::Single);
  EXPECT_FALSE(GameManager::singleton->currentHighscoreBall);
  PlayHole(game);
  game.Locate("CONTINUE");
  const int strokes = GameManager::singleton->hits.at(0);
  EXPECT_FALSE(ScoreScreen::singleton->scoreEnemyTotalText->Owner().Child(0).IsActive()) << "an empty column leads";

  game.Tap("CONTINUE");
  game.Tap("menu");
  game.Tap("Restart");
  WaitForBall(game);
  // The manager is fetched again after the restart of the course rather than kept from before it.
  const GameManager& again = *GameManager::singleton;
  EXPECT_EQ(again.personalBestObj->Child(0).Get<ui::Text>()->text, std::to_string(strokes));
  EXPECT_TRUE(again.currentHighscoreBall && again.currentHighscoreBall->Get<highscoreBall>()->started);
}

// Paid matches of three holes, played by Ann against a rival whom the test puts into the pool. The
// tests account for each coin: from a purse of 500 the entry leaves 450, and a win makes that 550
// before extras and level rewards.
class JourneyOnlineQuickPlay : public testing::Test {
 protected:
  static constexpr int kPurse = 500, kFee = 50, kPrize = 100;

  // The house players go before the rival is added, so that the match can only find the rival. The
  // last check makes sure that the entry was charged, as the later sums start from there.
  void StartAgainst(const Rival& rival) {
    uid = RegisterByEmail(game, "Ann");
    GiveCoins(game, kPurse);
    RemoveHousePlayers(game);
    AddRival(game, rival);
    StartQuickPlay(game);
    ASSERT_EQ(BigManager::singleton->coins, kPurse - kFee);
  }

  // The cast is to a reference, so it throws std::bad_cast if the current manager is not one of a
  // quick-play match.
  static GameManagerQuickPlay& Match() { return dynamic_cast<GameManagerQuickPlay&>(*GameManager::singleton); }

  // What the match's events pay apart from the prize.
  static int Extras() {
    // This reads the events of the match at hand, so it is called before the journey arrives at
    // the menu. The prize is left out because the tests add kPrize themselves.
    int coins = 0;
    for (const std::string& name : Match().matchEvents) {
      if (name != "Match Win") coins += Service<Assets>().Find<const MatchEvent>(MatchEventAddress(name))->rewardCoins;
    }
    return coins;
  }

  // The sum starts at level 2, the first that is reached by playing. With rewardedLevel 3 it adds
  // the rewards of levels 2 and 3, and with 1 it is zero.
  static int LevelUpCoins() {
    const BigManager& profile = *BigManager::singleton;
    int coins = 0;
    for (int level = 2; level <= profile.rewardedLevel; ++level) coins += profile.levelRewards[level].coins;
    return coins;
  }

  // A player without an entry gives nullopt, which the tests tell apart from an entry of zero.
  std::optional<int> CoinsOn(const std::string& board) const { return admin.Read(board).Child("Ann").Int(); }

  // Members are initialized in the order of their declaration, and admin takes its service from
  // game, so game has to stay first.
  GameHarness game;
  backend::BackendAdmin admin{game.Shared()->service};
  std::string uid;
};

// The rival needs 600 seconds, too long for any hole, and is scored 14 on each. The board over all
// maps starts at 30, so that 130 afterwards shows the prize being added and not written over it.
TEST_F(JourneyOnlineQuickPlay, AWinPaysThePrizeAndFillsTheBoardsAndThePool) {
  StartAgainst({.seconds = 600});
  admin.Set(paths::BoardEntry(paths::AllMapsBoard(), "Ann"), 30);
  WinQuickPlay(game);
  EXPECT_EQ(Match().hitsEnemy, std::vector({14, 14, 14}));
  // The selection holds the numbers of the holes played, and hits is indexed by those numbers.
  for (const int hole : Match().bahnenSelection) {
    EXPECT_EQ(admin.Read(paths::HolePoolEntry("QuickPlay", kFirstCourse, uid, hole)).Int(), Match().hits[hole]);
    EXPECT_TRUE(admin.File(paths::HoleGhostFile("QuickPlay", kFirstCourse, uid, hole)));
  }
  const int extras = Extras();
  CollectRewards(game);
  EXPECT_EQ(BigManager::singleton->coins, kPurse - kFee + kPrize + extras + LevelUpCoins());
  EXPECT_EQ(CoinsOn(paths::QuickPlayBoard(kFirstCourse)), kPrize);
  EXPECT_EQ(CoinsOn(paths::AllMapsBoard()), 30 + kPrize);
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

TEST_F(JourneyOnlineQuickPlay, TheCountdownScoresAnIdlePlayerFourteenAHole) {
  StartAgainst({.seconds = 5});
  // One stroke is played and then nothing more, so the countdown has to end each hole.
  Play(game, {PlanStroke().heading, 0.7f});
  game.WaitForText("Hurry!");
  game.Locate("COLLECT", 150);
  // The 14 replaces the strokes made on a hole: the total is 42, with nothing added for the one
  // stroke played.
  EXPECT_EQ(Match().currentHitTotal, 3 * 14);
  EXPECT_EQ(Match().hitsEnemy, std::vector({3, 3, 3}));
  const int extras = Extras();
  CollectRewards(game);
  EXPECT_EQ(BigManager::singleton->coins, kPurse - kFee + extras + LevelUpCoins());
  EXPECT_EQ(BigManager::singleton->lastMatches, std::vector({false}));
  // A loss leaves no entry on the board and no ghost in the pool.
  EXPECT_EQ(CoinsOn(paths::AllMapsBoard()), std::nullopt);
  EXPECT_FALSE(admin.Read(paths::QuickPlayPool(kFirstCourse)).HasChild(uid));
  EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
}

// The first outage is mended after 3 seconds and play goes on. The second is left to last until
// the match is given up, and the entry is not paid back: 450 coins remain. The time scale has to
// be 1 again in the menu too, or the menu would stand still.
TEST_F(JourneyOnlineQuickPlay, AShortOutageFreezesTheMatchAndALongOneEndsIt) {
  StartAgainst({.seconds = 600});
  game.online = false;
  game.WaitForText("Connection lost");
  EXPECT_EQ(Service<Time>().scale, 0);
  game.Run(3);
  game.online = true;
  game.Run(2);
  EXPECT_FALSE(game.Shows("Connection lost"));
  EXPECT_EQ(Service<Time>().scale, 1);

  game.online = false;
  game.WaitForScene("MainMenu");
  EXPECT_EQ(Service<Time>().scale, 1);
  EXPECT_EQ(BigManager::singleton->coins, kPurse - kFee);
  game.WaitForText("ended when the connection was lost");
  EXPECT_EQ(CoinsOn(paths::AllMapsBoard()), std::nullopt);
}

TEST_F(JourneyOnlineQuickPlay, AnOutageWithinTheAllowanceLeavesTheMatchWhereItWas) {
  const auto countdownShown = [] { return ScreenManager::singleton->countdownTimer->Child(0).Get<ui::Text>()->text; };
  // Whether the ball is out, where the ghost is, the countdown and what it shows.
  using Moment = std::tuple<bool, float, int, std::string>;
  const auto now = [&] {
    // Between matches' phases there may be no ghost, and -1 stands for that, as a playhead does
    // not run below zero.
    const Object* ghost = Match().currentHighscoreBall;
    return Moment(!!Match().currentPlayer, ghost ? ghost->Get<ClipPlayer>()->Playhead() : -1, Match().countdown,
                  countdownShown());
  };
  // The network goes, the match freezes, and the network comes back 3 s later.
  const auto outage = [&](bool onTee, const char* phase) {
    game.online = false;
    game.WaitForText("Connection lost");
    // The moment is taken once the notice shows, when the match already stands still, and compared
    // as soon as the notice is gone, before play has had time to move on.
    const Moment frozen = now();
    EXPECT_EQ(std::get<0>(frozen), onTee) << phase;
    game.Run(3);
    game.online = true;
    game.WaitFor("the connection", [&] { return !game.Shows("Connection lost"); });
    EXPECT_EQ(game.Scene(), kFirstCourse) << phase;
    EXPECT_EQ(Service<Time>().scale, 1) << phase;
    EXPECT_EQ(now(), frozen) << phase;
  };

  // The match is started by single taps here, since the first outage has to fall into the intro,
  // before a ball is on the tee.
  uid = RegisterByEmail(game, "Ann");
  GiveCoins(game, kPurse);
  RemoveHousePlayers(game);
  AddRival(game, {.seconds = 60});
  game.Tap("QUICK PLAY");
  game.Tap("PLAY");
  game.WaitForScene(kFirstCourse);
  outage(false, "the intro");
  WaitForBall(game);
  outage(true, "the hole");
  PlayHole(game);
  game.WaitForText("Waiting for");
  outage(true, "the countdown");
  WaitForHoleEnd(game);
  outage(false, "between holes");
  WaitForBall(game);

  // Away for so long that the ghost has holed out meanwhile.
  game.Background(70s);
  // The label must agree with the countdown without another frame being run in between.
  EXPECT_EQ(countdownShown(), std::to_string(Match().countdown)) << "at once after the return";
  WaitForHoleEnd(game);
  EXPECT_EQ(Match().currentCourse, Match().bahnenSelection.back());
}

// Time away counts for the ghost and for the countdown alike: 10 seconds in the background move
// the one forward and the other back by 10.
TEST_F(JourneyOnlineQuickPlay, TheGhostPlaysOnWhileTheAppIsAway) {
  StartAgainst({.seconds = 60});
  const ClipPlayer& ghost = *Match().currentHighscoreBall->Get<ClipPlayer>();
  PlayHole(game);
  game.WaitForText("Waiting for");
  const float before = ghost.Playhead();
  const int left = Match().countdown;
  game.Background(10s);
  EXPECT_NEAR(ghost.Playhead(), before + 10, 0.1);
  EXPECT_NEAR(Match().countdown, left - 10, 1);

  WaitForHoleEnd(game);
  WaitForBall(game);
  // These 70 seconds outlast the ghost's 60, so the countdown is on when the player returns, with
  // about 15 seconds left. The next 20 seconds overrun it, and the match ends in the menu.
  game.Background(70s);
  game.WaitForText("Hurry!");
  EXPECT_NEAR(Match().countdown, 15, 2);
  game.Background(20s);
  game.WaitForScene("MainMenu");
}

// Once the result stands, neither a 12-second outage nor a pause of 590 seconds may move the
// player off the course or change the events. The pause of 11 minutes does end in the menu, with
// the winnings paid once.
TEST_F(JourneyOnlineQuickPlay, AFinishedMatchKeepsItsWinningsThroughOutagesAndPauses) {
  StartAgainst({.seconds = 600});
  WinQuickPlay(game);
  // The events are copied, not referred to, so that they can be compared with the match's own
  // later on.
  const std::vector<std::string> events = Match().matchEvents;
  const int extras = Extras();
  game.online = false;
  game.Run(12);
  game.online = true;
  game.Background(590s);
  game.Run(30);
  ASSERT_EQ(game.Scene(), kFirstCourse);
  EXPECT_EQ(Match().matchEvents, events);

  game.Background(11min);
  game.WaitForScene("MainMenu");
  game.Run(1);
  EXPECT_EQ(BigManager::singleton->coins, kPurse - kFee + kPrize + extras + LevelUpCoins());
  EXPECT_EQ(CoinsOn(paths::AllMapsBoard()), kPrize);
}

TEST_F(JourneyOnlineQuickPlay, LeavingWhileTheLastBallLiesInTheCupKeepsTheWinnings) {
  StartAgainst({.seconds = 5});
  // The rival is done after 5 seconds, so "Hurry!" shows on each hole before the ball is played.
  // After the third hole nothing is waited for, which leaves the ball in the cup with no score
  // card yet.
  for (int hole = 0; hole < 3; ++hole) {
    game.WaitForText("Hurry!");
    PlayHole(game);
    if (hole < 2) WaitForHoleEnd(game);
  }
  ASSERT_TRUE(Match().ball->inCup);
  game.Tap("menu");
  game.Tap("Leave");
  const int xp = BigManager::singleton->currentXP;
  // The strokes decide who wins, so the test takes either result and expects the prize only with a
  // "Match Win" among the events.
  const bool won = std::ranges::count(Match().matchEvents, "Match Win") > 0;
  const int extras = Extras();
  EXPECT_GT(xp, 0) << "the match has been settled at once";
  game.WaitForScene("MainMenu");
  EXPECT_EQ(BigManager::singleton->coins, kPurse - kFee + (won ? kPrize : 0) + extras + LevelUpCoins());
}

// Wherever the view is turned, a tag whose ghost is on the screen is read whole, pushed in from the edge if need be.
TEST_F(JourneyOnlineQuickPlay, TheGhostsNameTagIsNeverCutAtTheScreensEdge) {
  StartAgainst({.name = "Bartholomew", .seconds = 20});
  game.Run(4);
  const Object& ghost = *Match().currentHighscoreBall;
  const auto* tag = FindAll<PlayerName>().front()->Owner().Child(0).GetInChildren<ui::Panel>();
  ASSERT_TRUE(tag);
  int nearEdge = 0;
  // Each drag turns the view a little, by 3 % of the screen's width, so that the ghost passes
  // across the edges.
  for (int turn = 0; turn < 48; ++turn) {
    game.Drag(game.ScreenSize() * Vec2(0.3f, 0.6f), game.ScreenSize() * Vec2(0.33f, 0.6f));
    game.Run(0.5f);
    const Camera& camera = *Camera::Main();
    const Vec2 screen = game.ScreenSize();
    const std::optional<Vec2> ball = camera.ToScreen(ghost.Position(), screen);
    // A ghost that is off the screen may have its tag cut or hidden, so such turns are passed
    // over.
    if (!ball || ball->x < 0 || ball->x > screen.x || ball->y < 0 || ball->y > screen.y) continue;
    const Mat4 worldToClip = camera.Projection(screen.x / screen.y) * camera.View();
    const ui::Snapshot snapshot(&worldToClip);
    const ui::Item* shown = snapshot.Find(*tag);
    if (!shown) continue;
    const auto area = shown->ScreenArea();
    // Counts the turns with the tag within 40 of a side. Without one, the check below would have
    // passed without ever testing the edge.
    nearEdge += area.min.x < 40 || area.max.x > screen.x - 40;
    // Half a unit on either side allows for rounding.
    EXPECT_TRUE(area.min.x >= -0.5f && area.max.x <= screen.x + 0.5f)
        << "turn " << turn << ": from " << area.min.x << " to " << area.max.x;
  }
  EXPECT_GT(nearEdge, 0) << "the ghost came near an edge";
}

// The aiming hint, the plates and the buttons of the match stay readable over a ghost's name, and so does the name.
TEST_F(JourneyOnlineQuickPlay, TheGhostsNameTagFadesWhereTheMatchsControlsCoverIt) {
  StartAgainst({.name = "Bot Divot", .seconds = 20});
  game.Run(12);
  const Object& controls = FindAll<CanvasGameplay>().front()->Owner();
  const auto* tag = FindAll<PlayerName>().front()->Owner().Child(0).GetInChildren<ui::Panel>();
  ASSERT_TRUE(tag);
  // The controls lie differently in an upright and a wide window, so both are tried.
  for (const Vec2 window : {Vec2(540, 960), Vec2(960, 540)}) {
    SCOPED_TRACE(window.x);
    game.Resize(window);
    int covered = 0, clear = 0;
    for (int turn = 0; turn < 24; ++turn) {
      game.Tap("rotate_right");
      game.Run(0.3f);
      const Camera& camera = *Camera::Main();
      const Vec2 screen = game.ScreenSize();
      const Mat4 worldToClip = camera.Projection(screen.x / screen.y) * camera.View();
      const ui::Snapshot snapshot(&worldToClip);
      const ui::Item* shown = snapshot.Find(*tag);
      if (!shown) continue;
      const ui::Area area = shown->ScreenArea();
      // The tag counts as covered when a panel of the match's own canvas overlaps it. Panels with
      // an alpha of 0 are left out, as they hide nothing.
      const bool underControls =
          std::any_of(snapshot.Items().begin(), snapshot.Items().end(), [&](const ui::Item& item) {
            const bool ofMatch = item.element->Owner().IsWithin(controls);
            return ofMatch && dynamic_cast<const ui::Panel*>(item.element) && item.state.tint.a > 0 &&
                   item.ScreenArea().Overlaps(area);
          });
      if (!underControls) {
        // A tag beside the controls is only counted when it is fully opaque. It is not required on
        // each turn, but the check after the loop wants at least one.
        clear += shown->state.tint.a == 1;
        continue;
      }
      ++covered;
      EXPECT_LT(shown->state.tint.a, 0.5f) << "turn " << turn;
    }
    EXPECT_GT(covered, 0) << "the name came under the controls";
    EXPECT_GT(clear, 0) << "and stood whole beside them";
  }
}

// The first request only asks, and Stay takes it back. Going on with the match clears the way for
// a new question, so the later pair of requests again starts with one before it quits.
TEST_F(JourneyOnlineQuickPlay, ClosingTheWindowAsksFirstAndASecondRequestClosesIt) {
  StartAgainst({.seconds = 600});
  game.RequestClose();
  game.WaitForText("Leave the match?");
  EXPECT_TRUE(game.Shows("The entry of 50 coins is spent already"));
  EXPECT_FALSE(Service<Platform>().quitRequested);
  game.Tap("Stay");
  game.Run(1);
  EXPECT_FALSE(game.Shows("Leave the match?"));
  PlayHole(game);
  EXPECT_GT(Match().currentHitTotal, 0) << "the match went on";

  // Whoever closes it again means it, or is the system, which cannot wait.
  game.RequestClose();
  game.WaitForText("Leave the match?");
  game.RequestClose();
  EXPECT_TRUE(Service<Platform>().quitRequested);
  game.Restart();
  game.WaitForText("Match lost");
  EXPECT_TRUE(
      game.Shows("Your quick-play match on Friendly Forest ended when the game was closed. The entry of 50 "
                 "coins is spent."));
  game.Tap("OK");
  // Another start follows the OK, to show that the report was not kept for later.
  game.Restart();
  game.WaitForScene("MainMenu");
  game.Run(2);
  EXPECT_FALSE(game.Shows("Match lost")) << "it is said once";
}

// The next start tells of every end of a paid match but the one that the player chose, knowing what it cost.
TEST_F(JourneyOnlineQuickPlay, TheNextStartSaysWhatAMatchEndedWithoutAskingCost) {
  // One way for a match to end, with the words that the next menu must show for it.
  struct Ending {
    const char* name;
    std::function<void()> end;
    const char* report;  // Null: nothing is said.
  };
  // The first two are choices the player confirmed with Leave, and so go unreported. Restart alone
  // is an orderly close, while Kill before it leaves the game no chance to note its end, which is
  // why their reports differ.
  const Ending endings[] = {
      {"the question's Leave",
       [&] {
         game.RequestClose();
         game.Tap("Leave");
         EXPECT_TRUE(Service<Platform>().quitRequested);
         game.Restart();
       },
       nullptr},
      {"the menu's Leave",
       [&] {
         game.Tap("menu");
         game.Tap("Leave");
       },
       nullptr},
      {"the system", [&] { game.Restart(); }, "ended when the game was closed"},
      {"a kill",
       [&] {
         game.Kill();
         game.Restart();
       },
       "ended when the game stopped"},
      {"a long pause", [&] { game.Background(10min); }, "ended while the game was in the background"},
  };
  uid = RegisterByEmail(game, "Ann");
  RemoveHousePlayers(game);
  AddRival(game, {.seconds = 600});
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    // Each ending costs an entry, so the purse is filled again before the next match.
    GiveCoins(game, kPurse);
    StartQuickPlay(game);
    ending.end();
    game.WaitForScene("MainMenu");
    game.Run(1.5f);
    EXPECT_EQ(game.Shows("Match lost"), ending.report != nullptr);
    if (!ending.report) continue;
    EXPECT_TRUE(game.Shows(ending.report));
    EXPECT_TRUE(game.Shows("The entry of 50 coins is spent."));
    game.Tap("OK");
  }
}

// The entry and the note of what it pays for are one save: a kill after any save of the start leaves the coins in the
// purse, or gone and told at the next start.
TEST_F(JourneyOnlineQuickPlay, AKillAfterAnySaveOfTheEntryLeavesItUnpaidOrTold) {
  uid = RegisterByEmail(game, "Ann");
  RemoveHousePlayers(game);
  AddRival(game, {.seconds = 600});
  GiveCoins(game, kPurse);
  game.Run(1);
  // The saves are recorded from here on, after the purse has been filled, so the copies cover the
  // start of the match and not the coins given before it.
  ProfileSaves saves(game.DataFolder());
  StartQuickPlay(game);
  // Recording stops before the kills below, whose own saves do not belong to the start.
  saves.Pause(true);
  const std::vector<std::filesystem::path> copies = saves.Copies();
  ASSERT_FALSE(copies.empty());
  for (size_t save = 0; save < copies.size(); ++save) {
    SCOPED_TRACE(fmt::format("killed after save {} of {}", save + 1, copies.size()));
    // A copy with fewer than 500 coins was made after the entry was charged, and exactly then the
    // loss has to be told.
    const bool charged = SaveStore(copies[save]).Profile().Load<int>(save_key::kCoins) < kPurse;
    game.Kill();
    ReplaceFolder(game.DataFolder(), copies[save]);
    game.WaitForScene("MainMenu");
    game.Run(1.5f);
    EXPECT_EQ(game.Shows("Match lost"), charged);
  }
}

// The game is closed in an orderly way before the rewards are collected, and the sum must be the
// same as if they had been.
TEST_F(JourneyOnlineQuickPlay, QuittingOnTheLastScoreCardKeepsTheWinnings) {
  StartAgainst({.seconds = 600});
  WinQuickPlay(game);
  const int extras = Extras();
  game.Restart();
  game.WaitForScene("MainMenu");
  EXPECT_EQ(BigManager::singleton->coins, kPurse - kFee + kPrize + extras + LevelUpCoins());
  game.Run(1);
  EXPECT_FALSE(game.Shows("Match lost")) << "the match had its result";
}

TEST(JourneyOnline, ANewInstallationHasHousePlayersForEveryStart) {
  // With the pools as installed, the opponent is one of the house players, whose names start with
  // "Bot ". With the pools emptied, the match still starts, against a ghost under the fallback
  // name.
  for (const bool emptyPools : {false, true}) {
    GameHarness game;
    SignInAsGuest(game);
    // Fifty coins are just enough for one entry.
    GiveCoins(game, 50);
    if (emptyPools) RemoveHousePlayers(game);
    StartQuickPlay(game);
    game.WaitForText(emptyPools ? game.settings.fallbackName : "Bot ");
    EXPECT_TRUE(GameManager::singleton->currentHighscoreBall->Get<highscoreBall>()->started);
  }
  GameHarness game;
  SignInAsGuest(game);
  GiveCoins(game, 50);
  game.Tap("Classic");
  game.Tap("PLAY");
  WaitForBall(game);
  game.WaitForText("Bot ");
  // A classic round has an opponent too but charges nothing, so the purse is untouched.
  EXPECT_EQ(BigManager::singleton->coins, 50);
}

}  // namespace
}  // namespace pg
