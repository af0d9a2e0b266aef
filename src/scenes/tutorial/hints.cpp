/*
 * Makes the tutorial's aids: instructions worded for phone or desktop, banners, and looping hints
 * for dragging and swinging. Wording and swing picture are chosen in `LookSync` callbacks and not
 * once at build time, so they follow a change of device. The animations are clips whose tracks
 * find their parts by a path of object names below the holder. Renaming or moving a part after its
 * track is made breaks that link.
 */
#include "scenes/tutorial/hints.h"

#include "engine/input/input.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/look_sync.h"
#include "scenes/shell/shared_popups.h"

namespace pg {
namespace {

constexpr ui::PanelStyle kTrack = style::Flat(WithAlpha(style::color::kInk, 0.55f), ui::kRound);
constexpr ui::PanelStyle kTouchMark{style::color::kGold, style::color::kMain, ui::kRound, 6, style::color::kWhite};
constexpr float kDrawLength = 250;
constexpr float kPhoneLevel = 62;  // Degrees from hanging straight down.

// A popup that lets touches through to whatever lies below it.
class Banner : public ui::Popup {
  bool BlocksTouches() const override { return false; }
};

bool OnDesktop() { return Service<Input>().UsesSimulatedPhone(); }

Widget AddOutlinedIcon(const Widget& parent, std::string_view name, float size, Color color) {
  const Widget icon = parent.Icon(name, size).Tint(color);
  icon.Get<ui::Glyph>().outline = style::color::kInk;
  return icon;
}

// A finger with the mark of its press.
struct Pointer {
  explicit Pointer(const Widget& parent)
      : whole(parent.Box("Pointer").Size(0)),
        mark(whole.Panel(kTouchMark).Named("Mark").Size(92)),
        hand(AddFinger(whole)) {}

  // From 0, lifted, to 1, pressed.
  void Presses(Clip& clip, const Object& player, const std::vector<Keyframe>& keys) const {
    // The same keys drive both parts: the mark grows from 0 to 1 while the hand shrinks from 1.25
    // to 1. A key of 0.5 gives the hand 1.125.
    std::vector<Keyframe> lifted = keys;
    for (Keyframe& key : lifted) key.value = Lerp(1.25f, 1, key.value);
    clip.tracks.push_back(Moves(player, mark, Channel::Scale, EasedCurve(keys)));
    clip.tracks.push_back(Moves(player, hand, Channel::Scale, EasedCurve(lifted)));
  }

