/*
 * Supplies the looks that the reward screens have in common: icons, rank colours, tags, turning
 * rays, sprays of stars and the wardrobe's button. Fixed looks are set once while building. Where
 * a look depends on a text or a state that changes later, a LookSync on the widget works it out
 * again from that source, so callers change the source and not the colours.
 */
#include "scenes/economy/economy_widgets.h"

#include "engine/animation/clip_player.h"
#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "engine/render/interface_pass.h"
#include "engine/render/particle_system.h"
#include "game/economy_ui/screen_skins.h"

namespace pg {
namespace {

// Paints in white and puts the whole shape into the alpha, so that one image can be tinted to any
// colour.
Bitmap PaintRays() {
  constexpr int kSize = 256;
  constexpr float kRays = 12;
  Bitmap bitmap(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Takes the pixel's centre and maps it to -1 to 1, so the pattern is symmetrical: column 0
      // lands at -0.996 and column 255 at 0.996.
      const Vec2 point = (Vec2(x, y) + 0.5f) / (kSize / 2.f) - 1.f;
      const float fade = Clamp01(1 - glm::length(point));
      // Twelve waves around the circle give twelve rays. The number has to be whole, or a seam
      // would show where atan2 jumps from pi to -pi. The smoothstep softens the edges.
      const float ray = glm::smoothstep(-0.2f, 0.2f, std::sin(std::atan2(point.y, point.x) * kRays));
      // The cube adds a glow that fills the gaps near the middle only: with fade at 0.9 a gap
      // still has 0.73, at 0.5 just 0.125. The sum can exceed 1, hence the clamp.
      bitmap.At(x, y) = {255, 255, 255, 255 * Clamp01(ray * fade + fade * fade * fade)};
    }
  }
  return bitmap;
}

// Painted on the first call and then shared by all rays.
ImagePtr RaysImage() {
  static const ImagePtr image = Image::FromBitmap(PaintRays());
  return image;
}

}  // namespace

ImagePtr IconOf(const std::string& key) { return Service<Assets>().Find<const Image>(IconAddress(key)); }

ui::PanelStyle RankLook(skinRank rank) {
  // Indexed by the value of the rank, so the order has to match skinRank, and a new rank needs an
  // entry here.
  constexpr std::array kLooks{style::Chunky(Rgb(0xa9bde3), Rgb(0x7188bd)), style::kInfo, style::kSpecial, style::kMain};
  return kLooks[static_cast<size_t>(rank)];
}

Widget AddTag(const Widget& parent, Color color) {
  const Widget tag = parent.Row().Size(kFit, 48).At(Anchor::kBottom, {0, -14}).Padding({20, 0});
  tag.Background(style::Flat(color, ui::kRound)).Label("", style::kCaption).FontSize(30).OneLine();
  return tag;
}

Widget AddRankBadge(const Widget& parent) {
  const Widget badge = AddTag(parent, style::color::kInfo).Named("Rank");
  badge.Add<LookSync>([badge] {
    // A text that names no rank, such as the empty one a new tag has, counts as common.
    const skinRank rank = ParseMember<skinRank>(badge.Get<ui::Text>().text).value_or(skinRank::common);
    const ui::PanelStyle look = RankLook(rank);
    badge.Background({look.top, look.bottom, ui::kRound, 4, look.outline});
  });
  return badge;
}

Widget AddRays(const Widget& parent, float size, Color color) {
  const Widget rays = parent.Picture(RaysImage()).Named("Rays").Size(size).At(Anchor::kCenter).Tint(color);
  // A full turn in 24 seconds, 15 degrees each second, so the loop ends at the angle where it
  // began.
  rays.Add<ClipPlayer>(MakeClip({.tracks = {{"", Channel::EulerZ, LinearCurve({{0, 0}, {24, -360}})}}, .loop = true}));
  return rays;
}

// Returns the emitter and not the view around it. AddSparkles goes back up through Parent()
// because its callers want the widget.
Object& AddParticleView(const Widget& parent, std::string name, Vec2 size, ParticleSettings settings) {
  const Widget view = parent.Box(std::move(name)).Size(size.x, size.y).At(Anchor::kCenter);
  view.Add<ui::ModelView>();
  Object& emitter = view.Owner().AddChild("Emitter");
  emitter.layer = kInterfaceLayer;
  emitter.Add<ParticleSystem>(std::move(settings));
  return emitter;
}

// All distances scale with `reach`: 300 gives a view 900 wide and stars that start at 180 to 420 a
// second. The star sizes stay the same.
Widget AddSparkles(const Widget& parent, float reach) {
  return *AddParticleView(parent, "Sparkles", Vec2(3 * reach),
                          {.rate = 14,
                           .burst = 30,
                           .spread = 180,
                           .radius = reach * 0.25f,
                           .lifetime = {0.7f, 1.2f},
                           .speed = {reach * 0.6f, reach * 1.4f},
                           .size = {24, 56},
                           .spin = {40, 200},
                           .drag = 0.8f,
                           .colors = {style::color::kGold, style::color::kWhite},
                           .shape = ParticleShape::kStar})
              .Parent();
}

Widget AddPriceButton(const Widget& parent, std::string name, std::string_view currency, const ui::PanelStyle& look) {
  return parent.Button("0", look, currency).Named(std::move(name));
}

Template WardrobeButton(skinRank rank) {
  return {"Item Button", [rank](Object& root) {
            const Widget tile = Widget(root).Height(216).Background(RankLook(rank));
            auto& button = root.Add<screenSkinsHatButton>();
            const Widget picture = tile.Picture();
            button.iconImage = picture;
            tile.OnTap(button, &screenSkinsHatButton::Select);

            const Widget more = tile.Label("More", style::kCaption).OneLine().At(Anchor::kBottom, {0, 16});
            const Widget worn = tile.Box("Worn").Size(68).At(Anchor::kTopRight, {10, 10}).Hidden();
            worn.Background({style::kGo.top, style::kGo.bottom, ui::kRound, 5, style::color::kInk});
            worn.Icon("check", 46).Tint(style::color::kWhite);
            tile.Add<LookSync>([picture, more, worn, &button] {
              worn.Hidden(!button.IsWorn());
              // The same button serves as the link to the shop when its name is kShop. It then
              // shows "More", and the picture's lower margin grows from 26 to 70 to make room for
              // the word.
              const bool leadsToShop = button.skinName == screenSkinsHatButton::kShop;
              more.Hidden(!leadsToShop);
              picture.Margin({20, 16, 20, leadsToShop ? 70.f : 26.f});
            });
          }};
}

}  // namespace pg
