#pragma once

#include <string>

#include "engine/core/math.h"

namespace pg::ui {
class InputField;
class Text;
}  // namespace pg::ui

// What the gateway shows. It outlives every popup and scene, so each of these copes with its target being gone.
namespace pg::feedback {

inline constexpr Color kRed = Rgb(0xee4553);
inline constexpr Color kGreen = Rgb(0x238a2a);
inline constexpr Color kWhite = Rgb(0xffffff);

inline constexpr char kConnectionFailed[] = "Connection failed";

void OpenLoading();
void CloseLoading();
void CloseLoadingAndPopups();
void Banner(const std::string& text);

std::string TextOf(const ui::InputField* field);
void SetText(ui::Text* label, std::string text, Color color = kRed);
// Ends a flow: closes the loading overlay and shows the text in the label, or in the banner if there is none.
void Fail(ui::Text* label, const std::string& text);

// Where the particles of a reward start.
Vec3 RewardPoint();

}  // namespace pg::feedback
