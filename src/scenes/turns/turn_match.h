#pragma once

#include "engine/core/object.h"

namespace pg {

class GameManager;
class MatchScene;

// Adds, switched off, what a classic scene needs for a match between friends.
void AddTurnMatch(MatchScene& scene, GameManager& classic);

// Asks before the player leaves in the middle of a turn, which gives the match up.
Template AbandonMatchPopup();

}  // namespace pg
