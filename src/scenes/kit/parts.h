#pragma once

#include "engine/ui/element.h"
#include "scenes/kit/widget.h"

// The components and helpers behind the kit's widgets.
namespace pg::kit {

// Keeps a button's label and icon in proportion to its height.
class ButtonFace : public Component {
 public:
  Ref<Object> label;
  Ref<Object> icon;
  float labelShare = 0.42f;
  float iconShare = 0.5f;

  void Resize(float height);
};

class TabStrip : public Component {
 public:
  void Light(int index);

 private:
  void OnEnable() override { Light(0); }
};

// Shows the page that a carousel is on.
class PageDots : public ui::Element {
 public:
  void Draw(ui::Painter& painter, const ui::DrawState& state) override;
};

class EmptyNote : public Component {
 public:
  EmptyNote(Object& container, Object& note) : container(container), note(note) {}

 private:
  void OnLateUpdate() override;

  Ref<Object> container, note;
};

// A ring of dots that chase each other.
class SpinnerDots : public ui::Element {
 public:
  Color color = style::color::kInfo;

  void Draw(ui::Painter& painter, const ui::DrawState& state) override;
};

// Draws a coin or a diamond as large as its rectangle.
class CurrencyGlyph : public ui::Element {
 public:
  explicit CurrencyGlyph(bool diamond) : diamond(diamond) {}

  void Draw(ui::Painter& painter, const ui::DrawState& state) override;

 private:
  bool diamond;
};

// Holds an overlay's dimming still while the overlay slides, and fades it instead.
class OverlayDim : public Component {
  void OnLateUpdate() override;
};

// A new child of the widget's content.
Widget AddChild(const Widget& parent, std::string name, Vec2 size);
// Makes the object line up its children.
Widget LineUp(const Widget& widget, ui::Layout::Kind kind, float spacing);
bool LinesUpAs(const Object* object, ui::Layout::Kind kind);
// Whether the nearest solid panel behind the object is light.
bool IsOnLight(const Object& object);
// Turns plain white text into ink on a light background.
ui::TextStyle OnBackground(ui::TextStyle look, const Object& object);

}  // namespace pg::kit
