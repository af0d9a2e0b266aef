#pragma once

#include "engine/render/particle_system.h"
#include "game/profile/records.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"

// The widgets that the reward screens share.
namespace pg {

// Of an item, a chest, "Coin", "Diamond", or the heaps "Coins" and "Diamonds".
ImagePtr IconOf(const std::string& key);

// Behind an item's icon; light enough for the black ones.
inline constexpr ui::PanelStyle kItemTile{Rgb(0x8fb4ee), Rgb(0x5d83cf), 32};

ui::PanelStyle RankLook(skinRank rank);
// A small pill on the parent's lower edge.
Widget AddTag(const Widget& parent, Color color);
// A tag that takes the colour of the rank written on it.
Widget AddRankBadge(const Widget& parent);

// Slowly turning rays of light, to stand behind a treasure.
Widget AddRays(const Widget& parent, float size, Color color);
// A view of `size` on the parent's middle, and in it an emitter whose particles are drawn on the interface.
Object& AddParticleView(const Widget& parent, std::string name, Vec2 size, ParticleSettings settings);
// Stars that spray from the middle of the parent while the widget is active.
Widget AddSparkles(const Widget& parent, float reach);

// A button with a currency's icon; its first text is the price.
Widget AddPriceButton(const Widget& parent, std::string name, std::string_view currency, const ui::PanelStyle& look);

// A button of the wardrobe's grid.
Template WardrobeButton(skinRank rank);

}  // namespace pg
