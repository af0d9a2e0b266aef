#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace pg {

namespace ui {
class Text;
class VirtualList;
}  // namespace ui
class BoardTile;

// By display name.
bool IsPlayerOrFriend(const std::string& name);

// One row of a leaderboard.
class ScreenHighscoreListing : public Component {
 public:
  int userNr = 0;
  std::string userName;
  std::string userScore;
  bool coinSymbol = false;
  bool own = false;

  Ref<ui::Text> userNrText, userNameText, userScoreText;
  Ref<Object> coinSymbolObj;
  Ref<Object> ownMark;
  Ref<Object> medals;  // Child i marks place i + 1.

 private:
  void OnStart() override;
};

// Shows a board that somebody else has downloaded, whole or only its friends, with the player's row in the middle.
class ScreenHighscore : public Component {
 public:
  // Set before the screen is activated: best first, and aligned by index.
  std::vector<std::string> names, values;
  bool showCoinSymbol = false;  // Cleared when the screen is left.

  Ref<ui::Text> headerText;
  Ref<Object> scrollObject;  // Carries a ScrollToCenter.
  Ref<ui::VirtualList> parentListings;
  Template listing;
  Ref<ui::Text> emptyNote;
  Ref<ui::Text> listingMeNameText, listingMeScoreText, listingMeNrText;
  Ref<Object> listingMeCoinSymbol;

  std::vector<std::string> friendsNames, friendsValues;
  bool friends = false;
  bool global = true;
  bool started = false;
  Ref<Object> myRankGO;

  // Takes over a tile's board and activates the screen.
  void Open(const std::string& header, const BoardTile& tile, bool reversed = false);

  void OpenGlobalHighscore();
  virtual void OpenFriendsHighscore();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { showCoinSymbol = false; }

  void SortFriendsList();

 private:
  void ShowView(bool friendsOnly);
  Routine StartDelay(std::vector<std::string> list, std::vector<std::string> scores);
  void SetUpRank(std::vector<std::string> list, std::vector<std::string> scores);

  RoutineHandle refresh;
};

}  // namespace pg
