// The pictures of the offer packs in content/backend/packs, made from the game's own models. Each is the middle of
// the screen: convert pack-art-NAME.png -gravity center -crop 900x490+0+0 +repage NAME.jpg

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
  // A function rather than a mesh: the test fills its table before the harness exists, so the heap
  // is made only later, while Paint runs.
  MeshPtr (*rightHeap)();
};

// Gathers the parts of all items into one model, so that a skin and its hat come out as a single
// picture. Each object lives just long enough to be read. A key must name an existing template,
// because the result of Find is dereferenced at once.
ImagePtr Portrait(const std::vector<std::string>& items) {
  Model model;
  for (const std::string& key : items) {
    Object& item = Instantiate(*Service<Assets>().Find<const Template>(key));
    for (const ModelPart& part : ModelOf(item)) model.push_back(part);
    item.Destroy();
  }
  // The lambda holds its own copy of the model, which stays valid after this function has
  // returned.
  return Image::FromModel([model] { return model; }, {.size = {768, 768}, .viewAngles = {12, 200, -10}});
}

void Paint(const PackArt& art) {
  const Widget canvas = NewCanvas("Art");
  const Widget band = canvas.Panel(art.backdrop).Height(600);
  AddRays(band, 1000, style::color::kWhite);
  const Photo heap{.size = {512, 512}, .viewAngles = {20, 0, 0}};
  band.Picture(Image::FromMesh(CoinHeapMesh(), heap)).Size(310).At(Anchor::kCenter, {-310, -30});
  band.Picture(Image::FromMesh(art.rightHeap(), heap)).Size(310).At(Anchor::kCenter, {310, -30});
  // StarterPack with its skin and hat gets 560, PicnicPack with its one skin 440.
  band.Picture(Portrait(art.items)).Size(art.items.size() > 1 ? 560 : 440);
  // The third number is the size.
  for (const Vec3 star : {Vec3(-440, 190, 80), {-270, 215, 50}, {290, 200, 90}, {460, 120, 50}, {-460, -210, 50}}) {
    band.Icon("auto_awesome", star.z).At(Anchor::kCenter, star).Tint(style::color::kWhite);
  }
}

TEST(PackArt, AllPacks) {
  const PackArt packs[] = {
      {"StarterPack", {Rgb(0x9bea5f), Rgb(0x1f9e55)}, {"Skin_Default", "Hat_Propeller"}, DiamondHeapMesh},
      {"PicnicPack", {Rgb(0x6fd3ff), Rgb(0x2b6fe0)}, {"Skin_Melon"}, CoinHeapMesh},
      {"FinalePack", {Rgb(0xff8fc8), Rgb(0x8447e6)}, {"Skin_Default", "Hat_Party"}, DiamondHeapMesh},
  };
  GameHarness game;
  // As wide as the crop in the command above, which therefore cuts only rows: (1600 - 490) / 2 =
  // 555 at the top and as many at the bottom.
  game.Resize({900, 1600});
  for (const PackArt& art : packs) {
    game.ShowScene([&] { Paint(art); });
    game.Run(0.2f);
    game.Picture(std::string("pack-art-") + art.pack);
  }
}

}  // namespace
}  // namespace pg
