/*
 * Renders small scenes into an offscreen window and judges them by the colour of single pixels.
 * The fixture sets up a floor, a sun and a camera looking straight down; tests add meshes and ask
 * for the colour at a point of the world. That point is projected through the camera to find its
 * pixel. Asking draws a fresh frame first, so a change to the scene or the quality level shows in
 * the next question.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/render/effects.h"
#include "engine/render/image.h"
#include "engine/render/interface_pass.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace pg {
namespace {

constexpr glm::ivec2 kSize{120, 120};
constexpr Color kGrey = Rgb(0xb0b0b0), kRed = Rgb(0xff0000);

// A grey floor seen from straight above, with the sun coming from -X at 45 degrees.
class Rendering : public testing::Test {
 protected:
  Rendering() {
    // The box is 0.1 high and centred at -0.05, so the floor's upper face lies at y = 0, where the
    // tests look for shadows.
    NewObject("Floor").Add<MeshRenderer>(MeshBuilder().Box({40, 0.1f, 40}, kGrey, {.at = {0, -0.05f, 0}}).Build());
    NewObject("Sun").SetEuler({45, 90, 0}).Add<Light>();
  }

  // Its shadow falls at `at` + (1, -1, 0).
  static MeshRenderer& AddRedBox(Vec3 at, Shadow shadow = Shadow::kAuto) {
    const MeshPtr box = MeshBuilder().Box(Vec3(0.5f), kRed).Build();
    return NewObject("Box").SetPosition(at).Add<MeshRenderer>(box, Material{}, shadow);
  }

  glm::ivec4 SeenAt(Vec3 point) {
    renderer.Draw(world, kSize);
    const glm::ivec2 pixel = camera.ToScreen(point, kSize).value();
    // Screen points count y from the bottom and bitmap rows from the top, so the row is flipped: y
    // = 0 becomes row 119.
    return renderer.Screenshot().At(pixel.x, kSize.y - 1 - pixel.y);
  }

  // Compares with the floor at the same x but z = 2, away from the casters' shadows along z = 0. A
  // difference of more than 20 counts as shade.
  bool InShade(Vec3 point) { return SeenAt(point).g < SeenAt({point.x, 0, 2}).g - 20; }
  bool IsRed(Vec3 point) { return SeenAt(point).r > 150 && SeenAt(point).g < 30; }

  World world;
  Graphics& graphics = world.AddService<Graphics>();
  Camera& camera = NewObject("Camera").SetPosition({0, 5, 0}).SetEuler({90, 0, 0}).Add<Camera>();
  Window window{{.offscreen = true}};
  Renderer renderer{window};
};

TEST_F(Rendering, AShadowFollowsItsCasterAndGoesWithIt) {
  for (const int level : {0, 1}) {
    graphics.qualityLevel = level;
    MeshRenderer& box = AddRedBox({0, 1, 0});
    EXPECT_TRUE(InShade({1, 0, 0}));
    EXPECT_FALSE(InShade({-1, 0, 0}));

    // The shadow lies one unit further along X than the box, so moving from 0 to -2 shifts it from
    // 1 to -1. A shadow kept from the earlier frame would still darken the old place.
    box.Owner().SetPosition({-2, 1, 0});
    EXPECT_FALSE(InShade({1, 0, 0}));
    EXPECT_TRUE(InShade({-1, 0, 0}));

    box.SetEnabled(false);
    EXPECT_FALSE(InShade({-1, 0, 0}));
  }
}

TEST_F(Rendering, ShadowsKeepUpWithATravellingCamera) {
  AddRedBox({17, 1, 0});
  // Draws once at the old place, so anything the renderer keeps about shadows is set up around x =
  // 0 before the camera leaves.
  renderer.Draw(world, kSize);
  camera.Owner().SetPosition({17, 5, 0});
  EXPECT_TRUE(InShade({18, 0, 0}));
}

TEST_F(Rendering, ASeeThroughMeshKeepsItsShadow) {
  MeshRenderer& box = AddRedBox({0, 1, 0});
  EXPECT_TRUE(IsRed({0, 1, 0}));
  box.material = {Shading::kSeeThrough, Color(1, 1, 1, 0.15f)};
  // The floor shining through raises green, which the solid red box keeps below 30.
  EXPECT_GT(SeenAt({0, 1, 0}).g, 120);
  EXPECT_TRUE(InShade({1, 0, 0}));
}

TEST_F(Rendering, OutlinesNeedTheHigherQualityLevel) {
  MeshRenderer& box = AddRedBox({0, 1, 0}, Shadow::kNone);
  box.Owner().SetLocalScale(3);
  Outline& outline = box.Owner().Add<Outline>();
  outline.targets = {box};
  outline.color = Rgb(0x0000ff);
  outline.width = 60;
  const auto showsBlue = [&](int level) {
    graphics.qualityLevel = level;
    // Tilts the box so that corners and slanted edges face the camera.
    box.Owner().SetEuler({45, 0, 45});
    renderer.Draw(world, kSize);
    // Counts pixels of pure blue; neither the red box nor the grey floor can supply them.
    return std::ranges::count(renderer.Screenshot().pixels, Bitmap::Pixel(0, 0, 255, 255)) > 0;
  };
  EXPECT_TRUE(showsBlue(1));
  EXPECT_FALSE(showsBlue(0));
}

TEST_F(Rendering, AFarMeshGivesWayToItsDistantStandIn) {
  MeshRenderer& box = AddRedBox({0, 1, 0}, Shadow::kNone);  // 4 from the camera.
  box.distant = MeshBuilder().Box(Vec3(0.5f), Rgb(0x0000ff)).Build();
  const auto showsStandIn = [&](float from, float scale) {
    box.distantFrom = from;
    box.Owner().SetLocalScale(scale);
    return SeenAt({0, 1, 0}).b > 150;
  };
  EXPECT_FALSE(showsStandIn(5, 1));
  EXPECT_TRUE(showsStandIn(3, 1));
  // Doubling the scale stretches the distance from 3 to 6, and at 4 the box is still nearer than
  // that.
  EXPECT_FALSE(showsStandIn(3, 2));  // A larger object keeps its detail further off.
}

// The pieces share one buffer on the graphics side; each must still draw its own triangles, and only them.
TEST_F(Rendering, EachMemberOfAFamilyDrawsItsOwnPiece) {
  constexpr Color kGreen = Rgb(0x00ff00), kBlue = Rgb(0x0000ff);
  std::vector<MeshBuilder> builders(4);
  builders[0].Box(Vec3(0.5f), kRed, {.at = {0, 0, 2}});  // Gone before anything draws it.
  builders[1].Box(Vec3(0.5f), kRed, {.at = {-2, 0.5f, 0}});
  builders[2].Box(Vec3(0.5f), kGreen, {.at = {0, 0.5f, 0}});
  builders[3].Box(Vec3(0.5f), kBlue, {.at = {2, 0.5f, 0}}).Box(Vec3(0.5f), kBlue, {.at = {2, 0.5f, -1}});
  std::vector<MeshPtr> pieces = MeshBuilder::BuildFamily(builders);
  // Drops the red piece at z = 2 while the others live on. The check for bare floor at that place
  // fails if a remaining piece draws its triangles.
  pieces.erase(pieces.begin());
  // A copy keeps the family but is none of its members; it is drawn first, and by itself.
  NewObject("Copy").SetPosition({0, 0, 2}).Add<MeshRenderer>(std::make_shared<Mesh>(*pieces[2]), Material{},
                                                             Shadow::kNone);
  std::vector<MeshRenderer*> shown;
  for (const MeshPtr& piece : pieces) shown.push_back(&NewObject("Piece").Add<MeshRenderer>(piece));

  const auto colourAt = [&](Vec3 point) -> std::string_view {
    const glm::ivec4 seen = SeenAt(point);
    if (seen.r > 150 && seen.g < 60 && seen.b < 60) return "red";
    if (seen.g > 150 && seen.r < 60 && seen.b < 60) return "green";
    if (seen.b > 150 && seen.r < 60 && seen.g < 60) return "blue";
    return "floor";
  };
  // The copied blue piece is moved by 2 along Z, so its box from (2, 0.5, 0) appears here.
  EXPECT_EQ(colourAt({2, 0.5f, 2}), "blue");
  EXPECT_EQ(colourAt({0, 0, 2}), "floor");
  const std::vector<std::pair<Vec3, std::string_view>> places{
      {{-2, 0.5f, 0}, "red"}, {{0, 0.5f, 0}, "green"}, {{2, 0.5f, 0}, "blue"}, {{2, 0.5f, -1}, "blue"}};
  for (const auto& [place, colour] : places) EXPECT_EQ(colourAt(place), colour) << place.x << " " << place.z;

  // Hiding the green piece and making the red one see-through treats members of one family
  // differently; the blue one must be unaffected by both.
  shown[1]->SetEnabled(false);
  shown[0]->material = {Shading::kSeeThrough, Color(1, 1, 1, 0.15f)};
  EXPECT_EQ(colourAt({0, 0.5f, 0}), "floor");
  EXPECT_GT(SeenAt({-2, 0.5f, 0}).g, 120);
  EXPECT_EQ(colourAt({2, 0.5f, 0}), "blue");
}

TEST_F(Rendering, TheHigherQualityLevelSmoothsSlantedEdges) {
  Object& box = NewObject("Box").SetPosition({0, 1, 0});
  box.Add<MeshRenderer>(MeshBuilder().Box({2, 0.01f, 20}, kRed).Build(), Material{}, Shadow::kNone);
  // Along a straight edge, the width of what lies left of it changes evenly from row to row.
  const auto largestStep = [&](int level) {
    graphics.qualityLevel = level;
    const float red = SeenAt({0, 1, 0}).g, grey = SeenAt({-2.5f, 0, 0}).g;
    const Bitmap picture = renderer.Screenshot();
    std::vector<float> widths(kSize.y / 2);
    for (int y = 0; y < kSize.y / 2; ++y) {
      for (int x = 0; x < kSize.x / 2; ++x) widths[y] += (picture.At(x, y + kSize.y / 4).g - red) / (grey - red);
    }
    float largest = 0;
    for (size_t y = 1; y < widths.size(); ++y) largest = std::max(largest, std::abs(widths[y] - widths[y - 1]));
    return largest;
  };
  for (const float degrees : {6.f, -11.f}) {
    box.SetEuler({0, degrees, 0});
    // Without smoothing the edge stands still for some rows and then jumps by a whole pixel.
    // Smoothed, it moves by about tan(6°) = 0.11 or tan(11°) = 0.19 a row, so 0.45 leaves room for
    // rounding.
    EXPECT_GT(largestStep(0), 0.9f);
    EXPECT_LT(largestStep(1), 0.45f) << degrees;
  }
}

TEST_F(Rendering, PicturesBeyondAFramesLimitFollowInLaterFrames) {
  struct Gallery : InterfacePass {
    void Draw(World&, FrameContext& frame) override {
      // Asks for all four pictures in each draw; a picture beyond the limit yields no texture in
      // that frame.
      shown = std::ranges::count_if(images, [&](const ImagePtr& image) { return frame.TextureOf(image); });
    }
    std::vector<ImagePtr> images;
    long shown = 0;
  };
  auto pass = std::make_unique<Gallery>();
  // The reference stays valid after the pointer is moved, because the object itself does not move
  // and the renderer keeps it alive.
  Gallery& gallery = *pass;
  renderer.SetInterfacePass(std::move(pass));
  const MeshPtr box = MeshBuilder().Box(Vec3(1), kRed).Build();
  for (int i = 0; i < 4; ++i) gallery.images.push_back(Image::FromMesh(box, {.size = {16, 16}}));
  // The limit counts new pictures only: with 1 a frame, the second such frame shows the earlier
  // one and another. Without a limit the rest follow at once.
  for (const auto& [limit, shown] : {std::pair<std::optional<int>, int>{0, 0}, {1, 1}, {1, 2}, {std::nullopt, 4}}) {
    renderer.Draw(world, kSize, limit);
    EXPECT_EQ(gallery.shown, shown);
  }
}

TEST_F(Rendering, TheInterfaceLayerIsDrawnOnlyOnRequestAndWithinItsClip) {
  struct LeftHalf : InterfacePass {
    explicit LeftHalf(Object& root) : root(root) {}
    void Draw(World&, FrameContext& frame) override {
      frame.DrawTree(root, *frame.SceneView(), {{0, 0}, kSize}, {{0, 0}, {kSize.x / 2, kSize.y}});
    }
    Object& root;
  };
  Object& model = AddRedBox({0, -1, 0}).Owner();  // Under the floor, which must not hide it.
  // The ordinary scene pass must now leave the box out, so it can only appear through the pass
  // below.
  model.layer = kInterfaceLayer;
  renderer.SetInterfacePass(std::make_unique<LeftHalf>(model));
  EXPECT_TRUE(IsRed({-0.15f, -1, 0}));
  model.SetPosition({0, 1, 0});
  // The box reaches 0.25 to either side, so this point is on it but right of the clip. It now
  // stands above the floor, so a scene pass that drew it by mistake would show here.
  EXPECT_FALSE(IsRed({0.15f, 1, 0}));
}

TEST_F(Rendering, AnIconIsUprightAndFillsATransparentPicture) {
  // Large and far from the origin on purpose: the picture has to be framed by the mesh's own
  // bounds.
  const MeshPtr cone = MeshBuilder().Cone(50, 100, kRed, {.at = {300, 0, 0}}).Build();
  const Bitmap icon = renderer.PixelsOf(*Image::FromMesh(cone, {.size = {64, 64}, .viewAngles = Vec3(0)}));
  // Row 52 is near the bottom, where the base is wide, and row 12 near the top, where only the
  // middle is covered. An upside-down cone would fail the first two checks.
  EXPECT_GT(icon.At(12, 52).r, 150);
  EXPECT_EQ(icon.At(12, 12).a, 0);
  EXPECT_EQ(icon.At(32, 12).a, 255);
}

TEST_F(Rendering, TwoRenderersTakeTurns) {
  AddRedBox({0, 1, 0});
  {
    Window otherWindow({.offscreen = true});
    Renderer other(otherWindow);
    other.Draw(world, kSize);
    EXPECT_TRUE(IsRed({0, 1, 0}));
  }
  EXPECT_TRUE(IsRed({0, 1, 0}));
}

TEST(Bitmap, DecodesWhatItWroteAndRefusesTheRest) {
  Bitmap picture(3, 2, {1, 2, 3, 4});
  picture.At(2, 0) = {200, 100, 50, 255};
  const std::string png = picture.EncodePng();
  EXPECT_EQ(Bitmap::Decode(png).value().pixels, picture.pixels);

  // Encoding has no such limit, so this is a well-formed picture that only its width rules out.
  const std::string tooWide = Bitmap(Bitmap::kMaxDecodedSide + 1, 1).EncodePng();
  const std::string otherFormat = "P5 1 1 255 x";
  for (const std::string& bad : {std::string(), png.substr(0, png.size() / 2), tooWide, otherFormat}) {
    EXPECT_FALSE(Bitmap::Decode(bad));
  }
}

// 21 a second for 0.5 s gives 10.5, so 10 whole particles plus the burst of 5 make 15. Frames of
// 0.09 s overshoot the end at 0.54 s; counting that time in full would emit 11. With a lifetime of
// 2 s none has died after the first second, and all have by 2.5 s, when the effect can go.
TEST(Particles, AOneShotEmitsTheSameAtAnyFrameRateAndThenRemovesItself) {
  for (const float dt : {1 / 60.0f, 0.09f}) {
    World world;
    const Ref<ParticleSystem> effect = NewObject("Puff").Add<ParticleSystem>(ParticleSettings{
        .looping = false, .duration = 0.5f, .destroyWhenDone = true, .rate = 21, .burst = 5, .lifetime = {2}});
    for (float t = 0; t < 1; t += dt) world.Step(dt);
    EXPECT_EQ(effect->Particles().size(), 15u);
    for (float t = 0; t < 2; t += dt) world.Step(dt);
    EXPECT_FALSE(effect);
  }
}

}  // namespace
}  // namespace pg
