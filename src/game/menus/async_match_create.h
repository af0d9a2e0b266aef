#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/profile/records.h"

// The three screens that lead to a new match between friends: whom, where, and the stake.
namespace pg {

namespace ui {
class Dropdown;
class Text;
}  // namespace ui

// Says so in the banner when the player has too few.
bool CanPayMatchFee(int coins);

// Lists the friends against whom no match is open.
class AsyncMatchChoose : public Component {
 public:
  Template chooseFriendButton;
  Ref<Object> friendsParent;
  Ref<Object> selectAsyncMap;

 private:
  void OnEnable() override { ListFriends(); }
  void OnUpdate() override;

  void ListFriends();

  std::vector<std::string> listed;
};

class AsyncMatchChooseFriendButton : public Component {
 public:
  std::string enemyName;  // A user id.
  Ref<ui::Text> text;
  Ref<Object> thisScreen, nextScreen;

  void SetEnemy();

 private:
  void OnStart() override;
};

// Its object also carries a scene transition.
class AsyncMatchCreate : public Component {
 public:
  LevelPtr lvl;
  Ref<ui::Text> enemyNameText;
  Ref<ui::Text> depositText, totalText;
  Ref<Object> levelSpawn;
  Ref<Object> levelObject;  // The chosen course's tile, of which a copy is shown.
  Ref<ui::Dropdown> map;    // A screen need not have one.

  void CreateMapOptions();
  void StartAsyncMatch();
  // The preview, the bill and the map drop-down, for the course chosen last.
  void ShowChoice();

 private:
  void OnEnable() override;
  void OnUpdate() override;

  int Stake() const;

  bool starting = false;
};

class ScreenAsyncMapSelection : public Component {
 public:
  Ref<AsyncMatchCreate> amc;

  void SelectLevel(LevelPtr lvl);

 private:
  void OnEnable() override;
};

}  // namespace pg
