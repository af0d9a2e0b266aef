#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/geometry.h"

// What a player can see and reach in the current world.
namespace pg::ui {

class Control;
class ScrollView;

// A button, toggle, drop-down, slider or input field.
struct Target {
  Ref<Control> control;
  std::string name;                 // Of its object.
  std::vector<std::string> labels;  // The texts on it; of a field, its placeholder.
  Vec2 point{0};                    // In pixels. Where a touch reaches it, or else its middle.
  bool hittable = false;
  // Set when it is not hittable only because this view has it scrolled away; a touch at `scrollPoint` reaches the view.
  Ref<ScrollView> scrolledAwayIn;
  Vec2 scrollPoint{0};
};

// The interactable controls that are hittable or scrolled away, front to back.
std::vector<Target> Targets();
std::vector<Target> HittableTargets();
// By object name or by one of its labels, exactly or else in any letter case. A hittable one is preferred.
std::optional<Target> FindTarget(std::string_view labelOrName);

// The texts on screen, back to front, without those behind a popup or an opaque panel.
std::vector<std::string> VisibleTexts();
// Those of them that end in an ellipsis.
std::vector<std::string> CutTexts();
// Those of them that an opaque panel in front covers in part, so that only a piece of the text shows.
std::vector<std::string> PartlyCoveredTexts();

}  // namespace pg::ui
