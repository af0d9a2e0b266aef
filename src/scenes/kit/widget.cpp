// The calls that change a widget.

#include "base/log.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/parts.h"

namespace pg {
namespace {

// Looks at the content object alone, not below it. For a scroll view that is the object inside, so
// padding and spacing go to what really lines up the children.
ui::Layout& LayoutOf(const Widget& widget) {
  ui::Layout* layout = widget.Content().Get<ui::Layout>();
  if (!layout) Fatal(fmt::format("\"{}\" is no row, column or grid", widget.Owner().name));
  return *layout;
}

}  // namespace

// Get also searches below the widget, so the outer object needs a rect of its own for the placing
// calls to find.
Widget::Widget(Object& outer, Object& content) : outer(outer), content(content) { outer.GetOrAdd<ui::Rect>(); }

// Must not return: Get dereferences its null pointer right after this call.
void Widget::FailMissing(const std::type_info& type) const {
  Fatal(fmt::format("the widget \"{}\" has no {}", outer->name, type.name()));
}

// Const covers the handle only. The change goes to the object, so other handles on it see it too.
Widget Widget::Named(std::string name) const {
  outer->name = std::move(name);
  return *this;
}

Widget Widget::Size(float width, float height) const { return Width(width).Height(height); }

Widget Widget::Width(float width) const {
  Get<ui::Rect>().size.x = width;
  return *this;
}

Widget Widget::Height(float height) const {
  Get<ui::Rect>().size.y = height;
  // Size and Grow come through here too, so Resize can also be handed kFill or kFit instead of a
  // length.
  if (auto* face = outer->Get<kit::ButtonFace>()) face->Resize(height);
  return *this;
}

Widget Widget::MaxHeight(float height) const {
  Get<ui::Rect>().maxSize.y = height;
  return *this;
}

Widget Widget::Grow(float share) const {
  Get<ui::Rect>().share = share;
  // The parent decides the axis at the time of the call: in a row this replaces the width, under
  // any other parent the height. A Width given after Grow in a row replaces kFill again.
  return kit::LinesUpAs(outer->Parent(), ui::Layout::Kind::kRow) ? Width(kFill) : Height(kFill);
}

Widget Widget::At(Vec2 anchor, Vec2 offset) const {
  auto& rect = Get<ui::Rect>();
  rect.anchor = anchor;
  rect.floating = true;
  // The offset lives in the local position, so a later SetLocalPosition replaces it and keeps the
  // anchor.
  outer->SetLocalPosition({offset, 0});
  return *this;
}

Widget Widget::Margin(ui::Insets margin) const {
  Get<ui::Rect>().margin = margin;
  return *this;
}

Widget Widget::Hidden(bool hidden) const {
  outer->SetActive(!hidden);
  return *this;
}

Widget Widget::Untouchable() const {
  outer->GetOrAdd<ui::Group>().blocksTouches = false;
  return *this;
}

Widget Widget::Padding(ui::Insets padding) const {
  LayoutOf(*this).padding = padding;
  return *this;
}

Widget Widget::Spacing(float spacing) const {
  LayoutOf(*this).spacing = spacing;
  return *this;
}

Widget Widget::AlignChildren(Vec2 anchor) const {
  LayoutOf(*this).align = anchor;
  return *this;
}

Widget Widget::Background(const ui::PanelStyle& style) const {
  outer->GetOrAdd<ui::Panel>().style = style;
  return *this;
}

// The first match on the widget itself wins, so a button with a panel has its panel tinted, not
// its label. Only the text is also sought among the children, and having none is fatal.
Widget Widget::Tint(Color color) const {
  if (auto* picture = outer->Get<ui::Picture>()) {
    picture->color = color;
  } else if (auto* panel = outer->Get<ui::Panel>()) {
    panel->color = color;
  } else if (auto* glyph = outer->Get<ui::Glyph>()) {
    glyph->color = color;
  } else if (auto* dots = outer->Get<kit::SpinnerDots>()) {
    dots->color = color;
  } else {
    Get<ui::Text>().style.color = color;
  }
  return *this;
}

Widget Widget::FontSize(float size) const {
  Get<ui::Text>().style.size = size;
  return *this;
}

Widget Widget::Left() const {
  Get<ui::Text>().style.align = ui::Align::kLeft;
  return *this;
}

Widget Widget::Right() const {
  Get<ui::Text>().style.align = ui::Align::kRight;
  return *this;
}

Widget Widget::OneLine() const {
  Get<ui::Text>().style.wrap = false;
  return *this;
}

Widget Widget::Italic() const {
  Get<ui::Text>().style.italic = true;
  return *this;
}

Widget Widget::Rich() const {
  Get<ui::Text>().rich = true;
  return *this;
}

Widget Widget::OnTap(std::function<void()> action) const { return OnTap(*outer, std::move(action)); }

Widget Widget::OnTap(Entity& owner, std::function<void()> action) const {
  outer->GetOrAdd<ui::Button>().onTap.Listen(owner, std::move(action));
  return *this;
}

Widget Widget::Opens(Template popup) const {
  return OnTap([popup = std::move(popup)] { ui::OpenPopup(popup); });
}

Widget Widget::ClosesPopup() const {
  // Copies the reference instead of capturing this, since the handle is often a temporary that is
  // gone by the tap. The popup is looked up at the tap; outside one, nothing happens.
  return OnTap([button = outer] {
    if (auto* popup = button->GetInParents<ui::Popup>()) popup->Close();
  });
}

Widget Widget::Disabled() const {
  Get<ui::Control>().interactable = false;
  return *this;
}

}  // namespace pg
