#pragma once

#include "engine/ui/style.h"

// The game's look. Lengths are canvas units; a screen is 1080 wide and at least 1920 tall.
namespace pg::style {

namespace color {
inline constexpr Color kInk = Rgb(0x16264d);
inline constexpr Color kPanel = Rgb(0x243b70);
inline constexpr Color kCard = Rgb(0xf6f9ff);
inline constexpr Color kGo = Rgb(0x35b23c);
inline constexpr Color kMain = Rgb(0xffa01e);
inline constexpr Color kInfo = Rgb(0x2b7fe8);
inline constexpr Color kSpecial = Rgb(0x8447e6);
inline constexpr Color kAlert = Rgb(0xee4553);
inline constexpr Color kGold = Rgb(0xffd23f);
inline constexpr Color kWhite = Rgb(0xffffff);
}  // namespace color

// A thick, outlined face that runs from one colour down to another.
constexpr ui::PanelStyle Chunky(Color top, Color bottom, float radius = 40) {
  return {top, bottom, radius, 5, color::kInk, 12, 12};
}
constexpr ui::PanelStyle Flat(Color fill, float radius = 28) { return {fill, fill, radius}; }
constexpr ui::PanelStyle Rounded(ui::PanelStyle style, float radius = ui::kRound) {
  style.radius = radius;
  return style;
}

// Buttons and ribbons.
inline constexpr ui::PanelStyle kGo = Chunky(Rgb(0x7be05a), color::kGo);      // Confirm, play, claim.
inline constexpr ui::PanelStyle kMain = Chunky(Rgb(0xffd84d), color::kMain);  // The one thing to do here.
inline constexpr ui::PanelStyle kInfo = Chunky(Rgb(0x5ec1ff), color::kInfo);  // Leads somewhere; the chosen tab.
inline constexpr ui::PanelStyle kSpecial = Chunky(Rgb(0xc489ff), color::kSpecial);
inline constexpr ui::PanelStyle kAlert = Chunky(Rgb(0xff8674), color::kAlert);  // Leave, delete, decline.
inline constexpr ui::PanelStyle kNavy = Chunky(Rgb(0x35549a), color::kPanel);   // Everything quiet.

// Surfaces.
inline constexpr ui::PanelStyle kCard{color::kCard, color::kCard, 48, 6, color::kInk, 0, 16};
inline constexpr ui::PanelStyle kDarkCard{Rgb(0x33519a), Rgb(0x28427f), 40, 5, color::kInk, 0, 10};
inline constexpr ui::PanelStyle kLightRow = Flat(Rgb(0xdfe9fb));         // On a card.
inline constexpr ui::PanelStyle kDarkRow = Flat(Rgb(0x314e92));          // On a screen.
inline constexpr ui::PanelStyle kWell = Flat(Rgb(0x0f1b3a, 0.55f), 36);  // A sunken area of a screen.
inline constexpr ui::PanelStyle kPill = Flat(WithAlpha(color::kInk, 0.75f), ui::kRound);
inline constexpr ui::PanelStyle kBackdrop{Rgb(0x27407a), color::kInk};
inline constexpr ui::PanelStyle kDim = Flat(Rgb(0x0c1630, 0.72f), 0);

// Texts. The kit turns plain white into ink where it stands on something light.
inline constexpr ui::TextStyle kHuge{.size = 110, .outline = color::kInk, .wrap = false, .smallest = 0.35f};
inline constexpr ui::TextStyle kTitle{.size = 68, .outline = color::kInk, .wrap = false, .smallest = 0.4f};
inline constexpr ui::TextStyle kCaption{.size = 40, .outline = color::kInk};  // Readable over anything.
inline constexpr ui::TextStyle kHeading{.size = 54};
inline constexpr ui::TextStyle kBody{.size = 42};
inline constexpr ui::TextStyle kNote{.size = 34, .color = WithAlpha(color::kWhite, 0.72f)};
inline constexpr ui::TextStyle kError{.size = 36, .color = color::kAlert};

inline constexpr float kGap = 24;
inline constexpr float kEdge = 36;  // Between content and the side of the screen.
inline constexpr float kButtonHeight = 136;
inline constexpr float kTopBarHeight = 150;  // What screens leave free for the level bar.

}  // namespace pg::style
