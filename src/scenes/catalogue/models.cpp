/*
 * Registers templates and icons for skins, hats and chests, and icons for money and signs.
 * Templates are built when first asked for, by closures that refer back to the entries of the
 * wearable and chest tables, so those tables must outlive the assets. Wearables are modelled
 * around a ball of radius 1 and shrunk to the real ball for the world, while their icons use the
 * model as it is. Skins that roll with the ball also get a plain coloured ball to show from afar.
 */
#include "scenes/catalogue/models.h"

#include <limits>
#include <optional>

#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "engine/render/mesh_renderer.h"
#include "game/play/ball_mounts.h"
#include "scenes/catalogue/palette.h"
#include "scenes/catalogue/treasure.h"
#include "scenes/catalogue/wearable.h"

namespace pg {
namespace {

constexpr float kBallRadius = 0.04f;

const Photo kWearablePhoto{.viewAngles = {16, 202, 0}};
const Photo kWheelPhoto{.viewAngles = {14, 238, 0}};
const Photo kChestPhoto{.viewAngles = {18, -24, 0}};
const Photo kTokenPhoto{.size = {128, 128}, .viewAngles = {10, -10, 0}};
const Photo kHeapPhoto{.viewAngles = {20, 0, 0}};

void AddIcon(Assets& assets, const std::string& key, std::function<Model()> makeModel, const Photo& photo) {
  assets.Add<const Image>("Icon_" + key, Image::FromModel(std::move(makeModel), photo));
}

// Wraps a single mesh with the default material as a model; the mesh is made only when the closure
// is called.
void AddIcon(Assets& assets, const std::string& key, MeshPtr (*makeMesh)(), const Photo& photo) {
  AddIcon(
      assets, key, [makeMesh] { return Model{{.mesh = makeMesh()}}; }, photo);
}

// Where a ray from outside a skin towards its centre first meets it, or nothing.
std::optional<Vertex> SkinAt(const Mesh& skin, Vec3 direction) {
  // `direction` must have length 1: the ray then starts two radii out, beyond the skin's surface,
  // and `distance` is a true length.
  const Vec3 from = direction * (2 * kBallRadius), ray = -direction;
  std::optional<Vertex> hit;
  float nearest = std::numeric_limits<float>::max();
  // The mesh is a plain list of triangles, three vertices each, without indices.
  for (size_t i = 0; i < skin.vertices.size(); i += 3) {
    const Vec3 a = skin.vertices[i].position, b = skin.vertices[i + 1].position, c = skin.vertices[i + 2].position;
    // 0.8 is the cosine of about 37 degrees. The test assumes a skin centred on the origin with
    // small triangles.
    if (glm::dot(glm::normalize(a + b + c), direction) < 0.8f) continue;  // Far round the ball: cannot be hit.
    const Vec3 edge1 = b - a, edge2 = c - a, across = glm::cross(ray, edge2);
    const float determinant = glm::dot(edge1, across);
    // The ray runs along the triangle's plane, and the divisions below would blow up. The limit is
    // so tiny because the edges themselves are small fractions of a 0.04 ball.
    if (std::abs(determinant) < 1e-12f) continue;
    const Vec3 offset = from - a, up = glm::cross(offset, edge1);
    const float u = glm::dot(offset, across) / determinant, v = glm::dot(ray, up) / determinant;
    const float distance = glm::dot(edge2, up) / determinant;
    // u and v place the hit within the triangle, and the last test keeps the nearest hit, so
    // raised detail hides what lies under it.
    if (u < 0 || v < 0 || u + v > 1 || distance <= 0 || distance >= nearest) continue;
    nearest = distance;
    // Takes the first corner's colour and glow as they are, without blending the three.
    hit = skin.vertices[i];
  }
  return hit;
}

// A skin's colours on a plain ball, for a ball too far off for its detail to show. Each face takes the mean of five
// looks at the skin, so that small spots neither vanish nor flicker.
MeshPtr DistantBall(const Mesh& skin) {
  // Both totals are gathered by colourAt as a side effect while the ball is being built, so they
  // may be read only after that.
  float glow = 0;
  int looks = 0;
  const auto colourAt = [&](const Face& face) {
    const Vec3 middle = glm::normalize(face.center);
    // Near the poles kUp is almost parallel to `middle` and their cross product shrinks towards
    // zero, so the x axis stands in for it.
    const Vec3 side = glm::normalize(glm::cross(middle, std::abs(middle.y) < 0.9f ? kUp : Vec3(1, 0, 0)));
    const Vec3 up = glm::cross(middle, side);
    constexpr float kSpread = 0.08f;  // Radians: about a third of a face.
    Color sum{0};
    int seen = 0;
    for (const Vec3 direction :
         {middle, middle + kSpread * side, middle - kSpread * side, middle + kSpread * up, middle - kSpread * up}) {
      const std::optional<Vertex> hit = SkinAt(skin, glm::normalize(direction));
      if (!hit) continue;
      sum += hit->color;
      glow += hit->glow;
      ++seen;
      ++looks;
    }
    // A face whose looks all miss the skin turns white, which also avoids dividing by zero.
    return seen ? sum / float(seen) : Color(1);
  };
  auto ball = std::make_shared<Mesh>(*MeshBuilder().Sides(16).Smooth().Sphere(kBallRadius, colourAt).Build());
  // Unlike the colour, glow is one mean over the whole ball: if half the looks hit a glow of 0.6
  // and half hit 0, every corner gets 0.3.
  for (Vertex& corner : ball->vertices) corner.glow = looks ? glow / looks : 0;
  return ball;
}

MeshPtr TrueSize(const Wearable& item) {
  return MeshBuilder().Add(*item.shape().Build(), {.scale = Vec3(kBallRadius)}).Build();
}

void AddWearable(Assets& assets, const Wearable& item, const char* label, const MeshPtr& plainBall = nullptr) {
  const Material material{.shading = item.shading};
  // Captures the item by reference but the material and the plain ball by value.
  const auto makeTemplate = [&item, material, plainBall] {
    const MeshPtr mesh = TrueSize(item);
    // Only a skin that rolls with the ball is round enough to stand in for with a plain one.
    const bool round = plainBall && item.motion == Wearable::Motion::kWithBall;
    const MeshPtr distant = round ? DistantBall(*mesh) : nullptr;
    // The meshes are built once, outside this inner closure, and shared by all objects made from
    // the template.
    return std::make_shared<Template>(item.key, [&item, material, plainBall, mesh, distant, round](Object& root) {
      auto& renderer = root.Add<MeshRenderer>(mesh, material, Shadow::kMoving);
      if (round) {
        renderer.silhouette = plainBall;
        renderer.distant = distant;
      }
      if (item.motion == Wearable::Motion::kHovers) root.Add<PlayerSkinHover>();
      if (item.motion == Wearable::Motion::kWheel) root.Add<PlayerSkinWheel>();
    });
  };
  assets.AddLazy<Template>(item.key, makeTemplate, label);
  // Builds the shape afresh at its modelled size, so the icon does not depend on the template
  // having been made.
  AddIcon(
      assets, item.key, [&item, material] { return Model{{.mesh = item.shape().Build(), .material = material}}; },
      item.motion == Wearable::Motion::kWheel ? kWheelPhoto : kWearablePhoto);
}

void AddChest(Assets& assets, const ChestLook& look) {
  const std::string address = std::string("Model_") + look.name;
  // Base and lid are separate children so that the lid can turn by itself; its mesh has the hinge
  // as its origin, which is why it is placed at kChestHinge.
  assets.AddLazy<Template>(address, [&look, address] {
    return std::make_shared<Template>(address, [base = ChestBaseMesh(look), lid = ChestLidMesh(look)](Object& root) {
      root.AddChild("Base").Add<MeshRenderer>(base, Material{}, Shadow::kMoving);
      root.AddChild("Lid").SetLocalPosition(kChestHinge).Add<MeshRenderer>(lid, Material{}, Shadow::kMoving);
    });
  });
  // A model has no child objects, so the hinge offset is repeated here as a matrix to show the lid
  // in its place.
  const auto closed = [&look] {
    return Model{{ChestBaseMesh(look)}, {ChestLidMesh(look), ComposeMatrix(kChestHinge, kNoRotation, Vec3(1))}};
  };
  AddIcon(assets, look.name, closed, kChestPhoto);
}

MeshPtr PlusSign() {
  return MeshBuilder()
      .Glow(0.3f)
      .BevelBox({1, 0.32f, 0.24f}, 0.06f, paints::kGreen)
      .BevelBox({0.32f, 1, 0.24f}, 0.06f, paints::kGreen)
      .Build();
}

MeshPtr NoneSign() {
  MeshBuilder sign;
  // The ring is turned upright to face the viewer. The bar's ends at 0.35, 0.35 lie about 0.495
  // from the centre, so they meet the ring's radius of 0.5.
  sign.Sides(28).Smooth().Glow(0.3f).Torus(0.5f, 0.09f, paints::kRed, {.turn = {90, 0, 0}});
  return sign.Rod({-0.35f, 0.35f, 0}, {0.35f, -0.35f, 0}, 0.085f, paints::kRed).Build();
}

}  // namespace

void RegisterCatalogueModels(Assets& assets) {
  const MeshPtr plainBall = MeshBuilder().Sides(24).Smooth().Sphere(kBallRadius * 1.01f, Color(1)).Build();
  for (const Wearable& skin : BallSkins()) AddWearable(assets, skin, "Skin", plainBall);
  for (const Wearable& hat : Hats()) AddWearable(assets, hat, "Hat");
  for (const ChestLook& chest : ChestLooks()) AddChest(assets, chest);
  AddIcon(assets, "Coin", CoinMesh, kTokenPhoto);
  AddIcon(assets, "Diamond", DiamondMesh, kTokenPhoto);
  AddIcon(assets, "Coins", CoinHeapMesh, kHeapPhoto);
  AddIcon(assets, "Diamonds", DiamondHeapMesh, kHeapPhoto);
  AddIcon(assets, "add", PlusSign, kTokenPhoto);
  AddIcon(assets, "empty", NoneSign, kTokenPhoto);
}

}  // namespace pg
