/*
 * Names a ghost's tag once at the start, then in each physics step turns it to the camera's
 * heading and hides its label when the camera comes within 1.4 units.
 */
#include "game/play/ghosts/player_name.h"

#include "engine/camera/camera.h"
#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/profile/big_manager.h"

namespace pg {

// The flag makes `OnStart` keep this name and leave the mark of the own ghost as it is.
void PlayerName::SetCustomName(const std::string& name) {
  customName = true;
  ShowName(name);
}

void PlayerName::ShowName(const std::string& name) { Owner().Child(0).GetInChildren<ui::Text>()->text = name; }

void PlayerName::OnStart() {
  const GameManager& match = *GameManager::singleton;
  if (!customName) {
    const BigManager& profile = *BigManager::singleton;
    ShowName(match.onlineGhost ? profile.currentEnemyUsername : OwnName());
    Owner().Child(0).Child(0).SetActive(!match.onlineGhost);
  }
  if (Object* anchor = match.GhostAnchor()) Owner().SetParent(anchor);
  // Sets facing and visibility at once, without waiting for the first physics step.
  OnPhysicsStep();
}

void PlayerName::OnPhysicsStep() {
  constexpr float kHideWithin = 1.4f;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  Object& label = Owner().Child(0);
  const bool shown = dontHideName || glm::distance(label.Position(), camera->Owner().Position()) >= kHideWithin;
  label.SetActive(shown);
  // Only the heading is copied, so the tag stays upright when the camera tilts.
  if (shown) Owner().SetEuler({0, camera->Owner().Euler().y, 0});
}

}  // namespace pg
