#pragma once

namespace pg {

class GameManager;
class MatchScene;
class ScoreScreen;

// Adds the inactive quick-play manager, its score screen and its displays to a classic scene. `scene.scoreButton` must
// still be that of `classicScore`, and is so afterwards.
void AddQuickPlay(MatchScene& scene, GameManager& classic, ScoreScreen& classicScore);

}  // namespace pg
