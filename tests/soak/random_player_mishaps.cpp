/*
 * Disturbs what surrounds the game: its network, clock, window and lifetime. SufferMishap draws
 * one mishap by weight, and the mishap draws its details from the player's seeded generator, so
 * they follow from the seed. Lag, an outage and a fault that still waits for its request outlast
 * the deed that caused them, and so can overlap with later ones.
 */
#include "soak/random_player.h"
#include "support/faulty_transport.h"

namespace pg::soak {
namespace {

using namespace std::chrono_literals;

// Round the lengths of chests, free rewards, turns and seasons.
constexpr std::chrono::seconds kAbsences[] = {1s, 8s, 40s, 10min, 61min, 4h, 25h, 80h, 8 * 24h, 40 * 24h};

}  // namespace

void RandomPlayer::SufferMishap() {
  static constexpr Deed kMishaps[] = {{4, &RandomPlayer::LoseNetwork},    {6, &RandomPlayer::SpoilRequest},
                                      {4, &RandomPlayer::GoToBackground}, {2, &RandomPlayer::MoveClock},
                                      {2, &RandomPlayer::Restart},        {1, &RandomPlayer::Resize},
                                      {4, &RandomPlayer::ChangeLag}};
  DoOneOf(kMishaps);
}

void RandomPlayer::LoseNetwork() {
  Note("loses the network");
  game.online = false;
  // A second loss while offline replaces the count and does not add to it.
  deedsOffline = random.Int(2, 20);
}

void RandomPlayer::ChangeLag() {
  lag = random.Pick(std::array{0, 5, 20, 45, 120});
  Note(fmt::format("gets answers {} frames late", lag));
}

void RandomPlayer::SpoilRequest() {
  // With 2 drawn, two requests pass and the third is hit. The counter lives in the closure, and
  // the fault is good for one match, so it is not asked again after that.
  int before = random.Int(0, 12);
  const bool answered = Chance(0.7f);
  Note(fmt::format("has request {} from now {}", before, answered ? "refused" : "swallowed"));
  const auto isDue = [before](const backend::Request&) mutable { return before-- == 0; };
  answered ? game.Network().Fail(isDue) : game.Network().Swallow(isDue);
}

void RandomPlayer::GoToBackground() {
  const std::chrono::seconds away = random.Pick(kAbsences);
  Note(fmt::format("leaves the app for {} s", away.count()));
  Service<Input>().FeedFocusLost();
  game.Background(away);
}

void RandomPlayer::MoveClock() {
  const std::chrono::seconds by = random.Pick(kAbsences) * (Chance(0.3f) ? -1 : 1);
  Note(fmt::format("moves the clock by {} s", by.count()));
  game.MoveClock(by);
}

void RandomPlayer::Restart() {
  const bool killed = Chance(0.5f);
  Note(killed ? "has the app killed" : "quits");
  killed ? game.Kill() : game.Quit();
  game.MoveClock(random.Pick(kAbsences));
  ++game.seed;
  game.Step(random.Int(1, 90));
}

void RandomPlayer::Resize() {
  // The first size stands twice, so it has two chances in five.
  const Vec2 size = random.Pick(std::array<Vec2, 5>{{{540, 960}, {540, 960}, {1280, 720}, {270, 480}, {450, 1100}}});
  Note(fmt::format("resizes the window to {} by {}", size.x, size.y));
  game.Resize(size);
}

}  // namespace pg::soak
