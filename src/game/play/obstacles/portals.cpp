/*
 * Acts on a ball that enters a zone: the teleporter moves it, stopping it first if asked, and both
 * zones can turn its camera, if it has a ControlCam.
 */
#include "game/play/obstacles/portals.h"

#include "engine/physics/rigid_body.h"
#include "game/play/control_cam.h"
#include "game/play/player.h"

namespace pg {
namespace {

void TurnCamera(const Player& ball, float heading) {
  if (auto* camera = ball.Get<ControlCam>()) camera->SetCam(heading);
}

}  // namespace

void obstacleTeleporter::OnBallEnter(Player& ball) {
  if (killSpeed) ball.Body().Stop();
  ball.Owner().SetPosition(recieverObj->Position());
  if (SetCamRotation) TurnCamera(ball, camRotation);
  acted.Raise();
}

void ObstacleSetCamera::OnBallEnter(Player& ball) { TurnCamera(ball, camRotation); }

}  // namespace pg
