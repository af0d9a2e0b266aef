#pragma once

#include "engine/core/singleton.h"
#include "game/play/tutorial/tutorial_common.h"

namespace pg {

namespace ui {
class Text;
}
class Animator;
class GameManagerTutorial1;
class Player;

enum class tutorialLesson {
  intro,
  welcome,
  aim,
  holdPhone,
  pointDown,
  swingUp,
  waitforStopping,
  aimRough,
  aimPrecise,
  waitForFinish,
  finished,
};

// Leads a new player through the first-start tutorial: it sets up one lesson after the other and waits for each one's
// flag. Its object also carries the opener of the lesson popups.
class TutorialManager1 : public Component {
 public:
  static inline Singleton<TutorialManager1> singleton;

  // Set by the scene.
  Ref<GameManagerTutorial1> gmat;  // Inactive until the lessons begin.
  Template welcomePopup, aimPopup, holdPhonePopup, waitForFinishPoup, finishPoup, assetsNotLoadedPopup;
  Ref<Object> camAimDirection;  // Has the TutorialLineOfSight.
  Ref<Object> aimLessonTarget, aimRoughTarget, aimPreciseTarget;
  Ref<Object> aimPreciseLesson;  // Its child has an animator.
  Ref<Animator> lessonHandsAnimation, lessonHandsAnimationSmall;
  Ref<ui::Text> holdHandsText, pointDownText, swingUpText, aimPreciseText, loadingAssetsText;
  Ref<Object> clubTargetGhost, ballTargetArea;
  Ref<Object> endZone;  // The cup's trigger. It is off until the last putt, so that no lucky shot skips a lesson.
  Ref<Object> textTooWeak, textTooStrong, textTryAgain;
  Ref<Object> scoreScreen;
  Ref<Animator> enemyBall;
  ChestPtr rewardChest;

  tutorialLesson currentLesson = tutorialLesson::intro;
  Ref<Object> currentPopup;
  Ref<Object> currentPlayer;
  bool intro = false, welcome = false, aim = false, holdPhone = false, pointDown = false, swingUp = false;
  bool waitForStopping = false, aimRough = false, aimPrecise = false, waitForFinish = false, finish = false;

  // How the present shot has fared.
  bool area1Active = false;
  bool tooSoft = false;
  bool tooHard = false;
  bool finishedMap = false;

  // Ignored unless it is the current lesson.
  void FinishLesson(tutorialLesson lesson);
  void OpenLesson(const Template& popup);
  // Tells the popup that was opened last that its lesson is achieved.
  void FinishCurrentPopup() const;
  void StartedShooting();
  void HitEnemy(const std::string& state, float time);
  void FinishedTutorial();
  void AssetsNotLoaded() { OpenLesson(assetsNotLoadedPopup); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  Routine RunLessons();
  Routine TeachAiming();
  Routine TeachSwinging();
  Routine TeachReachingTheArea();
  Routine TeachRoughAim();
  Routine TeachPreciseAim();
  Routine TeachHolingOut();
  Routine ShowResult();
  Routine Await(tutorialLesson lesson);
  bool& FlagOf(tutorialLesson lesson);

  void TestFrameRate();
  void ShowControls(bool shown) const;
  void ShowSmallHint() const;
  void LineUpWith(const Object& target) const;
  Routine WatchShot();
  void CheckShot();
  void UndoShot(Object* feedback);

  Ref<Player> p;
  bool startedShooting = false;  // A shot is past its first second.
  FrameRateTest frameRate;
};

}  // namespace pg
