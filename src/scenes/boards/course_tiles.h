#pragma once

#include "scenes/kit/widget.h"

namespace pg {

// To copy a tile, instantiate its `Source()` with a `configure` that sets its LevelContainer's `level`.
Template ClassicTile();
Template QuickPlayTile();
Template AsyncTile();

// A carousel with one such tile for each course.
Widget AddCourseList(const Widget& parent, Template tile);

// The canvas units of a landscape window that show the tiles with their pictures beside their buttons.
inline constexpr float kCourseListBesideFrom = 1700;

}  // namespace pg
