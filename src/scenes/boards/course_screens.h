#pragma once

namespace pg {

struct MainMenu;

// The course lists behind the classic and quick-play buttons, the map information overlay and the opponent search.
void BuildCourseScreens(MainMenu& menu);

}  // namespace pg
