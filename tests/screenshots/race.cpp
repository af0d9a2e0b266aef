/*
 * Plays races through the game's own buttons and takes a picture at each stage: the questions on
 * leaving, the way from the menu to the results, and a race lost to the clock. Each test has its
 * own harness and signs in before it opens a race. The pictures depend on the seconds run before
 * them, so a changed delay shows another moment.
 */
#include "support/race.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/play/match_rules.h"
#include "game/play/player.h"
#include "support/faulty_transport.h"
#include "support/golfer.h"
#include "support/sign_in.h"

namespace pg {
namespace {

// What closing the window during a race asks, and what a start after a kill says; Escape at home asks too.
TEST(RacePictures, LeavingByTheWindow) {
  GameHarness game;
  SignInAsGuest(game);
  game.Press(Key::Back);
  game.Run(0.6f);
  game.Picture("race_quit_question");
  game.Tap("Stay");
  OpenRace(game);
  game.Tap("RACE FOR FREE");
  WaitForTheStart(game);
  game.RequestClose();
  game.Run(0.6f);
  game.Picture("race_leave_question");
  // The kill comes while the question is still unanswered, so the race was neither left nor
  // finished; the next start reports it as lost.
  game.Kill();
  game.Restart();
  game.WaitForText("Race lost");
  game.Run(0.6f);
  game.Picture("race_lost_report");
}

TEST(RacePictures, FromTheMenuToTheSummit) {
  GameHarness game;
  const auto after = [&](float seconds, const std::string& name) {
    game.Run(seconds);
    game.Picture("race_" + name);
  };
  RegisterByEmail(game, "Annika");
  after(4, "menu_free");
  OpenRace(game);
  after(1.5f, "entry_free");
  // Set before the tap, so that the first fetch of the ghosts fails. Nothing heals the network
  // here: the steps after "Try again" count on the fault being used up.
  game.Network().Fail(backend::FaultyTransport::On(backend::Operation::get, "ghosts/Royale"));
  game.Tap("RACE FOR FREE");
  after(1, "no_connection");
  game.Tap("Try again");
  // The three views are pictured 0.6, 2.6 and 4.6 seconds after "Try again".
  for (int view = 1; view <= 3; ++view) after(view == 1 ? 0.6f : 2, fmt::format("intro_{}", view));
  after(2.1f, "countdown");
  WaitForTheStart(game);
  after(0.4f, "go");
  after(4.4f, "field");
  game.Tap(kScoutButtonName);
  after(1, "scout");
  game.Tap(kScoutButtonName);
  game.Tap("menu");
  after(0.5f, "menu");
  game.Tap("Resume");
  game.Run(0.5f);

  // The safe way up, at a beginner's pace.
  for (int stroke = 1; Race().ball && !Race().ball->inCup; ++stroke) {
    const Stroke plan = PlanStroke();
    AimAt(game, plan.heading);
    // Taken after aiming and before the stroke is played, so race_stroke_01 shows the aim of the
    // first stroke and not its outcome.
    after(5, fmt::format("stroke_{:02}", stroke));
    Play(game, plan);
  }
  after(0.7f, "cup");
  WaitForResults(game);
  after(2.5f, "results");
}

TEST(RacePictures, ARaceThatRunsOutOfTime) {
  GameHarness game;
  RegisterByEmail(game, "Annika");
  OpenRace(game);
  game.Tap("RACE FOR FREE");
  WaitForTheStart(game);
  game.WaitForText("0:08", 200);
  game.Picture("race_hurry");
  WaitForResults(game);
  game.Run(2);
  game.Picture("race_time_up");
  game.Tap("RACE AGAIN");
  game.Run(1);
  game.Picture("race_entry_paid");
  // One ghost that takes its time keeps the search on the screen.
  game.Network().Swallow(backend::FaultyTransport::On(backend::Operation::getFile, "Ghosts/Royale"));
  game.Tap("Paid Entry");
  game.Run(1);
  game.Picture("race_search");
  game.Tap("Back");
  game.WaitForScene("MainMenu");
  game.Run(1.5f);
  game.Picture("race_menu_waiting");
}

}  // namespace
}  // namespace pg
