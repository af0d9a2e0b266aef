/*
 * Times the highscore list at 100 and at 10,000 names: how long it takes to open, and what a frame
 * costs while it is dragged. Each size gets a fresh Device, whose constructor fills the board in
 * the harness's service and leaves the game one tap away from the list. Open has to come before
 * Scroll, because the drag needs the list on the screen.
 */
#include "backend/client/paths.h"
#include "engine/render/renderer.h"
#include "figures.h"
#include "support/backend_admin.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg::bench {
namespace {

constexpr int kRounds = 5;
constexpr int kFramesPerDrag = 12;

// A device on which the first course's board has that many names, the player's in the middle.
struct Device {
  explicit Device(int names) {
    RegisterByEmail(game, "Ann");
    RemoveHousePlayers(game);
    game.Shared()->service->Administer([&](backend::Database& database) {
      const std::string board = backend::paths::ClassicBoard(kFirstCourse);
      for (int i = 0; i < names; ++i) {
        // Seven names in a row share a score: with 100 names the scores run from 12 to 26, and
        // Ann, at index 50, gets 19.
        database.Set(backend::paths::BoardEntry(board, i == names / 2 ? "Ann" : fmt::format("Golfer{}", i)),
                     12 + i / 7);
      }
    });
    game.Tap("Classic");
    game.WaitForText(fmt::format("{} Total", names));
    game.Run(3);
    Draw();
  }

  void Draw() {
    game.Screen().Draw(game.Game(), game.ScreenSize());
    game.Screen().WaitUntilDrawn();
  }

  // From the tap to the first picture of the filled list.
  double Open() {
    // Located before the clock starts, so that the search does not count.
    const Vec2 button = game.Locate("Highscores");
    return Milliseconds([&] {
      game.TapAt(button);
      game.WaitForText("Golfer");
      Draw();
    });
  }

  // The mean time of a frame, stepped and drawn.
  double Scroll(float direction) {
    Vec2 finger = game.ScreenSize() * 0.5f;
    game.TouchDown(finger);
    const double total = Milliseconds([&] {
      for (int frame = 0; frame < kFramesPerDrag; ++frame) {
        finger.y += direction * 25;
        game.TouchMove(finger);
        Draw();
      }
    });
    game.TouchUp(finger);
    return total / kFramesPerDrag;
  }

  GameHarness game;
};

const bool boards = Measure("board_frame_ms_100 board_frame_ms_10000 board_open_ms_10000", [] {
  Figures figures;
  for (const int names : {100, 10000}) {
    Device device(names);
    const double open = device.Open();
    if (names == 10000) figures["board_open_ms_10000"] = open;
    std::vector<double> frames;
    // Three drags go one way and two go back, in turn.
    for (int round = 0; round < kRounds; ++round) frames.push_back(device.Scroll(round % 2 ? -1 : 1));
    std::ranges::sort(frames);
    figures[fmt::format("board_frame_ms_{}", names)] = frames[kRounds / 2];
  }
  return figures;
});

}  // namespace
}  // namespace pg::bench
