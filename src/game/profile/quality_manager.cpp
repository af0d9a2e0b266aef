#include "game/profile/quality_manager.h"

#include "engine/camera/camera.h"
#include "engine/render/effects.h"

namespace pg {
namespace {

bool IsLowestQuality() { return Service<Graphics>().qualityLevel == 0; }

}  // namespace

// The renderer has a forward path only, so there is none to switch to at the lowest level.
void QualityManager::OnCreate() {
  if (!cam) cam = Camera::Main();
}

void QualityManager::OnStart() {
  if (!cam) cam = Camera::Main();
  started = true;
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
