#pragma once

#include <string>
#include <string_view>

#include "engine/ui/element.h"
#include "engine/ui/style.h"

namespace pg::ui {

// The icon of that name as text, for use inside a sentence. The names are listed in icons.cpp; an unknown one is logged
// and shows as a box.
std::string Icon(std::string_view name);

// Shows one icon, as large as its rectangle.
class Glyph : public Graphic {
 public:
  explicit Glyph(std::string_view name) { SetIcon(name); }

  Color color{1, 1, 1, 1};
  Color outline = kClear;

  void SetIcon(std::string_view name);
  const char* TypeName() const override { return "Glyph"; }
  void Draw(Painter& painter, const DrawState& state) override;

 private:
  char32_t code = 0;
};

}  // namespace pg::ui
