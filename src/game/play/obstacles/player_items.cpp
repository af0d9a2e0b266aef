/*
 * Gives the ball a timed flames item and dims the main light while it lasts. A pickup zone clears
 * the ball's old item when the ball leaves it and then grants its own. PlayerItems counts the time
 * down each frame and ends the item at zero, and both ends pass through the fader found on the
 * light's object.
 */
#include "game/play/obstacles/player_items.h"

#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "game/play/player.h"
#include "game/shell/screen_manager.h"

namespace pg {

void LightChangeIntensity::OnStart() {
  light = Get<Light>();
  // The level that ResetLightIntensity fades back to, so it is read once, before any fade.
  lightIntensityOrig = light->intensity;
}

void LightChangeIntensity::ChangeLightIntensity(float newValue, float time) {
  if (!light) return;
  // Starts from the present intensity, so a call in the middle of another fade takes over without
  // a jump.
  previousLightIntensitiy = light->intensity;
  targetLightIntensity = newValue;
  targetTime = time;
  timeRunning = 0;
  active = true;
}

// A fade is ended by its own clock only, so an earlier one cannot leave the scene half dark.
void LightChangeIntensity::OnUpdate() {
  if (!active) return;
  timeRunning += DeltaTime();
  // A time of zero gives a factor of 1 instead of a division by zero.
  light->intensity = Lerp(previousLightIntensitiy, targetLightIntensity, targetTime > 0 ? timeRunning / targetTime : 1);
  active = timeRunning < targetTime + 0.5f;
}

void PlayerItems::OnStart() {
  if (ScreenManager::singleton) itemActiveSlider = ScreenManager::singleton->itemActiveSlider;
  if (itemActiveSlider) itemActiveSlider->SetActive(false);
  if (const Object* sun = FindWithTag("MainLight")) mainLight = sun->Get<Light>();
}

void PlayerItems::OnUpdate() {
  if (currentItem == playerItem::none) return;
  currentTimeLeft -= DeltaTime();
  if (itemActiveSlider) itemActiveSlider->value = currentTimeLeft;
  if (currentTimeLeft <= 0) DeactivateItem();
}

void PlayerItems::FlamesPickup() {
  currentItem = playerItem::flames;
  currentTimeLeft = flamesEffectTime;
  currentEffect = Instantiate(flamesParticles, *ballFollow);
  if (itemActiveSlider) {
    // Assigned from right to left: the maximum is set before the value, so the bar starts full.
    itemActiveSlider->value = itemActiveSlider->maxValue = currentTimeLeft;
    itemActiveSlider->SetActive(true);
  }
  if (LightChangeIntensity* fader = LightFader()) fader->ChangeLightIntensity(0.5f, 1.2f);
}

void PlayerItems::DeactivateItem() {
  currentItem = playerItem::none;
  currentTimeLeft = 0;
  if (currentEffect) currentEffect->Destroy();
  if (itemActiveSlider) {
    itemActiveSlider->value = 0;
    itemActiveSlider->SetActive(false);
  }
  if (LightChangeIntensity* fader = LightFader()) fader->ResetLightIntensity(1.7f);
}

LightChangeIntensity* PlayerItems::LightFader() const {
  return mainLight ? mainLight->Get<LightChangeIntensity>() : nullptr;
}

void ObstacleItemPickup::OnStart() {
  if (auto* own = Get<MeshRenderer>()) own->SetEnabled(false);
}

void ObstacleItemPickup::OnBallExit(Player& ball) {
  auto* items = ball.Get<PlayerItems>();
  if (!items) return;
  // Must come first, because FlamesPickup overwrites the reference to the running effect. A zone
  // of type none only takes the item away.
  items->DeactivateItem();
  if (itemType == playerItem::flames) items->FlamesPickup();
  acted.Raise();
}

}  // namespace pg
