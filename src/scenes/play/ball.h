#pragma once

#include "engine/core/object.h"

// The balls of the game and what goes with them.
namespace pg {

class Player;
class PlayerHat;
class PlayerSkin;

inline constexpr float kBallRadius = 0.04f;

// Makes `ball` the bare ball, which can be struck and comes to rest: no looks, no cameras, no recorder.
Player& AddGolfBall(Object& ball);

// The skin goes into a new child of `holder`; so does the hat, in a mount that follows `ball`. Both are true to size.
PlayerSkin& AddSkinMount(Object& ball, Object& holder);
PlayerHat& AddHatMount(Object& ball, Object& holder);

// The player object: the ball with a `playerRecorder` (in a race, a `PlayerRecorderRoyale`), its looks and cameras.
Template PlayerTemplate(bool race = false);
Template TutorialPlayerTemplate();
Template ClubTemplate();
// Stands in for the player's camera at the tee, so that the view is there before the ball is.
Template SpawnCamTemplate();

// Everything of a ghost but its `highscoreBall`, which the caller adds. `opponent` is whose skin and hat it wears.
void BuildGhostBall(Object& root, bool opponent = true);
// The same for a race, where a ghost is see-through only while it could hide the player's ball.
void BuildRacingBall(Object& root);
Template GhostTemplate();
Template NameTagTemplate(bool neverHidden = false);

}  // namespace pg
