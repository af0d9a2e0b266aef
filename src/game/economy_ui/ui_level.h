#pragma once

#include "engine/core/component.h"
#include "game/economy_ui/reward_particles.h"

namespace pg {

namespace ui {
class Button;
class Slider;
class Text;
}  // namespace ui

// The status bar. It counts towards the profile's experience and balances, one of them at a time, and opens a level-up
// screen for each level whose reward is still owed. Its sound events: 1 is the coin tick, 2 the experience tick.
class UiLevel : public Component {
 public:
  Template levelUpOverlay;
  Ref<ui::Slider> xpSlider;
  Ref<ui::Text> currentLevelText;
  Ref<ui::Text> currentXpInfo;
  Ref<ui::Text> userNameText;
  Ref<ui::Button> continueButton;  // Locked while a level-up lies ahead; may be unset.

  bool coinsShowing = false;  // It has the counters below.
  Ref<ui::Text> coinsText;
  Ref<ui::Text> diamondsText;
  Ref<Object> targetCoins;
  Ref<Object> targetDiamonds;
  Template bonusSpawnPrefab;
  bool uiSpawn = false;  // Bursts are placed under the bar.

  // What is on display.
  int currentLevel = 1;
  int lastLevelXP = 0;
  int targetXP = 0;
  int previousXP = 0;
  int previousCoins = 0;
  int previousDiamonds = 0;
  // Until the account has told them after a login whose restore failed, the bar and the counters show no number.
  bool xpKnown = true;
  bool coinsKnown = true;
  bool diamondsKnown = true;

  bool currentlyRunning = false;
  bool collected = true;  // False while a level-up screen is open.
  Ref<UiEffectBonusSpawner> spawner;

  void OpenShopCoins();
  void OpenShopDiamonds();
  void LevelUp();

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void SetUp();
  void ShowLevel(int level);
  void FollowExperience();
  void FollowBalances();
  void Display();

  Routine Run(Routine animation);
  Routine CountExperience();
  Routine AddCoins();
  Routine RemoveCoins();
  Routine AddDiamonds();
  void StartBurst(bool ofCoins, ParticleAmount amount);
  void EndBurst();

  bool started = false;
  int maxLevel = 0;
  RoutineHandle diamondCount;
};

}  // namespace pg
