#pragma once

#include "game/play/obstacles/ball_zone.h"

namespace pg {

namespace ui {
class Slider;
}
class Light;

enum class playerItem { none, flames };

// Fades the light on its object.
class LightChangeIntensity : public Component {
 public:
  void ChangeLightIntensity(float newValue, float time);
  void ResetLightIntensity(float time) { ChangeLightIntensity(lightIntensityOrig, time); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  Ref<Light> light;
  float lightIntensityOrig = 1;
  bool active = false;
  float timeRunning = 0;
  float targetTime = 0;
  float previousLightIntensitiy = 0;
  float targetLightIntensity = 0;
};

// On the ball: the timed item that it carries.
class PlayerItems : public Component {
 public:
  Ref<Object> ballFollow;
  float flamesEffectTime = 0;
  Template flamesParticles;

  playerItem currentItem = playerItem::none;
  float currentTimeLeft = 0;

  void FlamesPickup();
  void DeactivateItem();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { DeactivateItem(); }

  LightChangeIntensity* LightFader() const;

  Ref<ui::Slider> itemActiveSlider;
  Ref<Object> currentEffect;
  Ref<Light> mainLight;
};

// Swaps the item of a ball that leaves it for its own.
class ObstacleItemPickup : public BallZone {
 public:
  playerItem itemType = playerItem::none;

 private:
  void OnStart() override;
  void OnBallExit(Player& ball) override;
};

// Marks the visible object of a flames pickup.
class ObstacleFlamesPickup : public Component {};

}  // namespace pg
