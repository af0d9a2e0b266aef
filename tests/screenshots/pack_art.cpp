// The pictures of the offer packs in content/backend/packs, made from the game's own models.

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "scenes/catalogue/treasure.h"
#include "scenes/economy/economy_widgets.h"
#include "support/game_harness.h"

namespace pg {
namespace {

struct PackArt {
  const char* pack;
  ui::PanelStyle backdrop;
  std::vector<std::string> items;
  MeshPtr (*rightHeap)();
};

ImagePtr Portrait(const std::vector<std::string>& items) {
  Model model;
  for (const std::string& key : items) {
    Object& item = Instantiate(*Service<Assets>().Find<const Template>(key));
    for (const ModelPart& part : ModelOf(item)) model.push_back(part);
    item.Destroy();
  }
  return Image::FromModel([model] { return model; }, {.size = {768, 768}, .viewAngles = {12, 200, -10}});
}

void Paint(const PackArt& art) {
  const Widget canvas = NewCanvas("Art");
  canvas.Backdrop(art.backdrop);
  AddRays(canvas, 2600, style::color::kWhite);
  const Photo heap{.size = {512, 512}, .viewAngles = {20, 0, 0}};
  canvas.Picture(Image::FromMesh(CoinHeapMesh(), heap)).Size(860).At(Anchor::kCenter, {-780, -130});
  canvas.Picture(Image::FromMesh(art.rightHeap(), heap)).Size(860).At(Anchor::kCenter, {780, -130});
  canvas.Picture(Portrait(art.items)).Size(art.items.size() > 1 ? 1560 : 1200);
  for (const Vec3 star :
       {Vec3(-1330, 560, 230), {-760, 640, 150}, {820, 600, 260}, {1380, 330, 150}, {-1480, 60, 130}}) {
    canvas.Icon("auto_awesome", star.z).At(Anchor::kCenter, star);
  }
}

TEST(PackArt, AllPacks) {
  const PackArt packs[] = {
      {"StarterPack", {Rgb(0x9bea5f), Rgb(0x1f9e55)}, {"Skin_Default", "Hat_Propeller"}, DiamondHeapMesh},
      {"PicnicPack", {Rgb(0x6fd3ff), Rgb(0x2b6fe0)}, {"Skin_Melon"}, CoinHeapMesh},
      {"FinalePack", {Rgb(0xff8fc8), Rgb(0x8447e6)}, {"Skin_Default", "Hat_Party"}, DiamondHeapMesh},
  };
  GameHarness game;
  game.Resize({880, 480});
  for (const PackArt& art : packs) {
    game.ShowScene([&] { Paint(art); });
    game.Run(0.2f);
    game.Picture(std::string("pack-art-") + art.pack);
  }
}

}  // namespace
}  // namespace pg
