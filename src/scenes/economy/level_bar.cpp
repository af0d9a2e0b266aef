/*
 * Builds the bar with level, experience and the two currency counters, and connects each part to
 * UiLevel. It also supplies the template of a burst, with one emitter for coins and one for
 * diamonds, and names the counters' icons as the targets. Nothing here fills in values: the texts
 * and the slider are handed over as references.
 */
#include "scenes/economy/level_bar.h"

#include "engine/audio/event_sounds.h"
#include "engine/render/interface_pass.h"
#include "engine/render/particle_system.h"
#include "game/economy_ui/ui_level.h"
#include "scenes/economy/economy.h"
#include "scenes/economy/economy_widgets.h"

namespace pg {
namespace {

constexpr float kPillHeight = 92;

// The currency's name yields three others: "Coin" gives the object "Coin Spawner", the sound event
// "Coin Particle" and the icon. A name without its own icon and sound won't do. The attractor is
// returned because the burst refers to that and not to the object.
particleAttractorLinear& AddSpawner(Object& burst, const std::string& currency) {
  Object& spawner = burst.AddChild(currency + " Spawner");
  spawner.layer = kInterfaceLayer;
  spawner.Add<ParticleSystem>(ParticleSettings{.burst = 5,
                                               .spread = 180,
                                               .radius = 50,
                                               .speed = {500, 1100},
                                               .size = {70, 90},
                                               .drag = 5,
                                               .endTint = Color(1),
                                               .endScale = 0.5f,
                                               .image = IconOf(currency)});
  spawner.Add<EventSounds>().events = {{currency + " Particle"}};
  return spawner.Add<particleAttractorLinear>();
}

void BuildBurst(Object& root) {
  // From wherever it starts, its view has to reach the counters.
  Widget(root).Size(2 * ui::kCanvasWidth, 2.5f * ui::kCanvasHeight).At(Anchor::kCenter).Add<ui::ModelView>();
  auto& burst = root.Add<UiEffectBonusSpawner>();
  burst.UiElement = true;
  burst.coinSpawner = AddSpawner(root, "Coin");
  burst.diamondSpawner = AddSpawner(root, "Diamond");
}

Widget AddPill(const Widget& row, std::string name, float share) {
  return row.Row(12).Named(std::move(name)).Grow(share).Height(kPillHeight).Background(style::kPill);
}

// The parts of a counter that the bar needs singly: the pill takes taps, the icon is the target
// and the amount is the text.
struct Counter {
  Widget pill, icon, amount;
};

Counter AddCounter(const Widget& row, std::string name, std::string_view currency, float share) {
  const Widget pill = AddPill(row, std::move(name), share).Padding({8, 0, 20, 0});
  return {pill, pill.Icon(currency, 72), pill.Label("0").FontSize(44).Grow().Left().OneLine()};
}

}  // namespace

// Text and margins scale with the size, so the badge keeps its proportions: at 100 the font is 56,
// the side margins 10 and the lower one 4.
Widget AddLevelBadge(const Widget& parent, float size) {
  const ui::PanelStyle look{style::kInfo.top, style::kInfo.bottom, ui::kRound, 5, style::color::kInk, size * 0.05f};
  const Widget badge = parent.Box("Level Badge").Size(size).Background(look);
  badge.Label("1", style::kTitle).FontSize(size * 0.56f).Margin({size * 0.1f, 0, size * 0.1f, size * 0.04f});
  return badge;
}

// Returns the component so that a caller can adapt the bar, as BuildEconomy does when it hides the
// user's name.
UiLevel& AddLevelBar(const Widget& parent, bool leadsToShop) {
  const Widget strip = parent.Box("Level Bar").Height(style::kTopBarHeight).At(Anchor::kTop);
  strip.Add<EventSounds>().events = {{"Coin Tick"}, {"XP Tick"}};
  auto& bar = strip.Add<UiLevel>();
  const Widget row = strip.Row(22).Padding({32, 0}).At(Anchor::kTop, {0, -28});

  // The three shares, 1.45, 1.05 and 0.85, add up to 3.35, so experience gets about 43 percent of
  // the width that is shared out. Raising one narrows the other two.
  const Widget experience = AddPill(row, "Experience", 1.45f).Padding({0, 0, 18, 0});
  bar.currentLevelText = AddLevelBadge(experience, 100);
  const Widget lines = experience.Column(0).Grow().Margin({0, 0, 8, 2});
  bar.userNameText = lines.Label().FontSize(28).OneLine().Left().Margin({10, 0});
  const Widget progress = lines.Bar().Height(48);
  bar.xpSlider = progress;
  bar.currentXpInfo = progress.Label("", style::kCaption).FontSize(35).OneLine().Margin({12, 0});

  const Counter coins = AddCounter(row, "Coin Counter", "coin", 1.05f);
  const Counter diamonds = AddCounter(row, "Diamond Counter", "diamond", 0.85f);
  bar.coinsShowing = true;
  bar.coinsText = coins.amount;
  bar.diamondsText = diamonds.amount;
  bar.targetCoins = coins.icon;
  bar.targetDiamonds = diamonds.icon;
  // Without this the pills get no tap action and only display their amounts.
  if (leadsToShop) {
    coins.pill.OnTap(bar, &UiLevel::OpenShopCoins);
    diamonds.pill.OnTap(bar, &UiLevel::OpenShopDiamonds);
  }

  // Stored as a template, so BuildBurst runs when a burst is created and not while the bar is
  // built.
  bar.bonusSpawnPrefab = {"Reward Burst", BuildBurst};
  bar.uiSpawn = true;
  bar.levelUpOverlay = LevelUpTemplate();
  return bar;
}

}  // namespace pg
