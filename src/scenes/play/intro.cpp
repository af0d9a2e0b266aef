#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/play/ball_mounts.h"
#include "game/play/pregame_showoff.h"
#include "game/play/view_components.h"
#include "scenes/kit/kit.h"
#include "scenes/play/ball.h"
#include "scenes/play/match_scene.h"

namespace pg {
namespace {

constexpr float kSeconds = 3.2f;
constexpr float kSweep = 75;       // Degrees about the hole that the fly-over starts away from the hole's camera.
constexpr float kOffStage = 1400;  // Canvas units.

// Slides in from the side, a little too far, and leaves the other way before the intro ends.
ClipPtr Entry(float side, float leavesAt) {
  const Curve slide = EasedCurve(
      {{0, side * kOffStage}, {0.3f, side * -50}, {0.45f, 0}, {leavesAt, 0}, {leavesAt + 0.3f, -side * kOffStage}});
  return MakeClip({.tracks = {{.channel = Channel::PositionX, .curve = slide}}});
}

struct Contender {
  Widget text;
  Animator& animator;
};

// A band across the screen with a ball on it. `side` is -1 for the player on the left and 1 for the opponent.
Contender AddContender(const Widget& canvas, float side, const ui::PanelStyle& look,
                       AnimatorController::Trigger entry) {
  const Widget band = canvas.Box("Contender").Size(940, 300).At(Anchor::kCenter, {side * kOffStage, side * -280});
  band.Background(style::Rounded(look, 64));

  const Widget view = band.Model(520).At(side < 0 ? Anchor::kLeft : Anchor::kRight, {side * 70, 10});
  Object& ball =
      view.Content().AddChild("Ball").SetLocalScale(3.2f / kBallRadius).SetLocalEuler({0, 180 + side * 22, 0});
  PlayerHat& hat = AddHatMount(ball, ball);
  hat.showOff = true;
  hat.externPlayer = AddSkinMount(ball, ball).externPlayer = side > 0;

  const Widget text = band.Column(4).Width(520).At(side < 0 ? Anchor::kRight : Anchor::kLeft, {side * 40, 6});
  entry.hold = entry.cut = true;
  return {text, band.Add<Animator>(AnimatorController{.triggers = {entry}})};
}

// A wedge of five, heading along +Z.
MeshPtr FlockModel() {
  constexpr Color kFeathers = style::color::kWhite;
  MeshBuilder flock;
  flock.Sides(6).Glow(0.5f);
  for (const float place : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
    flock.Push({.at = {1.5f * place, 0, -1.3f * std::abs(place)}})
        .Sphere(0.16f, kFeathers, {.scale = {1, 1, 2.8f}})
        .Cone(0.07f, 0.22f, style::color::kMain, {.at = {0, 0, 0.4f}, .turn = {90, 0, 0}});
    for (const float side : {-1.f, 1.f}) {
      flock.Sphere(
          0.48f, kFeathers,
          {.at = {0.48f * side, 0.12f, -0.06f}, .turn = {0, 20 * side, 16 * side}, .scale = {1, 0.08f, 0.36f}});
    }
    flock.Pop();
  }
  return flock.Build();
}

// Birds glide across the top of the last view, and are out of it when the intro ends. Lengths are shares of `reach`,
// the distance from that view to the hole, so that they look the same over any hole.
void AddFlock(Object& intro, const Object& view, float reach) {
  Object& flock = intro.AddChild("Flock").SetPosition(view.ToWorld(Vec3(0.5f, 0.2f, 0.8f) * reach));
  flock.SetEuler({0, view.Euler().y - 90, 0}).SetLocalScale(0.025f * reach);
  flock.Add<MeshRenderer>(FlockModel(), Material{}, Shadow::kNone);
  flock.Add<Movement>().movementVector = flock.Forward() * (0.9f * reach / kSeconds);
}

// Sweeps in from high at the side and comes to rest at the hole's own camera.
void AddFlyOver(PregameShowoff& intro, Object& hole, Animator& myBall, Animator& enemyBall) {
  const Object& view = *hole.FindChild("Hole Camera");
  const Vec3 forward = view.Forward();
  const Vec3 focus =
      view.Position() + forward * (view.Position().y - hole.Child(0).Position().y) / std::max(-forward.y, 0.2f);
  AddFlock(intro.Owner(), view, glm::distance(view.Position(), focus));

  Object& pivot = intro.Owner().AddChild("Fly-over").SetPosition(focus);
  Object& camera = pivot.AddChild("Camera").SetPosition(view.Position()).SetRotation(view.Rotation());
  camera.Add<VirtualCamera>().priority = 1;

  // The intro's light turns with the view, so that the hole shows the same lit side all through the sweep and is lit
  // as by the course's sun when play begins.
  Object& light = *intro.lightShowOff;
  light.SetRotation(AngleAxis(kSweep, kUp) * intro.lightScene->Rotation());
  light.Add<MakeChild>().cam = camera;

  const ClipPtr sweep =
      MakeClip({.tracks = {{.channel = Channel::EulerY, .curve = EasedCurve({{0, kSweep}, {kSeconds, 0}})},
                           {.channel = Channel::Scale, .curve = EasedCurve({{0, 1.25f}, {kSeconds, 1}})}},
                .events = {{0.5f, "EnemyBallAnimation"}, {kSeconds, "Finished"}}});
  auto& animator = pivot.Add<Animator>(AnimatorController{.triggers = {{"Start", sweep, /*hold=*/true, /*cut=*/true}}});
  auto& hooks = pivot.Add<PregameShowoffCamera>();
  hooks.o = intro.Owner();
  hooks.myBall = myBall;
  hooks.enemyBall = enemyBall;
  animator.On("EnemyBallAnimation", hooks, [&hooks] { hooks.EnemyBallAnimation(); });
  animator.On("Finished", hooks, [&hooks] { hooks.Finished(); });
}

}  // namespace

PregameShowoff& MatchScene::AddIntro(int hole) {
  Object& root = NewObject("Intro");
  auto& intro = root.Add<PregameShowoff>();

  intro.lightScene = course.sun;
  intro.lightShowOff = root.AddChild("Light");
  intro.lightShowOff->SetActive(false);
  intro.lightShowOff->Add<Light>().color = course.sun->Get<Light>()->color;

  const Widget canvas = MakeCanvas(root.AddChild("Canvas"), 10);
  // Both contenders, the title and the VS between them are seen at once, in any window.
  canvas.Get<ui::Canvas>().shrinksInLandscape = true;
  canvas.Label(title, style::kHuge).Margin({60, 0}).At(Anchor::kTop, {0, -150});

  const Contender player = AddContender(canvas, -1, style::kInfo, {"Entry", Entry(-1, kSeconds - 0.35f)});
  intro.playerNameText = player.text.Label("", style::kTitle).FontSize(78);
  intro.playerLevelText = player.text.Label("", style::kCaption).FontSize(52);
  const Contender enemy = AddContender(canvas, 1, style::kAlert, {"EntryInverted", Entry(1, kSeconds - 0.85f)});
  intro.enemyNameText = enemy.text.Label("", style::kTitle).FontSize(78);

  const Curve pop = EasedCurve({{0.35f, 0}, {0.55f, 1.25f}, {0.7f, 1}, {kSeconds - 0.35f, 1}, {kSeconds - 0.1f, 0}});
  const Widget versus = canvas.Label("VS", style::kHuge).FontSize(190).Tint(style::color::kGold);
  versus.Add<ClipPlayer>(MakeClip({.tracks = {{.channel = Channel::Scale, .curve = pop}}}));

  AddFlyOver(intro, course.bahnen.Child(hole), player.animator, enemy.animator);
  return intro;
}

}  // namespace pg
