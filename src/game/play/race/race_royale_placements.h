#pragma once

#include <array>

#include "engine/core/component.h"
#include "game/profile/records.h"

namespace pg {

namespace ui {
class Text;
}
class GameManagerShot;

// What one place wins: one of the three.
struct RacePrize {
  int diamonds = 0;
  ChestPtr chest;
  int coins = 0;
};

// The results of a race. The list goes on filling while ghosts are still on their way.
class RaceRoyalePlacements : public Component {
 public:
  static constexpr int kPlaces = 10;

  // All by place.
  std::vector<Ref<ui::Text>> usernames;
  std::vector<Ref<Object>> rewards;
  std::vector<Ref<Object>> rowPrizes;  // Beside the names; shown only on the player's row, as nobody else is paid.
  Ref<Object> betterLuckNextTime;
  ChestPtr chestVip, chestRare, chestBasic;

  Ref<GameManagerShot> gms;
  std::string userID;
  std::string username;

  std::array<RacePrize, kPlaces> Prizes() const;
  // At the cup, in the save that forgets the entry, so that a kill from then on leaves the prize to the next start.
  void OwePrize(int place) const;
  void GetReward();
  // Offers a new race or, while a won chest waits, goes to the menu that opens it.
  void ResetMatch();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;

  std::string NameOf(const std::string& uid) const;
};

}  // namespace pg
