#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "scenes/kit/style.h"

namespace pg {

class Image;
using ui::Anchor, ui::kFill, ui::kFit;

// A handle on an interface object, for building screens. Nouns add a child and give its handle; the other calls change
// the widget itself and give it back, so they chain:
//
//   Widget row = card.Row();
//   screen.nameText = row.Label("").Grow().Left();
//   row.Button("Accept", style::kGo).Size(280, 100).OnTap(screen, &Screen::Accept);
//
// In a row, column or grid, children line up by themselves; elsewhere they sit in the middle until `At` places them.
// A widget converts to `Ref<Object>`, and to a `Ref` of any component on it or under it.
class Widget {
 public:
  // Any object can be built on; without a size of its own it fills its parent.
  Widget(Object& object) : Widget(object, object) {}
  Widget(Object& outer, Object& content);

  Object& Owner() const { return *outer; }
  operator Object&() const { return *outer; }
  // Where children go: for scroll views, lists and frames that is an object inside the widget.
  Object& Content() const { return *content; }
  template <class T>
  T& Get() const;
  template <class T>
  operator Ref<T>() const {
    return Ref<T>(Get<T>());
  }
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return outer->Add<T>(std::forward<Args>(args)...);
  }

  // Placing. A size is in canvas units, kFit or kFill.
  Widget Named(std::string name) const;
  Widget Size(float width, float height) const;
  Widget Size(float both) const { return Size(both, both); }
  Widget Width(float width) const;
  Widget Height(float height) const;
  Widget MaxHeight(float height) const;
  Widget Grow(float share = 1) const;              // Takes what room is left in its row or column.
  Widget At(Vec2 anchor, Vec2 offset = {}) const;  // At(Anchor::kTopLeft, {30, -30}); takes it out of the line.
  Widget Margin(ui::Insets margin) const;          // {all}, {sides, top and bottom} or {left, top, right, bottom}.
  Widget Hidden(bool hidden = true) const;
  Widget Untouchable() const;  // Touches pass through it and its children.

  // For rows, columns, grids and what is built of them.
  Widget Padding(ui::Insets padding) const;
  Widget Spacing(float spacing) const;
  Widget AlignChildren(Vec2 anchor) const;

  // Looks. The text calls act on the widget's first text.
  Widget Background(const ui::PanelStyle& style) const;  // Before its labels, which choose their colour by it.
  Widget Tint(Color color) const;                        // Of a text, icon, picture or panel.
  Widget FontSize(float size) const;
  Widget Left() const;
  Widget Right() const;
  Widget OneLine() const;  // Shrinks instead of wrapping; for names.
  Widget Italic() const;
  Widget Rich() const;

  // Taps. Any widget becomes a button with its first of these; they run in the order given.
  Widget OnTap(std::function<void()> action) const;                 // Capture widgets and `Ref`s by value.
  Widget OnTap(Entity& owner, std::function<void()> action) const;  // Ends with the owner, so it may be captured.
  template <class Target, class Base, class Result>
  Widget OnTap(Target& target, Result (Base::*method)()) const {
    return OnTap(target, [&target, method] { (target.*method)(); });
  }
  Widget Opens(Template popup) const;
  Widget ClosesPopup() const;  // The one that it stands in.
  Widget Disabled() const;

  // Containers. Rows, columns and grids are as wide as they may be and as tall as their content.
  Widget Box(std::string name = "Box") const;  // No layout; fills its parent.
  Widget Row(float spacing = style::kGap) const;
  Widget Column(float spacing = style::kGap) const;
  Widget Grid(int columns, float spacing = style::kGap) const;
  Widget Space(float size = kFill) const;                        // A gap in a row or column.
  Widget Card(const ui::PanelStyle& look = style::kCard) const;  // A padded column on a panel.
  Widget ListRow(float height = 120) const;                      // A padded row on a strip that suits its background.
  // The same for the widget itself, such as the root of a row's template.
  Widget AsRow(float spacing = style::kGap) const;
  Widget AsColumn(float spacing = style::kGap) const;
  Widget AsCard(const ui::PanelStyle& look = style::kCard) const;
  Widget AsListRow(float height = 120) const;

  // These fill the room that they get, and scroll. Copies of templates go under their `Content()`.
  Widget Scroll(float spacing = style::kGap) const;  // A column.
  Widget ScrollGrid(int columns, float spacing = style::kGap) const;
  Widget ScrollRow(float spacing = style::kGap) const;
  Widget List(float rowHeight = 110, float spacing = 12) const;  // A ui::VirtualList, for any number of rows.
  Widget Carousel(float spacing = 10) const;                     // Give each child a width. It shows its own dots.
  // On a scroll view or list: a note that shows while it has no active children.
  Widget WhenEmpty(std::string note) const;

  // Things to see. Icons are named in engine/ui/icons.cpp; "coin" and "diamond" are the currencies.
  Widget Label(std::string text = {}, const ui::TextStyle& look = style::kBody) const;
  Widget Icon(std::string_view name, float size = 64) const;
  Widget Coin(float size = 64) const;
  Widget Diamond(float size = 64) const;
  Widget Amount(std::string_view icon, std::string text, const ui::TextStyle& look = style::kBody) const;
  Widget Picture(std::shared_ptr<const Image> image = nullptr) const;                   // Whole; fills its parent.
  Widget Cover(std::shared_ptr<const Image> image = nullptr, float radius = 32) const;  // Cropped, with round corners.
  Widget Panel(const ui::PanelStyle& look) const;                                       // Fills its parent.
  Widget Backdrop(const ui::PanelStyle& look = style::kBackdrop) const;                 // Fills the window.
  Widget Ribbon(std::string title, const ui::PanelStyle& look = style::kInfo) const;
  Widget Pill(std::string text, std::string_view icon = {}, const ui::PanelStyle& look = style::kPill) const;
  Widget Badge(std::string text = "!") const;                   // On the top right corner. Its text is its only child.
  Widget Bar(const ui::PanelStyle& fill = style::kInfo) const;  // A ui::Slider that only shows.
  Widget Spinner(float size = 110) const;
  // Shows the 3D model under its `Content()`, in which 10 units come to about three quarters of `size`.
  Widget Model(float size = 480) const;

  // Controls. Their objects are named as their label or icon.
  Widget Button(std::string label, const ui::PanelStyle& look = style::kGo, std::string_view icon = {}) const;
  Widget IconButton(std::string_view icon, const ui::PanelStyle& look = style::kNavy, float size = 128) const;
  Widget RoundButton(std::string_view icon, const ui::PanelStyle& look = style::kNavy, float size = 150) const;
  Widget TileButton(std::string label, std::string_view icon, const ui::PanelStyle& look = style::kNavy) const;
  Widget Link(std::string label) const;  // A quiet button of text alone.
  Widget Toggle(bool on = false) const;
  Widget Slider(float value = 0) const;
  Widget Input(std::string placeholder) const;
  Widget Password(std::string placeholder) const;
  Widget Dropdown(std::string title, std::vector<std::string> options = {}) const;
  // A strip of `Tab`s, of which the one tapped last is lit; at first and whenever it is shown again, the first.
  Widget Tabs() const;
  Widget Tab(std::string label, std::string_view icon = {}) const;

 private:
  [[noreturn]] void FailMissing(const std::type_info& type) const;

  Ref<Object> outer;
  Ref<Object> content;
};

template <class T>
T& Widget::Get() const {
  if constexpr (std::is_same_v<T, Object>) {
    return *outer;
  } else {
    T* found = outer->GetInChildren<T>();
    if (!found) FailMissing(typeid(T));
    return *found;
  }
}

}  // namespace pg
