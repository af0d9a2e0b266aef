/*
 * Pictures the tutorial by letting a Pupil do what the lessons ask. Where look is set, the pupil
 * reports each sight by name and the callback takes the picture; the other pictures are taken
 * between its steps. The steps have to follow the order of the lessons, since each one starts
 * where the last has ended.
 */
#include <gtest/gtest.h>

#include "game/play/match_rules.h"
#include "support/pupil.h"
#include "support/sign_in.h"

namespace pg {
namespace {

TEST(TutorialPictures, Lessons) {
  GameHarness game;
  Pupil pupil(game);
  pupil.look = [&](const std::string& sight) { game.Picture("lesson_" + sight); };
  pupil.BeWelcomed();
  pupil.AimAtTheArrow();
  // Full strength on purpose, for the picture of a putt that is too strong; the later ones use
  // 0.45.
  pupil.SwingForTheFirstTime(1);
  game.Run(0.6f);
  game.Picture("lesson_07_too_strong");
  game.Tap(kShootButtonName);
  game.Run(3.9f);
  game.Picture("lesson_07_again");
  pupil.Putt(0.45f);
  pupil.AimAtTheCup();
  pupil.Putt(0.45f);
  pupil.SeeTheResult();
}

TEST(TutorialPictures, LessonsOnAPhone) {
  GameHarness game;
  game.Game();
  // A motion reading is fed before the lesson begins, to make this run the phone's. The rate
  // itself is zero, so nothing turns.
  Service<Input>().FeedRotationRate({0, 0, 0});
  Pupil pupil(game);
  pupil.BeWelcomed();
  game.WaitForText("Drag your finger left");
  game.TouchDown({530, 600});
  // Goes 520 units to the left, far past the arrow. The drag after the picture comes back by 400,
  // which leaves 120 to the left.
  game.TouchMove({10, 600});
  game.TouchUp({10, 600});
  game.Run(0.8f);
  game.Picture("lesson_phone_overshot");
  game.Drag({100, 600}, {500, 600});
  game.Locate(kShootButtonName);
  game.Picture("lesson_phone_hold");
  game.Tap(kShootButtonName);
  game.Run(1.5f);
  game.Picture("lesson_phone_point_down");
}

TEST(TutorialPictures, ThreeHoles) {
  GameHarness game;
  SignInAsGuest(game);
  game.Tap("Tutorial");
  Pupil pupil(game);
  pupil.look = [&](const std::string& sight) { game.Picture("tour_" + sight); };
  pupil.LearnTheCamera();
  pupil.PlayAlone();
  pupil.PlayTheGhost();
  pupil.Sail();
}

}  // namespace
}  // namespace pg
