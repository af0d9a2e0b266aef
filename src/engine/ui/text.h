#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/element.h"
#include "engine/ui/style.h"

namespace pg::ui {

struct TextBlock;

// A label, centred vertically. It never leaves its rectangle: it wraps, then shrinks, then ends in an ellipsis.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, const TextStyle& style = {});
  ~Text() override;

  std::string text;  // UTF-8; may hold icons (see Icon).
  TextStyle style;
  // Reads <i>...</i> and <color=#rrggbb>...</color>. Pass whatever a player wrote through EscapeRichText.
  bool rich = false;

  // What a player reads: without tags and icons.
  std::string PlainText();
  // False when an ellipsis stands for a part of it.
  bool Fits();

  float ContentWidth() override;
  float ContentHeight(float width) override;
  const char* TypeName() const override { return "Text"; }
  void Draw(Painter& painter, const DrawState& state) override;

 private:
  struct Measured;
  Measured& Measure();
  const TextBlock& Fitted();

  std::unique_ptr<Measured> measured;
};

// Text that shows as it stands inside rich text.
std::string EscapeRichText(std::string_view text);

}  // namespace pg::ui
