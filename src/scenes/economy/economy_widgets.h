#pragma once

#include "game/profile/records.h"
#include "scenes/kit/kit.h"

// The widgets that the reward screens share.
namespace pg {

// Keeps a look in step with the game's state, before each frame is drawn.
class LookSync : public Component {
 public:
  explicit LookSync(std::function<void()> refresh) : refresh(std::move(refresh)) {}

 private:
  void OnLateUpdate() override { refresh(); }

  std::function<void()> refresh;
};

// Of an item, a chest, "Coin", "Diamond", or the heaps "Coins" and "Diamonds".
ImagePtr IconOf(const std::string& key);

// Behind an item's icon; light enough for the black ones.
inline constexpr ui::PanelStyle kItemTile{Rgb(0x8fb4ee), Rgb(0x5d83cf), 32};

ui::PanelStyle RankLook(skinRank rank);
// A pill on the parent's lower edge that takes the colour of the rank written on it.
Widget AddRankBadge(const Widget& parent);

// Slowly turning rays of light, to stand behind a treasure.
Widget AddRays(const Widget& parent, float size, Color color);
// Stars that spray from the middle of the parent while the widget is active.
Widget AddSparkles(const Widget& parent, float reach);

// A button with a currency's icon; its first text is the price.
Widget AddPriceButton(const Widget& parent, std::string name, std::string_view currency, const ui::PanelStyle& look);

// A button of the wardrobe's grid.
Template WardrobeButton(skinRank rank);

}  // namespace pg
