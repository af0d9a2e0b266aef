#pragma once

#include <chrono>
#include <optional>

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Picture;
class Text;
}  // namespace ui

// The screen with the player's open matches. Its object also carries a scene transition.
class AsyncMatchMatches : public Component {
 public:
  // Null unless the screen is showing.
  static AsyncMatchMatches* Shown();

  Template headerNewMatch, headerYourTurn, headerWaiting;
  Template buttonNewMatch, buttonYourTurn, buttonWaiting;
  Ref<Object> parentSpawn;

  void ReloadMatches();
  // Fetches the opponent's turn and goes to the course. It runs here, because news from the backend replaces the rows.
  void Continue(AsyncMatch match);

 private:
  void OnEnable() override { ReloadMatches(); }
  void OnDisable() override;

  void AddGroup(const Template& header, const Template& row, const std::vector<AsyncMatch>& matches);
  Routine DownloadAndStart(int deposit);

  bool starting = false;
};

// One match in that list. A row need not have the three amounts.
class AsyncMatchYourTurnButton : public Component {
 public:
  static constexpr std::chrono::hours kTimePerTurn{24};

  AsyncMatch match;
  std::optional<std::chrono::milliseconds> timeLeft;  // When the row appeared; nothing without a last-move time.
  Ref<ui::Picture> mapImage;
  Ref<ui::Text> timeLeftText, usernameText, mapText;
  Ref<ui::Text> possibleWinText, entryFeeText;
  Ref<ui::Text> depositText;  // Its parent is hidden when nothing is due.

  bool IsTimeUp() const { return timeLeft && timeLeft->count() <= 0; }
  void ContinueAsyncMatch();
  void CancelMatch() { Cancel(match); }
  // Declines a challenge, and surrenders any other match.
  static void Cancel(const AsyncMatch& match);

 private:
  void OnStart() override;

  Routine ShowLevel();
  void ShowTimeLeft();
};

}  // namespace pg
