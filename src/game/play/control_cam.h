#pragma once

#include <optional>

#include "engine/camera/virtual_camera.h"

namespace pg {

// On the ball: turns the orbit camera, and with it the aim, as the player drags sideways.
class ControlCam : public Component {
 public:
  Ref<OrbitRig> camGameplay;
  Ref<OrbitRig> camScout;
  Ref<OrbitRig> cam;   // The one of the two that is being controlled.
  float CamSpeed = 1;  // Degrees per pixel.
  bool active = false;
  bool precise = false;  // A drag that began on the ball: narrow view, slow turning.
  bool ignorePrecise = false;
  bool onlyPrecise = false;

  void SetPrecise();
  void EndPrecise();
  void SaveRotation() { savedValue = cam->heading; }
  void ResetRotation();
  void RotateCam(float angle) { TurnTo(cam->heading + angle); }
  void SetCam(float angle);
  void Scout(bool starting);
  // The heading at which the aim would lie on that point.
  float BearingOf(Vec3 point) const { return ToEuler(LookRotation(point - Owner().Position())).y; }

 private:
  void OnCreate() override { cam = camGameplay; }
  void OnStart() override;
  void OnUpdate() override;

  void Drag(Vec2 point);
  bool InSwingMode() const;
  void TurnTo(float heading);
  void ZoomTo(float fieldOfView);

  std::optional<Vec2> clickOrigin;
  float pathPos = 0;  // The heading when the drag began.
  float savedValue = 0;
};

class ControlCamTutorial : public ControlCam {};

}  // namespace pg
