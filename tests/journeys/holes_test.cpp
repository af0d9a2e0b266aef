/*
 * Checks whether each course can be holed, whether strokes on it end, and whether the recorded
 * runs and ghosts still match it. StrokeBook holds the recorded runs, which the tests look up by
 * player and starting place. Two tests play through the simulated phone, while the rest work on
 * the course or the stored files without it. A change to a course can make the recorded runs
 * stale, which is what the command in kRemedy is for.
 */
#include <gtest/gtest.h>

#include "autoplay/house_files.h"
#include "autoplay/house_players.h"
#include "autoplay/spread.h"
#include "base/files.h"
#include "engine/core/scenes.h"
#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "scenes/play/match_scene.h"
#include "support/golfer.h"
#include "support/par_golfer.h"

namespace pg {
namespace {

using autoplay::StrokeBook;

constexpr char kRemedy[] = "; ./run courses record brings content/house up to date";

// Every file in content/courses gets these tests.
struct JourneyHoles : testing::TestWithParam<std::string> {
  const Course course = LoadCourse(GetParam());
  const StrokeBook book = StrokeBook::Load(GetParam());
};

TEST_P(JourneyHoles, EachIsHoledWithinParThroughTheSimulatedPhone) {
  GameHarness game;
  game.Game();
  // As a plain round, whichever mode the course is meant for.
  Service<Scenes>().Register("Round", [&] { BuildClassicScene(course); });
  StartCourse(game, "Round");

  for (int hole = 0; hole < std::ssize(course.holes); ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    const autoplay::Run* run = book.Find(autoplay::kParPlayer, {hole});
    ASSERT_TRUE(run) << "hole " << hole + 1 << " has no par run" << kRemedy;
    const Ref<Player> ball = WaitForBall(game);
    for (const autoplay::Stroke& stroke : run->strokes) {
      // Strokes left in the run once the ball is in the cup are skipped.
      if (!ball->inCup) PlayExactly(game, stroke);
    }
    // Fatal, since the next hole can only be reached from a finished one.
    ASSERT_TRUE(ball->inCup) << "the par run misses on hole " << hole + 1 << kRemedy;
    EXPECT_LE(GameManager::singleton->currentHit, course.holes[hole].par) << "hole " << hole + 1;
  }
}

TEST_P(JourneyHoles, RandomStrokesFromRandomPlacesAllEnd) {
  for (int hole = 0; hole < std::ssize(course.holes); ++hole) {
    autoplay::Scout scout(course, hole);
    EXPECT_TRUE(FindEndlessStrokes(scout, 90).empty()) << "hole " << hole + 1 << "; ./run courses solve shows where";
  }
}

TEST_P(JourneyHoles, OrdinarySwingsRarelyLeaveAHole) {
  for (int hole = 0; hole < std::ssize(course.holes); ++hole) {
    const autoplay::Spread spread = PlayOrdinarySwings(course, hole, book);
    EXPECT_FALSE(spread.TooMany()) << "hole " << hole + 1 << " loses " << spread.off.size() << " of "
                                   << spread.played.size() << "; ./run courses spread shows which";
  }
}

TEST_P(JourneyHoles, TheHouseRunsStillFitAndAreWhatTheGhostsShow) {
  autoplay::Ghosts ghosts;
  for (const autoplay::Run& needed : autoplay::RunsNeeded(course)) {
    const autoplay::Run* run = book.Find(needed.player, needed.start);
    // A missing run gives nullopt like a run that no longer fits, so one assertion covers both.
    const auto recording = run ? Replay(course, *run) : std::nullopt;
    ASSERT_TRUE(recording) << needed.player << " has no fitting run on hole " << needed.start.hole + 1 << kRemedy;
    AddToGhosts(ghosts, course, *run, *recording);
  }
  // The files are compared only once all runs are in, as AddToGhosts goes on adding to the same
  // ghosts.
  for (const auto& [path, ghost] : ghosts) {
    EXPECT_TRUE(IsPlausibleGhost(ghost)) << path;
    const std::string stored = ReadFile(ContentFolder() / "house" / path).value_or("");
    // Compares the decoded documents, so gzip output that differs in bytes but not in content
    // passes.
    EXPECT_TRUE(DecodeSave(stored, Compression::gzip) == ghost) << path << kRemedy;
  }
}

// The course name becomes the test's name, for which GoogleTest accepts only letters, digits and
// underscores, so course files have to be named accordingly.
INSTANTIATE_TEST_SUITE_P(, JourneyHoles, testing::ValuesIn(CourseNames()), [](const auto& info) { return info.param; });

// A newcomer swings at middling strength roughly along the view from the tee, and plays on from where the ball stops.
// On the first course none of it leaves the floor.
TEST(JourneyHolesNewcomer, SwingsAlongTheViewStayOnTheFirstCourse) {
  const Course forest = LoadCourse("FriendlyForest");
  for (int hole = 0; hole < std::ssize(forest.holes); ++hole) {
    SCOPED_TRACE(forest.holes[hole].name);
    Course alone = forest;
    // A course of one hole lets each hole be tried from its own tee without playing those before
    // it.
    alone.holes = {forest.holes[hole]};
    GameHarness game;
    game.Game();
    Service<Scenes>().Register("Alone", [&] { BuildClassicScene(alone); });
    StartCourse(game, "Alone");
    // Each swing is aimed from the tee's heading, off by -5, 5 and then -4, even when the ball has
    // already moved on.
    for (const auto& [wavering, speed] : {std::pair{-5.f, 3.5f}, {5.f, 4.5f}, {-4.f, 5.5f}}) {
      const Ref<Player> ball = WaitForBall(game);
      // A ball that leaves the floor is put back where it was hit, so one that rests within 0.05
      // of this point counts as having left.
      const Vec3 from = ball->Owner().Position();
      AimAt(game, forest.holes[hole].tee.heading + wavering);
      SwingMouse(game, speed);
      WaitForRest(game);
      // The ball can be gone once the hole is over, so the reference is tested before it is used.
      if (!ball || ball->inCup) break;
      EXPECT_GT(glm::distance(ball->Owner().Position(), from), 0.05f)
          << "put back after a swing at " << speed << " u/s";
    }
  }
}

TEST(JourneyHolesSeed, ListsTheRunsAsTheyAre) {
  EXPECT_TRUE(ReadFile(ContentFolder() / "house" / "seed.json") == autoplay::SeedText())
      << "the seed is stale" << kRemedy;
}

}  // namespace
}  // namespace pg
