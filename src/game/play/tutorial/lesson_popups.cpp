/*
 * Carries a popup from an achieved lesson to its closing. Done either finishes the lesson at once
 * or shows the checkbox, whose TutorialCheckbox starts Tick when enabled and calls FinishLesson
 * after two waits of 0.6 seconds.
 */
#include "game/play/tutorial/lesson_popups.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/ui/popup.h"

namespace pg {

void TutorialPopups1::OnCreate() {
  if (useCheckbox) checkbox->SetActive(false);
  if (showObjectAfterTime) showObjectAfterTime->SetActive(false);
}

void TutorialPopups1::OnStart() {
  if (showObjectAfterTime) CallAfter("ShowObject", waitTime, [this] { showObjectAfterTime->SetActive(true); });
}

void TutorialPopups1::Done() {
  if (std::exchange(finished, true)) return;
  if (!useCheckbox) return FinishLesson();
  for (Object* instructions : closeAtCheckboxStart) CloseInstructions(*instructions);
  checkbox->SetActive(true);
}

void TutorialPopups1::FinishLesson() {
  TutorialManager1::singleton->FinishLesson(lessonType);
  Get<ui::Popup>()->Close();
}

void TutorialPopups1::CloseInstructions(Object& instructions) {
  // The half second is shorter than Tick's 1.2, so the instructions have shrunk away before the
  // popup closes.
  TweenScale(instructions, 0, 0.5f).Eased(Ease::InQuint);
}

Routine TutorialCheckbox::Tick() {
  // Replaces any value set from outside.
  check = Owner().Child(1);
  co_await Wait(0.6f);
  check->Get<Animator>()->SetTrigger("Exit");
  co_await Wait(0.6f);
  tp->FinishLesson();
}

}  // namespace pg
