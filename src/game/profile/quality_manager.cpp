/*
 * Keeps the graphics quality level in a file of its own and fits the camera's effects to it.
 * SetQualityLevel applies the level, saves it and then tells the scene's manager, while
 * RestoreQualityLevel tells nobody, as the manager reads the level itself in OnStart.
 */
#include "game/profile/quality_manager.h"

#include "engine/camera/camera.h"
#include "engine/core/save_store.h"
#include "engine/core/world.h"
#include "engine/render/effects.h"

namespace pg {
namespace {

constexpr char kLevelKey[] = "qualityLevel";

SaveFile GraphicsFile() { return Service<SaveStore>().File("graphics.json"); }

bool IsLowestQuality() { return Service<Graphics>().qualityLevel == 0; }

}  // namespace

void SetQualityLevel(int level) {
  Service<Graphics>().qualityLevel = level;
  GraphicsFile().Save(kLevelKey, level);
  if (QualityManager* manager = FindFirst<QualityManager>()) manager->GraphicsChanged();
}

void RestoreQualityLevel() {
  // Without a saved level, the one of a freshly built Graphics counts.
  Service<Graphics>().qualityLevel = GraphicsFile().Load(kLevelKey, Graphics().qualityLevel);
}

// The renderer has a forward path only, so there is none to switch to at the lowest level.
void QualityManager::OnCreate() {
  if (!cam) cam = Camera::Main();
}

void QualityManager::OnStart() {
  if (!cam) cam = Camera::Main();
  started = true;
  // At higher levels the camera keeps the effects it was set up with until the level is next set.
  if (IsLowestQuality()) GraphicsChanged();
}

void QualityManager::GraphicsChanged() {
  if (!started || !cam) return;
  CameraEffects& effects = cam->Owner().GetOrAdd<CameraEffects>();
  effects.postProcessing = !IsLowestQuality();
  if (!IsLowestQuality()) return;
  effects.outlines = false;
  effects.mobilePostProcessing = true;
}

}  // namespace pg