  // The order of declaration matters: `mark` and `hand` are built inside `whole`, and members are
  // initialised in this order. Slides move `whole` and presses scale the other two, so the tracks
  // never share a channel of one object.
  Widget whole, mark, hand;
};

// Seen from the side, held out in a fist that is the pivot.
Widget AddPhone(const Widget& parent) {
  constexpr ui::PanelStyle kSkin{Rgb(0xffd9b3), Rgb(0xf5b783), 44, 6, style::color::kInk};
  // An empty box at the fist, so that turning it swings the phone around the hand.
  const Widget arm = parent.Box("Arm").Size(0).At(Anchor::kCenter, {-60, 110});
  const Widget phone = arm.Panel({Rgb(0x35549a), style::color::kInk, 26, 6, style::color::kWhite}).Size(130, 240);
  phone.At(Anchor::kCenter, {0, -130}).Panel({Rgb(0x8fd3ff), style::color::kGo, 14}).Margin({16, 22});
  phone.Icon("golf_course", 76).Tint(style::color::kWhite).At(Anchor::kCenter, {0, -20});
  arm.Panel(style::Chunky(Rgb(0x5ec1ff), style::color::kInfo, 20)).Size(110, 90).At(Anchor::kCenter, {0, 76});
  // Added after the phone to cover its lower end: the phone spans 10 to 250 above the pivot, and
  // the fist reaches up to 55.
  arm.Panel(kSkin).Size(150, 110);
  arm.Panel(kSkin).Size(48, 100).At(Anchor::kCenter, {-34, -44});
  return arm;
}

// The moves of one part of the swing.
struct SwingPart {
  std::vector<Keyframe> draw;   // 0 at rest, 1 drawn back.
  std::vector<Keyframe> press;  // Of the mouse button.
  std::vector<Keyframe> phone;  // Degrees.
};

}  // namespace

const std::string& Wording::AtHand() const { return OnDesktop() ? desktop : phone; }

// Sets the text at once, so the label is not blank until the first sync. The wording must be read
// before it is moved into the lambda.
Widget Say(const Widget& label, Wording wording) {
  label.Get<ui::Text>().text = wording.AtHand();
  return KeepSaying(label, [wording = std::move(wording)] { return wording; });
}

// The callback lives on the label's own object, next to the text that it refers to. It calls `now`
// at each sync, so `now` should be cheap and what it captures must last as long as the label.
Widget KeepSaying(const Widget& label, std::function<Wording()> now) {
  label.Add<LookSync>([&text = label.Get<ui::Text>(), now = std::move(now)] { text.text = now().AtHand(); });
  return label;
}

Widget AddInstructionPill(const Widget& parent, float down) {
  const Widget line = parent.Box("Instruction").Size(1000, 104).At(Anchor::kTop, {0, -down}).Untouchable();
  line.Background(style::Flat(WithAlpha(style::color::kInk, 0.86f), ui::kRound));
  // The text goes on the pill itself, because `Say` and `KeepSaying` look for it on the widget
  // they are given.
  line.Add<ui::Text>("", ui::TextStyle{.size = 44, .wrap = false});
  return line;
}

Widget MakeBanner(Object& root) {
  root.Add<Banner>();
  return root;
}

// Returns the button, not the card, so that the caller can attach the retry. The player cannot
// dismiss the card.
Widget BuildContentMissing(Object& root) {
  return ErrorCard(root, "Content missing", "error",
                   "Some of the game's content is missing. If trying again does not help, please reinstall the game.",
                   Closing::kByGame)
      .Button("Try again");
}

Widget AddFinger(const Widget& parent) {
  const Widget finger = parent.Box("Finger").Size(0);
  AddOutlinedIcon(finger, "pan_tool_alt", 190, style::color::kWhite).At(Anchor::kCenter, {14, -66});
  return finger;
}

// With a distance of 300 the track is 340 wide and spans -410 to -70, while the pointer slides
// from 0 to -300.
ClipPtr AddDragHint(const Widget& holder, float distance) {
  // It leaves the starting point free, where a ball may lie.
  const Widget track = holder.Panel(kTrack).Size(distance + 40, 92).At(Anchor::kCenter, {-distance / 2 - 90, 0});
  track.Icon("arrow_back", 72).Tint(style::color::kGold).At(Anchor::kLeft, {10, 0});
  const Pointer pointer(holder);

  Clip clip{.loop = true};
  // The press is complete at 0.3, before the slide starts at 0.4, and the finger has lifted by
  // 1.6, before it returns at 1.65. Overlapping these would make the way back look like a second
  // drag.
  const Curve slide = EasedCurve({{0.4f, 0}, {1.3f, -distance}, {1.65f, -distance}, {2, 0}});
  clip.tracks.push_back(Moves(holder, pointer.whole, Channel::PositionX, slide));
  pointer.Presses(clip, holder, {{0.05f, 0}, {0.3f, 1}, {1.4f, 1}, {1.6f, 0}});
  return MakeClip(std::move(clip));
}

Animator& AddSwingHint(const Widget& holder) {
  // Raised by half the draw, so that the pointer's way from 125 down to -125 is centred on the
  // holder.
  const Widget mouse = holder.Box("Mouse").Size(0).At(Anchor::kCenter, {0, kDrawLength / 2});
  const Widget track = mouse.Panel(kTrack).Size(92, kDrawLength + 92).At(Anchor::kCenter, {0, -kDrawLength / 2});
  track.Icon("arrow_downward", 72).Tint(style::color::kGold);
  const Pointer pointer(mouse);

  const Widget phone = holder.Box("Phone").Size(0);
  const Widget arm = AddPhone(phone);
  // Both pictures are built and animated by the same clips; this merely shows one of them.
  holder.Add<LookSync>([mouse, phone] {
    mouse.Hidden(!OnDesktop());
    phone.Hidden(OnDesktop());
  });

  const auto clipOf = [&](SwingPart part) {
    // `part` is a copy, so scaling it leaves the caller's data alone. A draw of 1 becomes -250,
    // which is downwards.
    for (Keyframe& key : part.draw) key.value *= -kDrawLength;
    Clip clip{.tracks = {Moves(holder, pointer.whole, Channel::PositionY, EasedCurve(part.draw)),
                         Moves(holder, arm, Channel::EulerZ, EasedCurve(part.phone))},
              .loop = true};
    pointer.Presses(clip, holder, part.press);
    return MakeClip(std::move(clip));
  };
  const SwingPart rest{{{0, 0}}, {{0, 0}}, {{0, kPhoneLevel}, {0.8f, kPhoneLevel + 8}, {1.6f, kPhoneLevel}}};
  const SwingPart back{
      {{0.4f, 0}, {1.3f, 1}, {2.4f, 1}}, {{0.05f, 0}, {0.3f, 1}}, {{0.4f, kPhoneLevel}, {1.3f, 0}, {2.4f, 0}}};
  // Starts where `back` ends, drawn fully and with the phone at 0 degrees, so changing from one to
  // the other causes no jump. The single draw key keeps the pointer down there while the press is
  // released.
  const SwingPart stroke{{{0, 1}}, {{0.4f, 1}, {0.55f, 0}, {1.4f, 0}}, {{0.4f, 0}, {0.65f, 90}, {1.4f, 90}}};
  // The whole swing in one loop. The last keys return to the first values, 0 and `kPhoneLevel`, so
  // the loop closes smoothly; `kSwingHintSeconds` has to be later than 2.5 to keep the keys in
  // order.
  const SwingPart all{
      {{0.4f, 0}, {1.3f, 1}, {2.5f, 1}, {kSwingHintSeconds, 0}},
      {{0.05f, 0}, {0.3f, 1}, {1.65f, 1}, {1.8f, 0}},
      {{0.4f, kPhoneLevel}, {1.3f, 0}, {1.65f, 0}, {1.9f, 90}, {2.5f, 90}, {kSwingHintSeconds, kPhoneLevel}}};
  // With neither bool set the phone sways idly. `PointDown` plays the draw and `PointUp` the
  // stroke.
  return holder.Add<Animator>(AnimatorController{
      .idle = clipOf(rest), .bools = {{"All", clipOf(all)}, {"PointUp", clipOf(stroke)}, {"PointDown", clipOf(back)}}});
}

// Walks up from the part and puts each name in front, leaving out the player: a mark in "Pointer"
// in "Mouse" gives "Mouse/Pointer/Mark". The part must lie below the player, or the walk never
// meets it and runs past the root.
ClipTrack Moves(const Object& player, const Object& part, Channel channel, Curve curve) {
  std::string path = part.name;
  for (const Object* above = part.Parent(); above != &player; above = above->Parent()) path = above->name + '/' + path;
  return {.path = std::move(path), .channel = channel, .curve = std::move(curve)};
}

}  // namespace pg
