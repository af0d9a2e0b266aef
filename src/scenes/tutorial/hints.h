#pragma once

#include "engine/animation/animator.h"
#include "scenes/kit/frames.h"

// The widgets with which both tutorials say and show what to do.
namespace pg {

inline constexpr char kTutorialChest[] = "Chest_Basic";
inline constexpr float kSwingHintSeconds = 3;  // One round of the whole swing; the stroke falls at 60% of it.

// One instruction in the words of either kind of controls.
struct Wording {
  Wording(std::string both) : desktop(both), phone(std::move(both)) {}
  Wording(const char* both) : Wording(std::string(both)) {}
  Wording(std::string desktop, std::string phone) : desktop(std::move(desktop)), phone(std::move(phone)) {}

  // A phone is known by its first sensor reading, which may come after the scene is built.
  const std::string& AtHand() const;

  std::string desktop, phone;
};

// Keeps the widget's first text in the words of the controls at hand.
Widget Say(const Widget& label, Wording wording);
// The same for words that follow what is going on; `now` is asked in every frame that shows the widget.
Widget KeepSaying(const Widget& label, std::function<Wording()> now);

// A dark pill for one line, `down` canvas units from the top. The pill and its text are one object.
Widget AddInstructionPill(const Widget& parent, float down);

// Makes a popup's root one that leaves the game beneath it playable.
Widget MakeBanner(Object& root);

// The card of a lesson whose content the game cannot load; the caller binds the button that tries again.
Widget BuildContentMissing(Object& root);

// A pointing hand whose fingertip is at the widget's position.
Widget AddFinger(const Widget& parent);

// A finger that presses and slides sideways, again and again: to the left, which turns the view to the right.
ClipPtr AddDragHint(const Widget& holder, float distance);

// A mouse drag or a phone, whichever is at hand, that acts out the swing. The animator's bools choose the part:
// "PointDown" the way back, "PointUp" the stroke, and "All" both.
Animator& AddSwingHint(const Widget& holder);

// A track of a clip that is played on `player` and moves `part`, which lies somewhere under it.
ClipTrack Moves(const Object& player, const Object& part, Channel channel, Curve curve);

}  // namespace pg
