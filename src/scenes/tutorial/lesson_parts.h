#pragma once

#include "scenes/kit/widget.h"

// The two halves of what the lesson tutorial's driver acts on.
namespace pg {

class TutorialManager1;

// How far beside the cup's middle the aim may pass in the lesson on precise aiming: the ring that is drawn round it.
inline constexpr float kCupAimTolerance = 0.125f;

// What stands on the hole: arrows, zones, the aim detector and the coach's ball. The hole's marks give the places.
void BuildLessonProps(TutorialManager1& driver, Object& hole);

// Popups, instructions, hints and the result. `shootButton` gets a prompt.
void BuildLessonInterface(TutorialManager1& driver, const Widget& shootButton);

// Gives the usual club what the club target needs to notice it.
Template LessonClub(Template club);

}  // namespace pg
