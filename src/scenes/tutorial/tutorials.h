#pragma once

namespace pg {

struct MainMenu;

inline constexpr char kTourScene[] = "TutorialMap";

// The first-start tutorial, with its eleven lessons.
void BuildLessonScene();
// The three-hole tutorial, which the menu offers at any time.
void BuildTourScene();

void RegisterTutorials();
void BuildTutorialButton(MainMenu& menu);

}  // namespace pg
