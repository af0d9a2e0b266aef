#pragma once

#include "game/profile/enums.h"
#include "support/game_harness.h"

// Playing golf through the game's real input.
namespace pg {

class Player;

// Goes from wherever the game is straight to a course, as a course tile would, for tests that are not about the menu.
void StartCourse(GameHarness& game, const std::string& map, gameMode mode = gameMode::Total,
                 typeOfRecord record = typeOfRecord::MapRecord);

// Waits until the next stroke can be played, and gives the ball.
Player& WaitForBall(GameHarness& game, float seconds = 60);
// Waits until the stroke is over: the ball is ready again, in the cup or gone.
void WaitForRest(GameHarness& game);

// Drags sideways until the camera has that heading, in degrees about Y.
void AimAt(GameHarness& game, float heading);

// Each taps the shoot button unless the ball is in swing mode, swings, and returns when the ball is on its way.
void SwingMouse(GameHarness& game, float launchSpeed);
// With real sensors. Switch the sensor on before the ball appears: the ball chooses its path once.
void SwingGyroscope(GameHarness& game, float launchSpeed);
void SwingAccelerometer(GameHarness& game, float gPerFrame);

// A sensible stroke from where the ball lies: along the floor to the cup, or to the furthest point of the way there
// that is in sight. It knows nothing of jumps, cannons or teleporters.
struct Stroke {
  float heading = 0;
  float speed = 0;
};
Stroke PlanStroke();

// Waits for the ball, aims, swings with the mouse and waits for the stroke to end.
void Play(GameHarness& game, Stroke stroke);
// Plays planned strokes until the ball is in the cup or the hole ends otherwise, after `wasted` feeble ones.
void PlayHole(GameHarness& game, int wasted = 0);

}  // namespace pg
