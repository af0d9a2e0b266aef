#include "engine/animation/clip_player.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect.h"
#include "game/play/ball_mounts.h"
#include "game/play/game_manager.h"
#include "game/play/ghosts/highscore_ball.h"
#include "game/play/ghosts/name_tag_fade.h"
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

constexpr float kLabelHeight = 0.07f;  // Over the tag's object, which floats over the ball.

// Grows with its distance from the camera, so that a far tag can still be read, and slides its label in from the
// screen's edge, so that a ghost near the edge has its whole name shown.
class KeepReadable : public Component {
 public:
  Ref<ui::Rect> plate;  // What must be seen whole, under the tag's child 0.

 private:
  void OnLateUpdate() override {
    constexpr float kTrueSizeAt = 3.2f;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Owner().SetLocalScale(glm::distance(Owner().Position(), camera->Owner().Position()) / kTrueSizeAt);
    Owner().Child(0).SetLocalPosition({Inward(*camera), kLabelHeight, 0});
  }

  // Along the tag's own X axis, which faces the camera's way: what keeps the plate within the screen.
  float Inward(const Camera& camera) const {
    constexpr float kMargin = 6;  // Pixels.
    const Vec2 screen = Service<Input>().ScreenSize();
    const float half = plate->LocalArea().Size().x / 2 * plate->Owner().Scale().x;
    const Vec3 side = Owner().Right() * half;
    const Vec3 centre = plate->WorldCenter() - Owner().Child(0).Position() + Owner().ToWorld({0, kLabelHeight, 0});
    const std::optional<Vec2> left = camera.ToScreen(centre - side, screen);
    const std::optional<Vec2> right = camera.ToScreen(centre + side, screen);
    if (!left || !right || right->x - left->x < 1) return 0;
    const float width = right->x - left->x;
    float pixels = 0;
    if (width > screen.x - 2 * kMargin) {
      pixels = screen.x / 2 - (left->x + right->x) / 2;
    } else if (left->x < kMargin) {
      pixels = kMargin - left->x;
    } else if (right->x > screen.x - kMargin) {
      pixels = screen.x - kMargin - right->x;
    }
    return pixels / width * 2 * half / Owner().Scale().x;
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
            root.Add<NameTagFade>();
            root.Add<DistanceToObject>().directConnect = true;
            auto& readable = root.Add<KeepReadable>();

            const Widget label = MakeWorldCanvas(root.AddChild("Label"), {520, 76}, 0.9f).Untouchable();
            label.Owner().SetLocalPosition({0, kLabelHeight, 0});
            label.Icon("emoji_events", 60).Tint(style::color::kGold).At(Anchor::kTop, {0, 62}).Hidden();
            readable.plate = label.Pill("").Get<ui::Rect>();
          }};
}

}  // namespace pg
