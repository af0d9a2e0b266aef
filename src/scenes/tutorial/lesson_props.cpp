/*
 * Puts the lessons' objects on the hole: arrows to aim at, an area for the ball, a zone for the
 * club, the aim detector and the coach's ball. The targets are trigger volumes with a component
 * that reacts, while the detector and the club's head are probes, which carry the body that
 * triggers need to notice each other. BuildLessonProps finds the places by the names of the hole's
 * children and leaves the results in the driver; LessonClub separately turns the club's head into
 * a probe.
 */
#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/control_cam.h"
#include "game/play/layers.h"
#include "game/play/tutorial/lesson_targets.h"
#include "game/play/view_components.h"
#include "game/shell/ui_worldcanvas_on_top.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/play/ball.h"
#include "scenes/tutorial/hints.h"
#include "scenes/tutorial/lesson_parts.h"

namespace pg {
namespace {

constexpr Color kWhite = style::color::kWhite;
// The ball's and the club's targets get this as their passive material and kReached as the active
// one. Their meshes are white, so the material alone gives the colour.
constexpr Material kWaiting{Shading::kUnlit, style::color::kGold};
constexpr Material kReached{Shading::kUnlit, Rgb(0x7df9ff)};
constexpr Vec2 kTargetArea{1.3f, 3};

Object& AddProp(Object& parent, std::string name) {
  Object& prop = parent.AddChild(std::move(name));
  prop.layer = kObstacleLayer;  // Never made see-through.
  return prop;
}

BoxCollider& AddTrigger(Object& object, Vec3 size, Vec3 center = {}) {
  auto& box = object.Add<BoxCollider>(size);
  box.isTrigger = true;
  box.center = center;
  return box;
}

// Triggers notice each other only if one of them has a body.
void AddProbe(Object& object, Vec3 size, Vec3 center = {}) {
  AddTrigger(object, size, center);
  object.Add<RigidBody>().isKinematic = true;
}

// A big arrow that bobs and turns over a ring. `radius` is how closely the aim must rest on it.
Object& AddArrow(Object& place, tutorialLesson lesson, float size, float radius) {
  Object& arrow = AddProp(place, "Arrow");
  arrow.SetActive(false);
  arrow.Add<SphereCollider>(radius).isTrigger = true;
  auto& target = arrow.Add<TutorialArrow>();
  target.lesson = lesson;

  // The size sits on a child, so the collider keeps its radius: the cup's arrow is drawn at 0.65
  // but still takes an aim within 0.125. "Model" is a further child because the leaving clip
  // animates its scale from 1, which would overwrite the size. The bob moves just the head, so the
  // ring stays on the ground.
  Object& model = arrow.AddChild("Size").SetLocalScale(size).AddChild("Model");
  const MeshPtr ring = MeshBuilder().Sides(24).Torus(0.17f, 0.014f, kWhite, {.at = {0, 0.02f, 0}}).Build();
  model.Add<MeshRenderer>(ring, kWaiting, Shadow::kNone);
  Object& head = model.AddChild("Head");
  // Built up from the tip at the origin: the cone widens up to 0.2 and the shaft goes on to 0.4,
  // so the height set by the bob is that of the tip.
  const MeshPtr pointer = MeshBuilder()
                              .Sides(8)
                              .Glow(0.55f)
                              .Lathe({{0, 0}, {0.16f, 0.2f}, {0, 0.2f}}, style::color::kMain)
                              .Cylinder(0.07f, 0.2f, style::color::kGold, {.at = {0, 0.2f, 0}})
                              .Build();
  head.Add<MeshRenderer>(pointer, Material{}, Shadow::kNone);
  head.Add<Rotate>();

  const Clip bob{.tracks = {Moves(arrow, head, Channel::PositionY, EasedCurve({{0, 0.08f}, {0.5f, 0.2f}, {1, 0.08f}}))},
                 .loop = true};
  // Swells, shrinks to nothing by 0.35 seconds and then reports the end. Holding the last pose
  // keeps the arrow from springing back to full size afterwards.
  const Clip leave{.tracks = {Moves(arrow, model, Channel::Scale, EasedCurve({{0, 1}, {0.12f, 1.25f}, {0.35f, 0}}))},
                   .events = {{0.35f, "End"}}};
  arrow.Add<Animator>(AnimatorController{.idle = MakeClip(bob), .triggers = {{"Exit", MakeClip(leave), /*hold=*/true}}})
      .On("End", target, [&target] { target.End(); });
  return arrow;
}

Object& AddDetector(Object& firstTarget) {
  constexpr float kReach = 8;
  Object& detector = AddProp(NewObject("Aim Detector"), "Line of Sight");
  detector.SetActive(false);
  // Reaches forward from the object: 8 long and centred 4 ahead, the box covers 0 to 8 along Z. It
  // is very thin, so the arrow's radius decides how exact the aim must be, and 1 high, so it also
  // meets arrows somewhat above or below.
  AddProbe(detector, {0.01f, 1, kReach}, {0, 0, kReach / 2});
  auto& sight = detector.Add<TutorialLineOfSight>();
  sight.instaBlock = sight.triggerPopup = true;
  sight.distanceToTarget = 0.17f;
  sight.target = firstTarget;
  return detector;
}

// A tinted carpet with a glowing rim and a post at each corner.
Object& AddTargetArea(Object& place) {
  const Vec2 half = kTargetArea / 2.f;
  const std::vector<Vec3> corners{
      {-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
  MeshBuilder rim;
  for (size_t i = 0; i < corners.size(); ++i) {
    // The remainder closes the rim: after the last corner, 3, comes 0.
    rim.Sides(6).Rod(corners[i], corners[(i + 1) % corners.size()], 0.02f, kWhite);
    rim.Cylinder(0.014f, 0.2f, kWhite, {.at = corners[i]}).Sphere(0.04f, kWhite, {.at = corners[i] + kUp * 0.2f});
  }
  Object& area = AddProp(place, "Target Area");
  const auto& look = area.Add<MeshRenderer>(rim.Build(), kWaiting, Shadow::kNone);
  AddTrigger(area, {kTargetArea.x, 0.4f, kTargetArea.y});
  auto& target = area.Add<TutorialBallTarget>();
  target.passiveMaterial = kWaiting;
  target.activeMaterial = kReached;

  const MeshPtr cloth = MeshBuilder().Quad(corners[0], corners[1], corners[2], corners[3], kWhite).Build();
  // A hair above the ground, as two surfaces in one plane would flicker.
  auto& carpet =
      area.AddChild("Carpet").SetLocalPosition(kUp * 0.004f).Add<MeshRenderer>(cloth, kWaiting, Shadow::kNone);
  // Copies the rim's colour, so a change of the rim's material tints the carpet as well.
  area.Add<LookSync>([&carpet, &look] { carpet.material.color = WithAlpha(look.material.color, 0.55f); });
  return area;
}

// In the space of the club, whose +Z leads away from the ball. It takes any draw from about a third upwards.
Object& AddClubTarget() {
  constexpr float kNear = 0.075f, kFar = 0.22f;
  // Heights count from the ball's middle, so minus its radius is the ground, and 0.006 lifts the
  // frame just clear of it.
  constexpr float kFloor = 0.006f - kBallRadius;
  Object& zone = AddProp(NewObject("Club Target"), "Zone");
  const std::vector<Vec3> corners{
      {-0.085f, kFloor, kNear}, {-0.085f, kFloor, kFar}, {0.085f, kFloor, kFar}, {0.085f, kFloor, kNear}};
  MeshBuilder frame;
  for (size_t i = 0; i < corners.size(); ++i) frame.Rod(corners[i], corners[(i + 1) % corners.size()], 0.005f, kWhite);
  zone.Add<MeshRenderer>(frame.Build(), kWaiting, Shadow::kNone);
  // Covers 0.075 to 0.22 along Z, as the frame does: 0.145 long, centred at 0.1475.
  AddTrigger(zone, {0.2f, 0.2f, kFar - kNear}, {0, 0, (kNear + kFar) / 2});

  auto& target = zone.Add<TutorialClubTarget>();
  target.passiveMaterial = kWaiting;
  target.activeMaterial = kReached;
  target.holdTime = 0.5f;
  const Widget bar =
      NewCanvas("Hold Bar", 15).Bar(style::kGo).Size(340, 56).At(Anchor::kBottom, {0, 170}).Untouchable();
  const Widget mark = bar.Panel(style::Rounded(style::kGo)).Size(120).Hidden();
  mark.Icon("check", 90).Tint(kWhite);
  target.holdImage = bar;
  // Runs on the canvas, so it does not depend on the bar it hides. Once finished, just the bar's
  // own panel turns clear, because hiding the bar would take the tick inside it along.
  bar.Owner().Parent()->Add<LookSync>(
      [bar, &target] { bar.Hidden(!target.IsLive()).Get<ui::Panel>().color.a = target.finished ? 0 : 1; });
  return zone;
}

Object& AddPreciseHint() {
  Object& hint = NewObject("Precise Aim Hint");
  const Widget canvas = MakeWorldCanvas(hint.AddChild("Canvas"), {1080, 400}, 0.6f).Untouchable();
  canvas.Add<UiWorldcanvasOnTop>();
  // One drag serves both sides: BuildLessonInterface has the whole hint mirrored when the cup lies
  // to the left.
  canvas.Add<Animator>(AnimatorController{.bools = {{"Right", AddDragHint(canvas, 280)}}});
  hint.Add<LookSync>([&hint, canvas] {
    hint.SetRotation(Camera::Main()->Owner().Rotation());
    canvas.Hidden(!PlayerCamera()->active);
  });
  return hint;
}

// One stroke that slows to a halt.
ClipPtr Roll(Vec3 from, Vec3 to, float seconds) {
  Clip clip{.events = {{0, "Stroke"}}};
  constexpr std::array kChannels{Channel::PositionX, Channel::PositionY, Channel::PositionZ};
  for (int axis = 0; axis < 3; ++axis) {
    Curve way = EasedCurve({{0, from[axis]}, {seconds, to[axis]}});
    // Starts at twice the average speed and eases out to a stop, as a ball slowed evenly would:
    // 2.6 units in 2.6 seconds begin at 2 units a second. The height keeps the plain easing, since
    // the stroke gives no push upwards.
    if (axis != 1) way.keys.front().outTangent = 2 * (to[axis] - from[axis]) / seconds;
    clip.tracks.push_back({.channel = kChannels[axis], .curve = way});
  }
  return MakeClip(std::move(clip));
}

// The coach kindly takes three strokes.
Animator& AddCoach(Object& hole) {
  const auto ballAt = [&](std::string_view mark) { return hole.FindChild(mark)->LocalPosition() + kUp * kBallRadius; };
  const Vec3 tee = ballAt("Coach Tee"), first = ballAt("Coach First"), second = ballAt("Coach Second");
  Object& coach = hole.AddChild("Coach").SetLocalPosition(tee);
  BuildGhostBall(coach.AddChild("Ball"));

  // A roll starts where the one before ended and holds its last place, so the triggers have to be
  // fired in order or the ball jumps. The last one ends 0.05 below the ball's height at the cup's
  // mark, which lets it sink in.
  auto& animator = coach.Add<Animator>(
      AnimatorController{.triggers = {{"Hit1", Roll(tee, first, 2.6f), /*hold=*/true},
                                      {"Hit2", Roll(first, second, 2.2f), true},
                                      {"Hit3", Roll(second, ballAt("Cup") - kUp * 0.05f, 1.8f), true}}});
  animator.On("Stroke", coach, [] { Service<Audio>().Play("Putt", 0.5f); });
  return animator;
}

}  // namespace

void BuildLessonProps(TutorialManager1& driver, Object& hole) {
  Object& cup = *hole.FindChild("Cup");
  driver.aimLessonTarget = AddArrow(*hole.FindChild("First Arrow"), tutorialLesson::aim, 1, 0.1f);
  driver.aimRoughTarget = AddArrow(*hole.FindChild("Second Arrow"), tutorialLesson::aimRough, 1.3f, 0.1f);
  driver.aimPreciseTarget = AddArrow(cup, tutorialLesson::aimPrecise, 0.65f, kCupAimTolerance);
  driver.camAimDirection = AddDetector(*driver.aimLessonTarget);
  driver.aimPreciseLesson = AddPreciseHint();
  driver.ballTargetArea = AddTargetArea(*hole.FindChild("Target Area"));
  driver.clubTargetGhost = AddClubTarget();
  driver.enemyBall = AddCoach(hole);
  driver.endZone = cup.FindChild("Cup Trigger");
  driver.endZone->Add<TutorialTriggerFinished>();
}

// The usual builder must run first, as it makes the child that is taken for the head. The head
// gets the body because the zone from AddClubTarget has just a trigger, and two bare triggers
// would not notice each other.
Template LessonClub(Template club) {
  return {club.name, [build = club.build](Object& root) {
            build(root);
            Object& head = root.Child(0);
            head.layer = kObstacleLayer;
            AddProbe(head, {0.2f, 0.06f, 0.02f});
            head.Add<TutorialClub>();
          }};
}

}  // namespace pg
