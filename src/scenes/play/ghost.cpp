#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/ball_mounts.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/ghosts/player_name.h"
#include "game/play/player.h"
#include "game/play/view_components.h"
#include "scenes/kit/kit.h"
#include "scenes/play/ball.h"

namespace pg {
namespace {

// Turns whatever a ghost is given to wear see-through, and rolls and steers it by the way that it moves.
class GhostLook : public Component {
 public:
  Ref<Object> skin;
  Ref<Object> hat;
  bool solidAfar = false;

 private:
  void OnStart() override { before = Owner().Position(); }

  void OnLateUpdate() override {
    constexpr float kInTheWay = 1.3f;  // From the camera: a little past the player's ball.
    const bool solid = solidAfar && glm::distance(Owner().Position(), Camera::Main()->Owner().Position()) > kInTheWay;
    const float presence = Presence();
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>()) {
      renderer->material.shading = solid ? Shading::kGlossy : Shading::kGhost;
      renderer->material.color.a = presence;
      renderer->shadow = Shadow::kNone;
    }
    const Vec3 moved = (Owner().Position() - before) * Vec3(1, 0, 1);
    before = Owner().Position();
    if (glm::length(moved) < 1e-4f) return;
    const Quat roll = AngleAxis(glm::degrees(glm::length(moved) / kBallRadius), glm::cross(kUp, moved));
    skin->SetRotation(glm::normalize(roll * skin->Rotation()));
    hat->SetRotation(glm::slerp(hat->Rotation(), LookRotation(moved), 0.15f));
  }

  // Inside the player's ball, as on a shared tee, a ghost would only blotch it.
  float Presence() const {
    const GameManager* match = GameManager::singleton;
    if (!match || !match->ball) return 1;
    const float distance = glm::distance(Owner().Position(), match->ball->Owner().Position());
    return glm::smoothstep(kBallRadius / 2, 2 * kBallRadius, distance);
  }

  Vec3 before{0};
};

// Grows with its distance from the camera, so that a far tag can still be read.
class KeepReadable : public Component {
  void OnLateUpdate() override {
    constexpr float kTrueSizeAt = 3.2f;
    const Camera* camera = Camera::Main();
    if (camera) Owner().SetLocalScale(glm::distance(Owner().Position(), camera->Owner().Position()) / kTrueSizeAt);
  }
};

}  // namespace

void BuildGhostBall(Object& root, bool opponent) {
  root.Add<ClipPlayer>();
  PlayerSkin& skin = AddSkinMount(root, root);
  PlayerHat& hat = AddHatMount(root, root);
  skin.externPlayer = hat.externPlayer = opponent;
  auto& look = root.Add<GhostLook>();
  look.skin = skin.skinParent;
  look.hat = hat.Owner();
}

void BuildRacingBall(Object& root) {
  BuildGhostBall(root);
  root.Get<GhostLook>()->solidAfar = true;
}

Template GhostTemplate() {
  return {"Ghost", [](Object& root) {
            BuildGhostBall(root);
            root.Add<highscoreBall>();
          }};
}

Template NameTagTemplate(bool neverHidden) {
  return {"PlayerName", [neverHidden](Object& root) {
            root.SetLocalPosition({0, 0.085f, 0});
            // In this order: the follower keeps the local height that the tag has once it hangs under the tee's ball.
            root.Add<PlayerName>().dontHideName = neverHidden;
            root.Add<DistanceToObject>().directConnect = true;
            root.Add<KeepReadable>();

            const Widget label = MakeWorldCanvas(root.AddChild("Label"), {520, 76}, 0.9f).Untouchable();
            label.Owner().SetLocalPosition({0, 0.07f, 0});
            label.Icon("emoji_events", 60).Tint(style::color::kGold).At(Anchor::kTop, {0, 62}).Hidden();
            label.Pill("");
          }};
}

}  // namespace pg
