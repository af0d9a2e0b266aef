/*
 * Lays a canvas out through a temporary tree of nodes, one for each active object, that lives only
 * as long as the call. LayOutAsRoot runs Measure and Arrange for the x axis and then both again
 * for y. Measure fills `content`, which Arrange and PlaceIn turn into `size` and `rest`. Nothing
 * reaches the objects until Apply, which walks the finished tree, writes the rectangles and rest
 * positions and then tells the elements.
 */
#include "engine/ui/layout.h"

#include <span>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/element.h"

namespace pg::ui {

// One object during layout. Widths are settled for the whole canvas before heights, because wrapped text needs its
// width to know its height. Each axis takes two passes: Measure from the leaves up, Arrange from the root down.
class LayoutNode {
 public:
  LayoutNode(Object& object, Vec2 windowSize) : object(object), windowSize(windowSize) {
    for (const auto& component : object.Components()) {
      if (!component->IsEnabled()) continue;
      if (auto* found = dynamic_cast<Rect*>(component.get())) {
        rect = found;
      } else if (auto* element = dynamic_cast<Element*>(component.get())) {
        elements.push_back(element);
      } else if (auto* lineUp = dynamic_cast<Layout*>(component.get())) {
        layout = lineUp;
      }
    }
    // An object with a layout or an element gets a rectangle here, so the code below may use
    // `rect` wherever `layout` is set. A bare object stays without one.
    if (!rect && (layout || !elements.empty())) rect = &object.GetOrAdd<Rect>();
    children.reserve(object.Children().size());
    for (Object* child : object.Children()) {
      // A child with a canvas of its own is left out, with all that is under it.
      if (child->IsActiveSelf() && !child->Get<Canvas>()) children.emplace_back(*child, windowSize);
    }
    // Taken only once `children` is complete, as growing it would move the nodes and leave these
    // pointers dangling.
    for (LayoutNode& child : children) {
      if (child.rect && !child.rect->floating) flow.push_back(&child);
    }
  }

  void LayOutAsRoot(Vec2 rootSize) {
    for (int axis : {kX, kY}) {
      Measure(axis);
      // A negative root size means as large as the content: {400, -1} gives a width of 400 and the
      // measured height.
      Arrange(axis, rootSize[axis] >= 0 ? rootSize[axis] : content[axis]);
    }
    Apply({0, 0});
  }

 private:
  static constexpr int kX = 0, kY = 1;
  using Nodes = std::span<LayoutNode* const>;

  bool Is(Layout::Kind kind) const { return layout && layout->kind == kind; }
  bool RunsAlong(int axis) const { return Is(axis == kX ? Layout::Kind::kRow : Layout::Kind::kColumn); }
  // Reads `layout`, so call it, like Gaps, only where there is one. At least 1, because it is a
  // divisor and a loop step.
  size_t Columns() const { return std::max(1, layout->columns); }
  float Gaps(size_t count) const { return count > 1 ? layout->spacing * (count - 1) : 0; }
  float Margins(int axis) const { return rect->margin.Sum()[axis]; }
  Nodes GridRow(size_t first) const { return Nodes(flow).subspan(first, std::min(Columns(), flow.size() - first)); }

  // The room that it asks for, with its margins.
  float Wanted(int axis) const {
    const float asked = rect->size[axis];
    // A rectangle that covers the window counts as 0, so that it doesn't stretch its parent.
    const float wanted = asked >= 0 ? asked : asked == kWindow ? 0 : content[axis];
    // The maximum is applied last and wins over the minimum: content 30 with a minimum of 50 and a
    // maximum of 40 gives 40, to which the margins are added.
    return std::min(std::max(wanted, rect->minSize[axis]), rect->maxSize[axis]) + Margins(axis);
  }

  static float MostWanted(Nodes nodes, int axis) {
    float most = 0;
    for (const LayoutNode* node : nodes) most = std::max(most, node->Wanted(axis));
    return most;
  }

  void Measure(int axis) {
    for (LayoutNode& child : children) child.Measure(axis);
    float needed = 0;
    if (RunsAlong(axis)) {
      for (const LayoutNode* child : flow) needed += child->Wanted(axis);
      needed += Gaps(flow.size());
    } else if (Is(Layout::Kind::kGrid) && axis == kX) {
      // Every column is as wide as the widest child: 3 columns, a widest child of 40 and a spacing
      // of 5 need 130.
      needed = MostWanted(flow, axis) * Columns() + Gaps(Columns());
    } else if (Is(Layout::Kind::kGrid)) {
      for (size_t first = 0; first < flow.size(); first += Columns()) needed += MostWanted(GridRow(first), axis);
      // The row count is rounded up: 7 children in 3 columns make 3 rows and so 2 gaps.
      needed += Gaps((flow.size() + Columns() - 1) / Columns());
    } else {
      needed = MostWanted(flow, axis);
    }
    if (layout) needed += layout->padding.Sum()[axis];
    for (Element* element : elements) {
      // `size.x` was set by Arrange for the x axis, which is why that must run before y is
      // measured.
      needed = std::max(needed, axis == kX ? element->ContentWidth() : element->ContentHeight(size.x));
    }
    content[axis] = needed;
  }

