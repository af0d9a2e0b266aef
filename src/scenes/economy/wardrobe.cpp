// The menu ball, the camera's move towards it and the two wardrobes that dress it.

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "game/economy_ui/screen_menu_ball.h"
#include "game/economy_ui/screen_skins.h"
#include "game/play/ball_mounts.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/kit/back_button.h"
#include "scenes/menu/main_menu.h"
#include "scenes/play/ball.h"

namespace pg {
namespace {

// However a wardrobe is left, the choice is kept.
class SaveOnLeaving : public Component {
  // Looks up the wardrobe on its own object, so this component must sit beside a ScreenSkins. The
  // second hook covers the game being closed while the wardrobe is still open.
  void OnDisable() override { Get<ScreenSkins>()->SaveSelection(); }
  void OnQuit() override { Get<ScreenSkins>()->SaveSelection(); }
};

// The ball looks about and hops now and then; in the wardrobe it only turns to show itself.
AnimatorController BallMoves() {
  // The body jumps to 0.032 at 2.85 s, lands at 3.1 s and rebounds to 0.009 before it rests at 3.4
  // s. This overlaps the turn from 28 to -32 degrees in the next curve, which runs from 2.6 to 3.3
  // s, so the ball hops as it turns.
  const Curve hop{{{2.6f, 0, 0, 0.26f}, {2.85f, 0.032f}, {3.1f, 0, -0.26f, 0.12f}, {3.25f, 0.009f}, {3.4f, 0, -0.12f}}};
  // The first and last keys are equal, here and in `pose`, so the heading does not jump when the
  // clip loops.
  const Curve glance = EasedCurve({{0, -12}, {1, -12}, {1.5f, 28}, {2.6f, 28}, {3.3f, -32}, {4.6f, -32}, {5.4f, -12}});
  const Curve pose = EasedCurve({{0, -30}, {3, 30}, {6, -30}});
  const auto moves = [](Curve height, Curve heading) {
    return MakeClip(
        {.tracks = {{"Body", Channel::PositionY, height}, {"Body", Channel::EulerY, heading}}, .loop = true});
  };
  // The blocked pose keeps a height track with a single key at zero, which holds the body on the
  // ground while it turns.
  return {.idle = moves(hop, glance), .bools = {{"Blocked", moves(EasedCurve({{0, 0}}), pose)}}, .blendSeconds = 0.4f};
}

void BuildMenuBall(Object& root) {
  // The clips address this child by name, so renaming it means changing the tracks in BallMoves as
  // well.
  Object& body = root.AddChild("Body");
  PlayerHat& hat = AddHatMount(body, body);
  hat.showOff = true;
  auto& mounts = root.Add<ScreenMenuBallSpawn>();
  mounts.skinSpawn = AddSkinMount(body, body).skinParent;
  mounts.hatSpawn = hat.hatParent;
  // The component is searched for among the parents, so the ball has to be built beneath the
  // object that carries ScreenMenuBall, which is the menu's ball place.
  mounts.smb = root.GetInParents<ScreenMenuBall>();
  root.Add<Animator>(BallMoves());
}

// Brings the ball close, into the part of the screen above the wardrobe's panel.
Animator& AnimateCamera(const MainMenu& menu) {
  constexpr float kDistanceInRadii = 14;
  constexpr float kHeightOnScreen = 0.2f;  // 0 is the middle, 1 the top.
  const Camera& camera = *menu.cameraRig.GetInChildren<Camera>();
  const Object& eye = camera.Owner();
  // A step of 1 forward goes with a step up of 0.2 times the tangent of half the field of view.
  // With a field of view of 60 degrees that is about 0.115; at a depth of 10 the ball is then 1.15
  // above the view's axis, where half the screen's height is 5.77, hence at 0.2 of it.
  const Vec3 toBall = eye.Forward() + eye.Up() * (kHeightOnScreen * std::tan(glm::radians(camera.fieldOfView / 2)));
  const float distance = kDistanceInRadii * kBallRadius * menu.ballPlace.Scale().x;
  // This is the way the eye has to travel from where it stands now, not a place in the world. That
  // is why the pose for leaving is simply zero. It is computed once, so the camera and the ball
  // place must have their final positions before this runs.
  const Vec3 closeUp = menu.ballPlace.Position() - toBall * distance - eye.Position();

  // Each clip is one pose; the blend is the move.
  const auto standAt = [](Vec3 place) {
    return MakeClip({.tracks = {{"", Channel::PositionX, EasedCurve({{0, place.x}})},
                                {"", Channel::PositionY, EasedCurve({{0, place.y}})},
                                {"", Channel::PositionZ, EasedCurve({{0, place.z}})}}});
  };
  return menu.cameraRig.Add<Animator>(AnimatorController{
      .triggers = {{"EnterSkin", standAt(closeUp), true}, {"ExitSkin", standAt(Vec3(0)), true}}, .blendSeconds = 0.5f});
}

// Serves both wardrobes, which share one ball and one camera animator; they differ in the
// component that the caller puts on the screen.
void BuildWardrobeScreen(ScreenSkins& wardrobe, ScreenMenuBall& ball, Animator& camera) {
  const Widget screen(wardrobe.Owner());
  screen.Add<SaveOnLeaving>();
  const Widget panel = screen.Column(8).Named("Panel").Height(740).At(Anchor::kBottom).Padding({20, 24, 20, 0});
  panel.Background({style::kBackdrop.top, style::color::kPanel, 0}).Get<ui::Panel>().reachesWindowSides = true;
  const Widget tabs = panel.Tabs().Margin({16, 0});
  tabs.Tab("Balls", "sports_golf").OnTap(wardrobe, &ScreenSkins::OpenSkinSelection);
  tabs.Tab("Hats", "school").OnTap(wardrobe, &ScreenSkins::OpenHatSelection);

  wardrobe.spawnParent = panel.ScrollGrid(4).Content();
  wardrobe.skinContainer = WardrobeButton(skinRank::common);
  wardrobe.skinContainerRare = WardrobeButton(skinRank::Epic);
  wardrobe.skinContainerVIP = WardrobeButton(skinRank::VIP);
  wardrobe.skinContainerLegend = WardrobeButton(skinRank::Legend);
  wardrobe.smb = ball;
  wardrobe.cam = camera;
}

Widget InCorner(const Widget& button) { return button.At(Anchor::kTopLeft, {32, -style::kTopBarHeight - 14}); }

}  // namespace

void BuildWardrobe(MainMenu& menu) {
  auto& ball = menu.ballPlace.Add<ScreenMenuBall>();
  ball.ball = {"Menu Ball", BuildMenuBall};
  // The ball and the camera animator come before the screens, because each wardrobe is given
  // references to both.
  Animator& camera = AnimateCamera(menu);

  const Widget own = menu.AddBareScreen("Wardrobe Screen", MenuTab::kSkins);
  menu.registry.skinsScreen = own.Add<ScreenSkins>();
  BuildWardrobeScreen(*menu.registry.skinsScreen, ball, camera);

  const Widget all = menu.AddBareScreen("Catalogue Wardrobe Screen");
  BuildWardrobeScreen(all.Add<ScreenSkinsAll>(), ball, camera);
  InCorner(AddBackButton(all)).OnTap(GoBack);

  const Widget door = InCorner(own.TileButton("All items", "admin_panel_settings", style::kSpecial)).OnTap(GoTo(all));
  // The flag is read inside the callback and not at build time, so the door can follow a change of
  // it while the menu exists.
  own.Add<LookSync>([door] { door.Hidden(!BigManager::singleton->admin); });
}

}  // namespace pg
