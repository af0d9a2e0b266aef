/*
 * Builds the panel that reveals a prize: a masked window, behind it a tall strip of slots, and a
 * button to collect. The strip and its start and end heights are handed to the reel component,
 * along with the winning slot. ReelSounds then reads the strip's height and the winner's particles
 * on each update to time its sounds. Layout, stopping point and ticks all derive from kPitch and
 * kWinner, so change those and not the results.
 */
#include "scenes/economy/chest_reel.h"

#include "engine/audio/audio.h"
#include "game/economy_ui/screen_chest_opening_effekt.h"
#include "game/shell/ui_effects.h"
#include "scenes/economy/economy_widgets.h"
#include "scenes/menu/navigation.h"

namespace pg {
namespace {

constexpr int kSlots = 34;
// Slot 31, which leaves 32 and 33 above it. The window is 640 high and the pitch 270, so part of
// slot 32 still shows when the winner is in the middle.
constexpr int kWinner = kSlots - 3;
constexpr float kPitch = 270;  // From one slot to the next.
constexpr float kWindowHeight = 640;

// Ticks as the slots pass, and rings when the winner lights up.
class ReelSounds : public Component {
  void OnEnable() override {
    // Both are reset here so that the sounds work afresh each time the panel is enabled.
    passed = 0;
    rung = false;
  }

  void OnUpdate() override {
    const auto& reel = *Get<ScreenChestOpeningEffekt>();
    // The strip sinks as the reel advances, hence the minus: at y = -1000 the quotient is 3.7, so
    // slot 4 is nearest the middle. A fast reel may skip slots between two updates and still ticks
    // once.
    const int slot = static_cast<int>(std::lround(-reel.itemParent->LocalPosition().y / kPitch));
    if (std::exchange(passed, slot) != slot) Service<Audio>().Play("Chest Reel Tick");
    // The exchange runs only while the winner's particles are active. The first such update finds
    // false and rings, later ones find true and return.
    if (!reel.winItemObject->particles->IsActive() || std::exchange(rung, true)) return;
    Service<Audio>().Play(reel.winItem.type == winType::skin ? "Chest Rare" : "Chest Card");
  }

  int passed = 0;
  bool rung = false;
};

// Slots are stacked upwards from slot 0 at the strip's middle, each 246 high with a gap of 24.
// Every slot gets a picture for each kind of prize, and its item component holds them.
ScreenChestOpeningEffektItem& AddSlot(const Widget& strip, int index) {
  const Widget slot = strip.Box("Slot").Size(620, kPitch - 24).At(Anchor::kCenter, {0, index * kPitch}).Hidden();
  slot.Background({Rgb(0x5d83cf), Rgb(0x4466b3), 36});
  auto& item = slot.Add<ScreenChestOpeningEffektItem>();
  const Widget glory = slot.Box("Glory").Hidden();
  // Only the winner pays for rays and sparkles, but the others keep an empty box so that
  // `particles` is set in all of them.
  if (index == kWinner) {
    AddRays(glory, 640, style::color::kGold);
    AddSparkles(glory, 300);
  }
  item.particles = glory;
  item.itemPlaceholder = slot.Picture().Size(210);
  // The slot shows these two at about half their size.
  item.coinsPlaceholder = slot.Picture(IconOf("Coins")).Size(440).At(Anchor::kCenter, {-135, 0});
  item.diamondsPlaceholder = slot.Picture(IconOf("Diamonds")).Size(440).At(Anchor::kCenter, {-135, 0});
  item.amountText = slot.Label("", style::kTitle).FontSize(84).Width(230).At(Anchor::kCenter, {130, 0});
  item.itemDouble = slot.Pill("Already yours", {}, style::kAlert).Hidden();
  item.itemDoubleDiamonds = slot.Pill("", "diamond", style::kInfo).Height(96).FontSize(60).Hidden();
  return item;
}

}  // namespace

ScreenChestOpeningEffekt& AddChestReel(const Widget& parent) {
  const Widget panel = parent.Box("Reveal").Hidden();
  auto& reel = panel.Add<ScreenChestOpeningEffekt>();
  panel.Add<ReelSounds>();

  const Widget machine = panel.Box("Reel").Size(720, kWindowHeight).At(Anchor::kTop, {0, -30});
  machine.Background({Rgb(0x0d1834), Rgb(0x0d1834), 48, 6, style::color::kGold}).Add<UiEffectScaleUp>(true);
  const Widget window = machine.Box("Window").Margin(8);
  window.Add<ui::Mask>();
  const Widget strip = window.Box("Strip");
  for (int index = 0; index < kSlots; ++index) {
    ScreenChestOpeningEffektItem& slot = AddSlot(strip, index);
    if (index == kWinner) reel.winItemObject = slot;
  }
  // The pointers belong to the machine and not to the window, whose mask would cut off the part
  // that sticks out.
  machine.Icon("play_arrow", 130).Tint(style::color::kGold).At(Anchor::kLeft, {-44, 0});
  machine.Icon("play_arrow", 130)
      .Tint(style::color::kGold)
      .At(Anchor::kRight, {44, 0})
      .Owner()
      .SetLocalEuler({0, 0, 180});

  reel.itemParent = strip;
  reel.startingPositionY = -kPitch;
  // The winner's height with its sign turned, -31 * 270 = -8370, which brings that slot to the
  // middle of the window. The start of -270 does the same for slot 1.
  reel.endY = -kWinner * kPitch;
  reel.collectButton = panel.Button("COLLECT").At(Anchor::kBottom).OnTap(GoBack);
  return reel;
}

}  // namespace pg
