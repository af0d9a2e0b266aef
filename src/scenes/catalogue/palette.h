/*
 * Defines the colours as inline constexpr values: all sources that include them refer to one
 * definition, and constant tables can hold them, as the list of chest looks does with kBlack,
 * kCyan, kGold and kRed.
 */
#pragma once

#include "engine/core/math.h"

// The colours that the catalogue's models share.
namespace pg::paints {

inline constexpr Color kWhite = Rgb(0xf8faff);
inline constexpr Color kBlack = Rgb(0x23263a);
inline constexpr Color kRed = Rgb(0xee3f4d);
inline constexpr Color kOrange = Rgb(0xff8a1e);
inline constexpr Color kYellow = Rgb(0xffd83a);
inline constexpr Color kGreen = Rgb(0x3fc04a);
inline constexpr Color kBlue = Rgb(0x2f86f0);
inline constexpr Color kPurple = Rgb(0x8a4cec);
inline constexpr Color kPink = Rgb(0xff7fb6);
inline constexpr Color kGold = Rgb(0xffc72e);
inline constexpr Color kDarkGold = Rgb(0xea9a14);
inline constexpr Color kPaleGold = Rgb(0xffef9e);
inline constexpr Color kSteel = Rgb(0xbcc8dc);
inline constexpr Color kCyan = Rgb(0x45d8ff);

}  // namespace pg::paints
