// The menu's island without the menu, for filming: it turns once on request, and the camera can be flown by hand.

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "game/menus/developer_tools.h"
#include "game/play/fly_camera_manager.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"
#include "scenes/settings/settings.h"

namespace pg {
namespace {

// Clears the picture while its screen is up, and leaves everything as it was.
class FilmSet : public Component {
 public:
  Ref<Object> camera, topBar, controls;

  void TakeOff() {
    position = camera->LocalPosition();
    rotation = camera->LocalRotation();
    flight = camera->Add<FlyCameraManager>();
    flight->rotationY = -camera->LocalEuler().x;
    controls->SetActive(false);
  }

 private:
  void OnEnable() override { topBar->SetActive(false); }

  void OnUpdate() override {
    if (!flight || !Service<Input>().KeyHeld(Key::Back)) return;
    flight->SetEnabled(false);
    flight->Remove();
    camera->SetLocalPosition(position).SetLocalRotation(rotation);
    controls->SetActive(true);
  }

  Ref<FlyCameraManager> flight;
  Vec3 position{0};
  Quat rotation = kNoRotation;
};

AnimatorController OneTurn() {
  const Curve turn = EasedCurve({{0, 0}, {10, 360}});
  return {.triggers = {{.name = "Play", .clip = MakeClip({.tracks = {{"", Channel::EulerY, turn}}}), .cut = true}}};
}

}  // namespace

Widget AddRecordingScreen(const MainMenu& menu) {
  const Widget screen = menu.AddBareScreen("Recording Screen");
  auto& aid = screen.Add<MarketingResetAnimations>();
  aid.resetAnimators = {menu.background.Add<Animator>(OneTurn())};

  const Widget controls = screen.Column().At(Anchor::kBottom).Padding(style::kEdge);
  auto& set = screen.Add<FilmSet>();
  set.camera = menu.cameraRig.GetInChildren<Camera>()->Owner();
  set.topBar = menu.topBar;
  set.controls = controls;

  controls.Pill("Fly with the mouse, WASD, Q and E. Escape lands.");
  const Widget buttons = controls.Row(16);
  const Widget back = AddBackButton(buttons).OnTap(aid, &MarketingResetAnimations::ResetAnim);
  back.OnTap([topBar = menu.topBar] { topBar.Hidden(false); }).OnTap(GoBack);
  buttons.Button("Play").OnTap(aid, &MarketingResetAnimations::StartAnimation);
  buttons.Button("Reset", style::kAlert).OnTap(aid, &MarketingResetAnimations::ResetAnim);
  buttons.Button("Fly", style::kInfo).OnTap(set, &FilmSet::TakeOff);
  return screen;
}

}  // namespace pg
