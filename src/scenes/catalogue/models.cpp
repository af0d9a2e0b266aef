#include "scenes/catalogue/models.h"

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

void AddIcon(Assets& assets, const std::string& key, MeshPtr (*makeMesh)(), const Photo& photo) {
  AddIcon(
      assets, key, [makeMesh] { return Model{{.mesh = makeMesh()}}; }, photo);
}

MeshPtr TrueSize(const Wearable& item) {
  return MeshBuilder().Add(*item.shape().Build(), {.scale = Vec3(kBallRadius)}).Build();
}

void AddWearable(Assets& assets, const Wearable& item, const char* label, const MeshPtr& plainBall = nullptr) {
  const Material material{.shading = item.shading};
  const auto makeTemplate = [&item, material, plainBall] {
    return std::make_shared<Template>(item.key, [&item, material, plainBall, mesh = TrueSize(item)](Object& root) {
      auto& renderer = root.Add<MeshRenderer>(mesh, material, Shadow::kMoving);
      if (item.motion == Wearable::Motion::kWithBall) renderer.silhouette = plainBall;
      if (item.motion == Wearable::Motion::kHovers) root.Add<PlayerSkinHover>();
      if (item.motion == Wearable::Motion::kWheel) root.Add<PlayerSkinWheel>();
    });
  };
  assets.AddLazy<Template>(item.key, makeTemplate, label);
  AddIcon(
      assets, item.key, [&item, material] { return Model{{.mesh = item.shape().Build(), .material = material}}; },
      item.motion == Wearable::Motion::kWheel ? kWheelPhoto : kWearablePhoto);
}

void AddChest(Assets& assets, const ChestLook& look) {
  const std::string address = std::string("Model_") + look.name;
  assets.AddLazy<Template>(address, [&look, address] {
    return std::make_shared<Template>(address, [base = ChestBaseMesh(look), lid = ChestLidMesh(look)](Object& root) {
      root.AddChild("Base").Add<MeshRenderer>(base, Material{}, Shadow::kMoving);
      root.AddChild("Lid").SetLocalPosition(kChestHinge).Add<MeshRenderer>(lid, Material{}, Shadow::kMoving);
    });
  });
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
