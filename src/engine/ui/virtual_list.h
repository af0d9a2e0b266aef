#pragma once

#include <functional>
#include <map>

#include "engine/ui/element.h"

namespace pg::ui {

// The content of a vertical scroll view whose rows exist only while they are in view, so it can be any length.
class VirtualList : public Element {
 public:
  // Creates row `index` as a child of `list`. It is called again whenever the row comes back into view.
  using MakeRow = std::function<Object&(Object& list, int index)>;

  float rowHeight = 110;
  float spacing = 0;

  void SetRows(int count, MakeRow makeRow);
  void Clear() { SetRows(0, nullptr); }
  int Count() const { return count; }
  // Makes that row exist, wherever it lies, until the rows are set again.
  Object& KeepRow(int index);

  float ContentHeight(float width) override;

 private:
  struct Row {
    Ref<Object> object;
    bool kept = false;
  };

  void OnEnable() override { StartRoutine(FollowView()); }
  Routine FollowView();
  void ShowRowsInView();
  Row& Ensure(int index);

  int count = 0;
  MakeRow makeRow;
  std::map<int, Row> rows;
};

}  // namespace pg::ui
