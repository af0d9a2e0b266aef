#pragma once

#include "scenes/kit/widget.h"

// The two halves of what the lesson tutorial's driver acts on.
namespace pg {

class TutorialManager1;

// What stands on the hole: arrows, zones, the aim detector and the coach's ball. The hole's marks give the places.
void BuildLessonProps(TutorialManager1& driver, Object& hole);

// Popups, instructions, hints and the result. `shootButton` gets a prompt.
void BuildLessonInterface(TutorialManager1& driver, const Widget& shootButton);

// Gives the usual club what the club target needs to notice it.
Template LessonClub(Template club);

}  // namespace pg
