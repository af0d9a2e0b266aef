/*
 * Builds the course tiles from the screen manager's list and keeps the carousel's position in the
 * profile file: OnDisable saves the panel and the next OnCreate jumps to it.
 */
#include "game/play/courses/level_list.h"

#include "engine/core/save_store.h"
#include "engine/ui/carousel.h"
#include "game/play/courses/level_container.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr char kLastSelected[] = "lastLevelSelected";

}  // namespace

void LevelList::OnCreate() {
  Owner().DestroyChildren();
  const std::vector<LevelPtr>& levels = ScreenManager::singleton->levels;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    // Assigned while the tile is configured, because its creation handler already reads the level.
    const auto assign = [&](Object& tile) { tile.Get<LevelContainer>()->level = *level; };
    Instantiate(levelContainer, {.parent = &Owner(), .configure = assign});
  }
  // Tiles are in reverse order, so with 8 courses the default panel 7 is the first course.
  if (scrollSnap) scrollSnap->JumpTo(ProfileSaveFile().Load(kLastSelected, static_cast<int>(levels.size()) - 1));
  started = true;
}

void LevelList::OnEnable() {
  if (scrollSnap) scrollSnap->AnimateCurrentPanel();
}

void LevelList::OnDisable() {
  if (scrollSnap) ProfileSaveFile().Save(kLastSelected, scrollSnap->CurrentPanel());
}

}  // namespace pg
