/*
 * Keeps row objects only for the indices near the visible part of the list. SetRows discards the
 * old rows and FollowView checks the position again every frame; both go through ShowRowsInView,
 * which drops rows that left the range and has Ensure make those that entered it. KeepRow uses
 * Ensure too, but marks its row so that scrolling does not remove it.
 */
#include "engine/ui/virtual_list.h"

#include "engine/ui/scroll_view.h"

namespace pg::ui {

void VirtualList::SetRows(int newCount, MakeRow newMakeRow) {
  for (auto& [index, row] : rows) {
    if (row.object) row.object->Destroy();
  }
  rows.clear();
  count = newCount;
  makeRow = std::move(newMakeRow);
  ShowRowsInView();
}

Object& VirtualList::KeepRow(int index) {
  Row& row = Ensure(index);
  row.kept = true;
  return *row.object;
}

// The last row has no spacing after it: 3 rows of 110 with spacing 10 take 350. An empty list
// would come out negative, hence the floor.
float VirtualList::ContentHeight(float) { return std::max(0.f, count * (rowHeight + spacing) - spacing); }

VirtualList::Row& VirtualList::Ensure(int index) {
  Row& row = rows[index];
  if (row.object) return row;
  row.object = makeRow(Owner(), index);
  Rect& rect = row.object->GetOrAdd<Rect>();
  rect.floating = true;
  rect.anchor = Anchor::kTop;
  rect.size.y = rowHeight;
  rect.margin.top = index * (rowHeight + spacing);
  return row;
}

// A routine runs after the update handlers, which scroll, and early enough for new rows to start within the frame.
Routine VirtualList::FollowView() {
  while (true) {
    co_await NextFrame();
    ShowRowsInView();
  }
}

void VirtualList::ShowRowsInView() {
  constexpr int kSpare = 2;
  const ScrollView* view = Owner().GetInParents<ScrollView>();
  const float viewHeight = view && view->GetRect().Size().y > 0 ? view->GetRect().Size().y : kCanvasHeight;
  const float top = Owner().LocalPosition().y;
  const int first = std::max(0, static_cast<int>(top / (rowHeight + spacing)) - kSpare);
  // For an empty list this is -1, so the loop below makes nothing.
  const int last = std::min(count - 1, static_cast<int>((top + viewHeight) / (rowHeight + spacing)) + kSpare);

  std::erase_if(rows, [&](const auto& entry) {
    const auto& [index, row] = entry;
    const bool gone = !row.kept && (index < first || index > last);
    if (gone && row.object) row.object->Destroy();
    return gone;
  });
  for (int index = first; index <= last; ++index) Ensure(index);
}

}  // namespace pg::ui
