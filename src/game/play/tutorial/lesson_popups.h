#pragma once

#include "game/play/tutorial/lesson_driver.h"
#include "game/play/tutorial/tour_popups.h"

namespace pg {

// On a popup of the lesson tutorial. It completes its lesson, at once or after a tick has been shown.
class TutorialPopups1 : public TutorialPopups {
 public:
  tutorialLesson lessonType = tutorialLesson::intro;
  bool useCheckbox = false;
  Ref<Object> checkbox;
  std::vector<Ref<Object>> closeAtCheckboxStart;
  Ref<Object> showObjectAfterTime;
  float waitTime = 0;

  // The lesson is achieved. Only the first call counts.
  void Done();
  // Reports the lesson and closes the popup.
  void FinishLesson();
  static void CloseInstructions(Object& instructions);

 private:
  void OnCreate() override;
  void OnStart() override;
  void AssetsNotLoaded() override { TutorialManager1::singleton->AssetsNotLoaded(); }

  bool finished = false;
};

// Shows its tick for a moment, then finishes its popup's lesson. The tick is its second child and has an animator.
class TutorialCheckbox : public Component {
 public:
  Ref<TutorialPopups1> tp;
  Ref<Object> check;

 private:
  void OnEnable() override { StartRoutine(Tick()); }

  Routine Tick();
};

// A remark on a shot; the end of its animation hides it.
class TutorialTextPopup : public Component {
 public:
  void DisableObj() { SetActive(false); }
};

}  // namespace pg
