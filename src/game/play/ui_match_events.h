#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/play/match_settlement.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Picture;
class Text;
}  // namespace ui

// The screen after a match: lists its events, adds up their rewards, may win a chest, and credits all of it once,
// however early it is left. Its object also carries the scene transition that leaves the course.
class UiMatchEvents : public Component {
 public:
  std::vector<std::string> matchEventsNames;  // One per occurrence; set before the screen starts.
  // What the match has owed already, if it has; set before the screen starts. Otherwise the screen owes it.
  std::optional<MatchSettlement> settlement;

  Template listingTemplate;
  Ref<Object> matchEventsParent;
  // The first text of the three amount displays is the amount.
  Template coinDisplay;
  Template xpDisplay;
  Template diamondDisplay;
  Template chestDisplay;
  Ref<Object> rewardsParent;
  Ref<Object> userInfoObject;  // Shown when the list is complete.

  std::vector<MatchEventPtr> events;
  int coinReward = 0;
  int xpReward = 0;
  int diamondsReward = 0;  // From level-ups, which credit it themselves.
  Ref<Object> coinRewardObj;
  bool rewarded = false;

  virtual void FinishMatch();
  void RewardPlayer();
  // Pays, and keeps whatever else the result has earned, for a player who leaves before the screen is done.
  virtual void SettleUp() { RewardPlayer(); }
  void AddDiamondsReward(int diamonds);
  // Where reward particles start.
  Vec3 RewardPosition() const { return (coinRewardObj ? coinRewardObj : rewardsParent)->Position(); }

 protected:
  void OnStart() override;
  void OnDestroy() override { RewardPlayer(); }
  void OnQuit() override { RewardPlayer(); }
  virtual Routine SetMatchEvents();

 private:
  void Settle();
  Routine ListEvents();
  Object& AddAmount(const Template& display, int amount);
  Routine ShowWonChest();

  bool settled = false;
  ChestPtr wonChest;
  bool chestKept = false;
  Ref<Object> diamondRewardObj;
};

// One row of the list.
class UiMatchEventsListing : public Component {
 public:
  MatchEventPtr match;
  int matchAmount = 1;
  Ref<ui::Text> matchNameText;
  Ref<ui::Text> xpText;
  Ref<ui::Text> coinsText;
  Ref<ui::Text> matchAmountText;

 private:
  void OnStart() override;
};

// The display of a won chest.
struct UiMatchEventsChest : Component {
  Ref<ui::Picture> image;
  Ref<ui::Text> nameText;
  Ref<Object> noRoom;
};

}  // namespace pg
