#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/records.h"

// What the two tutorials have in common.
namespace pg {

class ControlCam;
class Entity;

void LogTutorialEvent(std::string_view name, bool success = true);

// Only for a player who has never completed one.
void LogTutorialBegin();

// A first completion earns the win and the tutorial's own event; a later one only "Completed".
void AddTutorialMatchEvents(std::vector<std::string>& matchEvents);

// The first time: saves the completion, reports it and grants the chest. These go together, so that a player who
// quits in between is never granted the chest twice.
void CompleteTutorial(ChestPtr rewardChest);

// Tells whether the records behind the rewards screen can be loaded, unless `asker` has gone by then.
void CheckRewardContent(Entity& asker, std::function<void(bool loaded)> answer);

// The camera control of the match's ball, while there is one.
ControlCam* PlayerCamera();

// Finds out early in a tutorial whether the device keeps up.
class FrameRateTest {
 public:
  bool testFrames = false;
  std::vector<float> fpsValues;

  // Once a frame; it counts while `testFrames` is set.
  void SaveFrames();
  // Ends the test. Without samples it passes.
  bool CheckFpsGood();
};

}  // namespace pg
