#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "game/play/player.h"
#include "support/pupil.h"
namespace pg {
TEST(TutSweep, A) {
  for (float d = 0.25f; d < 1.01f; d += 0.05f) {
    GameHarness game;
    Pupil pupil(game);
    pupil.BeWelcomed();
    pupil.AimAtTheArrow();
    double t = GameTime();
    pupil.SwingForTheFirstTime(d);
    auto& drv = *TutorialManager1::singleton;
    auto& ball = *GameManager::singleton->ball;
    Vec3 at = ball.Owner().Position() - GameManager::singleton->Tee(1).Position();
    printf("## first %.2f in=%d z=%.2f t=%.1f :", d, drv.area1Active && at.z > 1, at.z, GameTime() - t);
    if (at.z < 1) {
      printf("\n");
      continue;
    }
    pupil.AimAtTheCup();
    drv.endZone->SetActive(false);
    for (float e = 0.2f; e < 1.01f; e += 0.05f) {
      game.Tap("Button Shoot");
      pupil.DragDown(e);
      pupil.LetGo();
      game.Run(0.5f);
      float low = 9;
      t = GameTime();
      while (!ball.ready) {
        game.Step();
        if (ball.Owner().Position().y < 0.0f) {
          low = 0;
        }
      }
      printf(" %.0f%s", e * 100, low == 0 ? "+" : "-");
      game.Run(0.2f);
    }
    printf("\n");
  }
}
}  // namespace pg