  // Positions are measured from the parent's origin.
  void Arrange(int axis, float extent) {
    size[axis] = extent;
    // The origin lies at the pivot: with a pivot of 0.5 and an extent of 200 the low edge is at
    // -100.
    const float low = -Pivot()[axis] * extent;
    for (LayoutNode& child : children) {
      if (!child.rect) {
        child.Arrange(axis, extent);
      } else if (!layout || child.rect->floating) {
        // Gets the whole extent; padding applies only to children in the flow.
        child.PlaceIn(axis, low, extent, child.rect->anchor[axis]);
      }
    }
    if (!layout) return;
    const float start = low + layout->padding.Low()[axis];
    const float room = std::max(0.f, extent - layout->padding.Sum()[axis]);
    if (RunsAlong(axis)) {
      ArrangeLine(axis, start, room);
    } else if (Is(Layout::Kind::kGrid)) {
      ArrangeGrid(axis, start, room);
    } else {
      for (LayoutNode* child : flow) child->PlaceIn(axis, start, room, layout->align[axis]);
    }
  }

  void ArrangeLine(int axis, float start, float room) {
    // `left` is what remains for the kFill children once the gaps and all others are paid for; it
    // may go negative.
    float left = room - Gaps(flow.size()), shares = 0, fitted = 0;
    for (const LayoutNode* child : flow) {
      if (child->rect->size[axis] == kFill) {
        shares += child->rect->share;
      } else {
        left -= child->Wanted(axis);
        if (child->rect->size[axis] == kFit) fitted += child->Wanted(axis);
      }
    }
    // In a row that is too narrow, whatever is as wide as its content gives way.
    const float squeeze = axis == kX && left < 0 && fitted > 0 ? std::max(0.f, 1 + left / fitted) : 1;
    // With 120 left, kFill children with shares 1 and 2 get 40 and 80. When squeezing, a room of
    // 100 with a fixed 40 and a fitted 80 has -20 left, so the fitted child shrinks by 0.75 to 60.
    const auto slotOf = [&](const LayoutNode* child) {
      if (child->rect->size[axis] == kFill) return std::max(0.f, left) * child->rect->share / shares;
      return child->Wanted(axis) * (child->rect->size[axis] == kFit ? squeeze : 1);
    };

    float used = Gaps(flow.size());
    for (const LayoutNode* child : flow) used += slotOf(child);
    float at = start + (room - used) * layout->align[axis];
    // A column runs downwards, so its last child is the lowest.
    for (size_t i = 0; i < flow.size(); ++i) {
      // Slots are filled from the low edge up, so a row goes through its children forwards and a
      // column backwards; `reversed` swaps both.
      LayoutNode* child = flow[(axis == kX) != layout->reversed ? i : flow.size() - 1 - i];
      child->PlaceIn(axis, at, slotOf(child), 0.5f);
      at += slotOf(child) + layout->spacing;
    }
  }

  void ArrangeGrid(int axis, float start, float room) {
    const float cellWidth = std::max(0.f, room - Gaps(Columns())) / Columns();
    // Rows are stacked from the upper edge down. This matters only for y; for x the height stays 0
    // and `top` isn't used.
    float top = start + room;
    for (size_t first = 0; first < flow.size(); first += Columns()) {
      const Nodes row = GridRow(first);
      const float height = axis == kY ? MostWanted(row, kY) : 0;
      for (size_t column = 0; column < row.size(); ++column) {
        const float from = axis == kX ? start + column * (cellWidth + layout->spacing) : top - height;
        row[column]->PlaceIn(axis, from, axis == kX ? cellWidth : height, layout->align[axis]);
      }
      top -= height + layout->spacing;
    }
  }

  void PlaceIn(int axis, float start, float room, float alignment) {
    const float asked = rect->size[axis];
    const float inside = std::max(0.f, room - Margins(axis));
    float extent = Wanted(axis) - Margins(axis);
    if (asked == kWindow) extent = windowSize[axis];
    if (asked == kFill) extent = std::min(inside, rect->maxSize[axis]);
    // This makes a child follow a squeezed slot. One that overflows keeps its full width and
    // sticks out of it.
    if (asked == kFit && axis == kX && !rect->floating && !rect->overflows) extent = std::min(extent, inside);
    // Low edge, low margin, share of the spare room, then the way to the pivot. A start of -100,
    // room 200, margins of 10, extent 80, alignment and pivot 0.5 give -100 + 10 + 50 + 40 = 0.
    rest[axis] =
        start + rect->margin.Low()[axis] + (room - Margins(axis) - extent) * alignment + Pivot()[axis] * extent;
    Arrange(axis, extent);
  }

  Vec2 Pivot() const { return rect ? rect->pivot : Anchor::kCenter; }

  // `parentRest` is where the parent rests on the canvas.
  void Apply(Vec2 parentRest) {
    if (rect) {
      // On an axis of size kWindow this replaces the place found by PlaceIn: the parent's offset
      // is cancelled, so the pivot rests on the canvas origin.
      rest = glm::mix(rest, -parentRest, glm::equal(rect->size, Vec2(kWindow)));
      rect->laidOut = size;
      object.SetRestPosition({rest, 0});
    }
    // Children go first, so an element that hears OnLaidOut finds everything under its object
    // already placed.
    for (LayoutNode& child : children) child.Apply(parentRest + rest);
    for (Element* element : elements) element->OnLaidOut();
  }

  Object& object;
  Vec2 windowSize;
  Rect* rect = nullptr;  // Without one, the object stays where it is and hands its parent's size on.
  Layout* layout = nullptr;
  std::vector<Element*> elements;
  std::vector<LayoutNode> children;
  std::vector<LayoutNode*> flow;  // The children that count as content.

  Vec2 content{0};
  Vec2 size{0};
  Vec2 rest{0};
};

void LayOutCanvas(Object& canvas, Vec2 size, Vec2 windowSize) { LayoutNode(canvas, windowSize).LayOutAsRoot(size); }

}  // namespace pg::ui
