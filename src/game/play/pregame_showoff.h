#pragma once

#include "engine/core/component.h"

namespace pg {

namespace ui {
class Text;
}
class Animator;

// The intro that presents both players. The match starts when its object is destroyed.
class PregameShowoff : public Component {
 public:
  Ref<Object> lightScene;
  Ref<Object> lightShowOff;
  Ref<ui::Text> playerNameText;
  Ref<ui::Text> playerLevelText;
  Ref<ui::Text> enemyNameText;
  bool tutorialMode = false;

 private:
  void OnStart() override;
  void OnUpdate() override { ShowNames(); }  // The opponent's may still be on its way.
  void OnDestroy() override;

  void ShowNames();
};

// Beside the animator of the intro's camera, whose clip calls the two handlers.
class PregameShowoffCamera : public Component {
 public:
  Ref<Object> o;  // The intro.
  Ref<Animator> myBall;
  Ref<Animator> enemyBall;

  void EnemyBallAnimation();
  void Finished() { o->Destroy(); }

 private:
  void OnStart() override;
};

}  // namespace pg
