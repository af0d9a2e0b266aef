/*
 * Makes the widgets that hold others: boxes, rows, columns, grids, cards and scrollers. Most of
 * them are a child from kit::AddChild whose content gets its layout from kit::LineUp. A scroller
 * is a widget of two objects, a masked viewport outside and a content inside, so that later
 * children land in the part that moves. Things that must stay put while it scrolls, such as page
 * dots or the empty note, are added to the outer object instead.
 */
#include "scenes/kit/kit.h"
#include "scenes/kit/parts.h"

namespace pg {
namespace {

using Kind = ui::Layout::Kind;

// Lets shadows and badges of the outermost children show inside the mask.
constexpr ui::Insets kScrollPadding{16, 16, 16, 24};

template <class View>
Widget AddScroller(const Widget& parent, std::string name, bool horizontal) {
  const Widget viewport = kit::AddChild(parent, std::move(name), {kFill, kFill});
  viewport.Add<ui::Mask>();
  View& view = viewport.Add<View>();
  view.horizontal = horizontal;
  view.vertical = !horizontal;
  // Asked after the viewport has its parent, because the answer comes from the panels behind it.
  view.barColor = WithAlpha(kit::IsOnLight(viewport) ? style::color::kInk : style::color::kWhite, 0.25f);
  // The content fills the viewport across and grows with its children along the scrolling
  // direction. Anchor and pivot sit at the start, so it grows away from the left or top edge.
  const Widget content = kit::AddChild(viewport, "Content", horizontal ? Vec2(kFit, kFill) : Vec2(kFill, kFit));
  view.content = content;
  view.content->anchor = view.content->pivot = horizontal ? Anchor::kLeft : Anchor::kTop;
  view.content->overflows = true;
  return {viewport, content};
}

}  // namespace

Widget Widget::Box(std::string name) const { return kit::AddChild(*this, std::move(name), {kFill, kFill}); }

Widget Widget::Row(float spacing) const {
  return kit::LineUp(kit::AddChild(*this, "Row", {kFill, kFit}), Kind::kRow, spacing);
}

Widget Widget::Column(float spacing) const {
  return kit::LineUp(kit::AddChild(*this, "Column", {kFill, kFit}), Kind::kColumn, spacing);
}

Widget Widget::Grid(int columns, float spacing) const {
  const Widget grid = kit::LineUp(kit::AddChild(*this, "Grid", {kFill, kFit}), Kind::kGrid, spacing);
  grid.Get<ui::Layout>().columns = columns;
  return grid;
}

Widget Widget::Space(float size) const {
  // Takes room along the parent's direction only: a width in a row, a height in anything else.
  return kit::AddChild(*this, "Space", kit::LinesUpAs(content, Kind::kRow) ? Vec2(size, 0) : Vec2(0, size));
}

// Sets the height to fit, so a fixed height has to be given after this call, as AsListRow does.
Widget Widget::AsRow(float spacing) const { return kit::LineUp(*this, Kind::kRow, spacing).Height(kFit); }

Widget Widget::AsColumn(float spacing) const { return kit::LineUp(*this, Kind::kColumn, spacing).Height(kFit); }

Widget Widget::AsCard(const ui::PanelStyle& look) const { return AsColumn().Background(look).Padding(32); }

Widget Widget::AsListRow(float height) const {
  // Has to be asked before Background below gives this widget a panel of its own, which would then
  // decide the answer.
  const ui::PanelStyle& look = kit::IsOnLight(*outer) ? style::kLightRow : style::kDarkRow;
  return AsRow(20).Background(look).Height(height).Padding({28, 8}).AlignChildren(Anchor::kLeft);
}

Widget Widget::Card(const ui::PanelStyle& look) const { return Box("Card").AsCard(look); }

Widget Widget::ListRow(float height) const { return Box("List Row").AsListRow(height); }

Widget Widget::Scroll(float spacing) const {
  return kit::LineUp(AddScroller<ui::ScrollView>(*this, "Scroll", false), Kind::kColumn, spacing)
      .Padding(kScrollPadding);
}

Widget Widget::ScrollGrid(int columns, float spacing) const {
  // Scroll has already made the content a column; LineUp turns that same layout into a grid and
  // leaves the scroll padding as it is.
  const Widget grid = kit::LineUp(Scroll(), Kind::kGrid, spacing);
  grid.Get<ui::Layout>().columns = columns;
  return grid;
}

Widget Widget::ScrollRow(float spacing) const {
  return kit::LineUp(AddScroller<ui::ScrollView>(*this, "Scroll", true), Kind::kRow, spacing).Padding(kScrollPadding);
}

Widget Widget::List(float rowHeight, float spacing) const {
  const Widget scroller = AddScroller<ui::ScrollView>(*this, "List", false);
  // The rows come from a VirtualList on the content in place of a layout. The content is wrapped
  // as a widget of its own so that the margin applies to it and not to the viewport.
  auto& list = Widget(scroller.Content()).Margin({kScrollPadding.left, 0}).Add<ui::VirtualList>();
  list.rowHeight = rowHeight;
  list.spacing = spacing;
  return scroller;
}

Widget Widget::Carousel(float spacing) const {
  // The padding below the panels is this plus 16, so 86 units, which keeps them above the dots.
  constexpr float kDotsHeight = 70;
  const Widget carousel = kit::LineUp(AddScroller<ui::Carousel>(*this, "Carousel", true), Kind::kRow, spacing);
  // It reaches the sides of the window, so that the neighbouring panels peep in.
  carousel.Width(ui::kWindow).Padding({0, 16, 0, kDotsHeight + 16});
  kit::AddChild(carousel.Owner(), "Dots", {kFill, kDotsHeight}).At(Anchor::kBottom).Add<kit::PageDots>();
  return carousel;
}

Widget Widget::WhenEmpty(std::string note) const {
  // Added to the outer object, so in a scroller the note neither moves with the content nor takes
  // a place among the rows.
  const Widget label = Widget(*outer).Label(std::move(note), style::kNote).Named("Empty Note").FontSize(40).Margin(48);
  Add<kit::EmptyNote>(Content(), label.Owner());
  return *this;
}

}  // namespace pg
