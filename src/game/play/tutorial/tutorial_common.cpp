/*
 * Supplies the steps that both tutorials share: analytics, match events, the one-time completion,
 * a check of the reward records and a frame rate test. The saved completion key ties the first
 * three together: while it is missing, a run counts as the first and earns more.
 * `CompleteTutorial` writes that key, so the events must be added before it is called.
 */
#include "game/play/tutorial/tutorial_common.h"

#include "backend/client/analytics.h"
#include "backend/client/client.h"
#include "base/log.h"
#include "device/devices.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/play/control_cam.h"
#include "game/play/game_manager.h"
#include "game/play/match_rules.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/frame_rate.h"

namespace pg {
namespace {

namespace analytics = backend::analytics;

constexpr float kSlowestGoodRate = 21;  // Frames per second.

bool CompletedBefore() { return ProfileSaveFile().Has(save_key::kTutorialCompleted); }

void AddOnce(std::vector<std::string>& events, const std::string& name) {
  if (std::ranges::count(events, name) == 0) events.push_back(name);
}

}  // namespace

void LogTutorialEvent(std::string_view name, bool success) {
  Service<backend::Client>().LogEvent(name, {{analytics::kSuccess, success ? 1 : 0}});
}

void LogTutorialBegin() {
  if (!CompletedBefore()) Service<backend::Client>().LogEvent(analytics::kTutorialBegin);
}

// Starting from an empty list, a first run ends with the completion, win and tutorial events; a
// later run ends with the completion alone, and a win already in the list is taken out. A repeated
// call adds nothing.
void AddTutorialMatchEvents(std::vector<std::string>& matchEvents) {
  AddOnce(matchEvents, match_event::kCompleted);
  if (CompletedBefore()) {
    std::erase(matchEvents, match_event::kMatchWin);
  } else {
    AddOnce(matchEvents, match_event::kMatchWin);
    AddOnce(matchEvents, match_event::kTutorialFinished);
  }
}

void CompleteTutorial(ChestPtr rewardChest) {
  if (CompletedBefore()) return;
  const ProfileChange change;
  ProfileSaveFile().Save(save_key::kTutorialCompleted, true);
  BigManager::singleton->OpenFreeChest(std::move(rewardChest));
  Service<backend::Client>().LogEvent(analytics::kTutorialComplete);
  Service<device::Devices>().social.TutorialCompleted("1");
}

void CheckRewardContent(Entity& asker, std::function<void(bool loaded)> answer) {
  LoadAsset<const MatchEvent>(MatchEventAddress(match_event::kCompleted))
      .Then(asker, [answer = std::move(answer)](const MatchEventPtr& record) { answer(record != nullptr); });
}

ControlCam* PlayerCamera() {
  const GameManager* match = GameManager::singleton;
  return match && match->currentPlayer ? match->currentPlayer->GetInChildren<ControlCam>() : nullptr;
}

void FrameRateTest::SaveFrames() {
  if (testFrames) RecordFrameRate(fpsValues);
}

bool FrameRateTest::CheckFpsGood() {
  testFrames = false;
  const float mean = MeanFrameRate(fpsValues);
  LogInfo("Detected fps: {}", mean);
  // The bound is inclusive: a mean of 21 passes and 20.9 fails. The empty case is asked first, so
  // the mean of no samples never decides.
  return fpsValues.empty() || mean >= kSlowestGoodRate;
}

}  // namespace pg
