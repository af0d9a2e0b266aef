#pragma once

#include "autoplay/stroke.h"
#include "support/game_harness.h"

// Playing well, through the game's real input: jumps, cannons, ships and all.
namespace pg {

struct Course;

// Aims, swings the simulated phone so that the club meets the ball at the stroke's point of the hole's rhythm, steers
// if a ship is boarded, and waits for the stroke to end.
void PlayExactly(GameHarness& game, const autoplay::Stroke& stroke);

// Plays the present hole of `course` into the cup: from the tee by its stored par run, and from anywhere else by a plan
// that is made on the spot. Returns as the ball drops.
void PlayHoleWell(GameHarness& game, const std::string& course);

}  // namespace pg
