// The menu's island without the menu, for filming: it turns once on request, and the camera can be flown by hand.

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/configurable_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "game/menus/developer_tools.h"
#include "game/play/fly_camera_manager.h"
#include "scenes/kit/back_button.h"
#include "scenes/kit/kit.h"
#include "scenes/menu/main_menu.h"
#include "scenes/play/ball.h"
#include "scenes/settings/settings.h"

namespace pg {
namespace {

constexpr float kToyScale = 4;  // Of a course ball's size.
constexpr Vec3 kSpringTop{0, 0.221f, 0};

// Clears the picture while its screen is up, and leaves everything as it was.
class FilmSet : public Component {
 public:
  Ref<Object> camera, topBar, controls, toy;

  // Stores the camera's pose before the manager takes over, as landing restores it. Hiding the
  // controls also keeps Fly from being tapped during a flight, which would overwrite the stored
  // pose and add a second manager.
  void TakeOff() {
    position = camera->LocalPosition();
    rotation = camera->LocalRotation();
    flight = camera->Add<FlyCameraManager>();
    // The flight takes over the camera's present pitch with its sign turned: a camera at 20
    // degrees about x starts with a rotationY of -20.
    flight->rotationY = -camera->LocalEuler().x;
    controls->SetActive(false);
  }

 private:
  // Uses topBar and toy unchecked, so both must be set before the screen is first enabled. The top
  // bar is not restored in OnDisable but by the back button's handler in AddRecordingScreen.
  void OnEnable() override {
    topBar->SetActive(false);
    toy->SetActive(true);
  }
  void OnDisable() override { toy->SetActive(false); }

  void OnUpdate() override {
    // Outside a flight there is nothing to land. Back is the Escape key that the hint on the
    // controls mentions.
    if (!flight || !Service<Input>().KeyHeld(Key::Back)) return;
    // Disabled first, the manager cannot move the camera again after the pose is restored, even if
    // its removal takes effect later.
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
  // A full turn in 10 seconds. It ends at 360 degrees, the same heading as 0, so the island comes
  // to rest where it began.
  const Curve turn = EasedCurve({{0, 0}, {10, 360}});
  return {.triggers = {{.name = "Play", .clip = MakeClip({.tracks = {{"", Channel::EulerY, turn}}}), .cut = true}}};
}

// A ball that bobs on a spring above a post on the island; each take lets it go from the top of the spring.
Object& AddSpringBall(Object& island) {
  constexpr Color kSteel = Rgb(0xaab0bd);
  MeshBuilder post;
  post.Sides(12).Cylinder(0.05f, 0.012f, style::color::kInk).Rod({0, 0, 0}, {0, 0.12f, 0}, 0.008f, kSteel);
  // Four rings 0.014 apart make up the coils, at heights 0.125, 0.139, 0.153 and 0.167.
  for (int turn = 0; turn < 4; ++turn) post.Torus(0.024f, 0.004f, kSteel, {.at = {0, 0.125f + 0.014f * turn, 0}});
  Object& stand = island.AddChild("Spring Post").SetLocalPosition({-0.62f, 0, -0.6f}).SetLocalScale(kToyScale);
  stand.Add<MeshRenderer>(post.Build());
  // The stand is switched off before the bodies and the joint are added, so the ball does not
  // start to swing until FilmSet shows the toy.
  stand.SetActive(false);

  Object& top = stand.AddChild("Spring Top").SetLocalPosition(kSpringTop);
  // A kinematic body is not moved by forces, which gives the joint a fixed point to hold the ball
  // to. Ball and top start at the same position.
  top.Add<RigidBody>().isKinematic = true;
  Object& ball = stand.AddChild("Spring Ball").SetLocalPosition(kSpringTop);
  ball.Add<MeshRenderer>(MeshBuilder().Sides(20).Smooth().Sphere(kBallRadius, style::color::kWhite).Build());
  ball.Add<SphereCollider>(kBallRadius);
  ball.Add<RigidBody>();
  ball.Add<ConfigurableJoint>().connectedBody = top.Get<RigidBody>();
  // Returns the ball because a reset concerns the ball; the caller reaches the stand as its
  // parent.
  return ball;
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
  const Ref<Object> toy = AddSpringBall(menu.background);
  set.toy = toy->Parent();

  controls.Pill("Fly with the mouse, WASD, Q and E. Escape lands.");
  const Widget buttons = controls.Row(16);
  // Leaving takes three handlers: the island's turn is reset, the top bar comes back, and the menu
  // goes back a screen.
  const Widget back = AddBackButton(buttons).OnTap(aid, &MarketingResetAnimations::ResetAnim);
  back.OnTap([topBar = menu.topBar] { topBar.Hidden(false); }).OnTap(GoBack);
  buttons.Button("Play").OnTap(aid, &MarketingResetAnimations::StartAnimation);
  // The second handler also puts the ball back for the next take. It holds Refs and checks them,
  // as either object may be gone by the time of the tap.
  buttons.Button("Reset", style::kAlert).OnTap(aid, &MarketingResetAnimations::ResetAnim).OnTap([aid = Ref(aid), toy] {
    if (aid && toy) aid->LateReset(*toy);
  });
  buttons.Button("Fly", style::kInfo).OnTap(set, &FilmSet::TakeOff);
  return screen;
}

}  // namespace pg
