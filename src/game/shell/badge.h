#pragma once

#include <string>

#include "engine/ui/text.h"

namespace pg {

// Writes a count into a label whose parent is a badge, and hides the badge at 0. A scene may lack the label.
inline void ShowBadgeCount(ui::Text* label, size_t count) {
  if (!label) return;
  label->Owner().Parent()->SetActive(count > 0);
  if (count > 0) label->text = std::to_string(count);
}

}  // namespace pg
