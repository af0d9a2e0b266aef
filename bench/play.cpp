#include <malloc.h>

#include <fstream>

#include "engine/core/scenes.h"
#include "engine/render/renderer.h"
#include "figures.h"
#include "game/play/player.h"
#include "game/profile/apk_start_load_menu.h"
#include "support/golfer.h"
#include "support/sign_in.h"

namespace pg::bench {
namespace {

constexpr char kMap[] = "FriendlyForest";

void PlayRound(GameHarness& game, const std::function<void(Ref<Player>)>& playHole) {
  for (int hole = 0; hole < 6; ++hole) {
    if (hole > 0) game.Tap("CONTINUE");
    playHole(WaitForBall(game));
  }
}

void DrawFrame(GameHarness& game) {
  game.Screen().Draw(game.Game(), game.ScreenSize());
  game.Screen().WaitUntilDrawn();
}

// So that the measurements which ran before in this process do not count: what they freed goes back to the system
// first, which the game's raised trim threshold would otherwise keep.
void ForgetPeakMemory() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << 5;
}

// `field` is a line of the process's status, such as "VmRSS:".
double Megabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != field) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

// Game seconds per second, over a whole round that is played through the real input.
const bool simulation = Measure("sim_speed", [] {
  GameHarness game;
  StartCourse(game, kMap);
  const double start = GameTime();
  double planning = 0;  // The golfer's thinking is no part of the game.
  const double milliseconds = Milliseconds([&] {
    PlayRound(game, [&](Ref<Player> ball) {
      while (ball && !ball->inCup) {
        Stroke stroke;
        planning += Milliseconds([&] { stroke = PlanStroke(); });
        Play(game, stroke);
      }
    });
  });
  return Figures{{"sim_speed", (GameTime() - start) * 1000 / (milliseconds - planning)}};
});

// From the menu to the course's first drawn frame, in milliseconds and in frames of play; then the memory of a round.
const bool loading = Measure("course_load_ms course_load_frames peak_rss_mb", [] {
  constexpr int kFramesPerHole = 10;
  ForgetPeakMemory();
  GameHarness game;
  SignInAsGuest(game);
  DrawFrame(game);
  const double load = Milliseconds([&] {
    StartCourse(game, kMap);
    game.Step();
    DrawFrame(game);
  });

  double drawing = 0;
  PlayRound(game, [&](Ref<Player>) {
    DrawFrame(game);
    for (int frame = 0; frame < kFramesPerHole; ++frame) drawing += Milliseconds([&] { DrawFrame(game); });
    PlayHole(game);
  });
  return Figures{{"course_load_ms", load},
                 {"course_load_frames", load / (drawing / (6 * kFramesPerHole))},
                 {"peak_rss_mb", Megabytes("VmHWM:")}};
});

// Fifty changes between the menu and the courses, all drawn, after one tour has compiled the shaders and filled the
// caches.
const bool growth = Measure("rss_growth_mb", [] {
  constexpr int kSceneChanges = 50;
  const std::array maps{"FriendlyForest", "PirateCove", "FrostPeaks", "EmberWorks"};
  GameHarness game;
  SignInAsGuest(game);
  const auto visit = [&](const char* map) {
    StartCourse(game, map);
    WaitForBall(game);
    DrawFrame(game);
    Service<Scenes>().Load(kMenuScene);
    game.Run(1);
    DrawFrame(game);
  };
  std::ranges::for_each(maps, visit);
  const double before = Megabytes("VmRSS:");
  for (int i = 0; i < kSceneChanges / 2; ++i) visit(maps[i % maps.size()]);
  return Figures{{"rss_growth_mb", Megabytes("VmRSS:") - before}};
});

}  // namespace
}  // namespace pg::bench
