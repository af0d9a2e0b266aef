#pragma once

#include "engine/core/component.h"

namespace pg {

// The scenes that are loaded by number.
inline constexpr int kLoaderScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kTutorialScene = 2;

// The first scene: asks for consent once, then leads to the tutorial or the menu. Its object also carries the opener
// of the consent popup.
class ApkStartLoadMenu : public Component {
 public:
  bool compliance = false;  // The consent question has been answered.

  void LoadMenu();
  void StartTutorial();

 private:
  void OnStart() override;
  Routine LoadNextScene();
};

}  // namespace pg
