/*
 * Lists a race's finishers and hands the player the prize for their place. Enabling the screen
 * picks the reward from the place held at that moment, while the rows are rewritten on every
 * update from the manager's finishing order. A prize is first booked as owed in the profile and
 * later paid from there; both steps look it up in `Prizes` by an index that starts at 0.
 */
#include "game/play/race/race_royale_placements.h"

#include <fmt/format.h>

#include "engine/core/save_store.h"
#include "engine/ui/scene_transition.h"
#include "engine/ui/text.h"
#include "game/play/race/game_manager_shot.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

constexpr Color kYellow = Rgb(0xffe14a);
constexpr Color kWhite = Rgb(0xffffff);

}  // namespace

std::array<RacePrize, RaceRoyalePlacements::kPlaces> RaceRoyalePlacements::Prizes() const {
  return {{{.diamonds = 300},
           {.chest = chestVip},
           {.chest = chestRare},
           {.chest = chestBasic},
           {.coins = 500},
           {.coins = 400},
           {.coins = 300},
           {.coins = 200},
           {.coins = 100},
           {.coins = 50}}};
}

void RaceRoyalePlacements::OnCreate() { gms = GameManagerShot::Current(); }

void RaceRoyalePlacements::OnEnable() {
  userID = BigManager::singleton->userID;
  username = OwnName();
  const std::optional<int> place = gms->OwnPlace();
  // An empty `place` equals no index, so without one every reward stays hidden.
  for (int i = 0; i < std::ssize(rewards); ++i) rewards[i]->SetActive(i == place);
  betterLuckNextTime->SetActive(!place);
  OnUpdate();
}

void RaceRoyalePlacements::OnUpdate() {
  const std::vector<std::string>& order = gms->finishedPlayers;
  for (size_t i = 0; i < usernames.size(); ++i) {
    const bool taken = i < order.size();
    const bool own = taken && order[i] == userID;
    usernames[i]->text = taken ? NameOf(order[i]) : "---";
    usernames[i]->style.color = own ? kYellow : kWhite;
    if (i < rowPrizes.size()) rowPrizes[i]->SetActive(own);
  }
}

std::string RaceRoyalePlacements::NameOf(const std::string& uid) const {
  if (uid == userID) return username;
  // Ids and names run parallel by start slot, so the position of the id is also that of the name.
  return gms->enemysUsernames.at(std::ranges::find(gms->enemysUid, uid) - gms->enemysUid.begin());
}

void RaceRoyalePlacements::OwePrize(int place) const {
  if (place >= kPlaces) return;
  const RacePrize prize = Prizes()[place];
  BigManager::singleton->OweRacePrize(prize.diamonds, prize.coins, prize.chest ? prize.chest->name : "");
}

void RaceRoyalePlacements::GetReward() {
  // No place is treated as `kPlaces`, so one test turns away both a missing place and one beyond
  // the prizes.
  const int place = gms->OwnPlace().value_or(kPlaces);
  if (place >= kPlaces) return;
  const Vec3 from = rewards.front()->Parent()->Position();
  if (BigManager::singleton->PayOwedRacePrize(from, Prizes()[place].chest)) {
    // Logged only when the payment reports success; the name counts from 1, so index 0 gives
    // "royale_placement1".
    LogRaceEvent(fmt::format("royale_placement{}", place + 1));
  }
}

void RaceRoyalePlacements::ResetMatch() {
  if (gms->currentPlayer) return;  // The ball goes when the reward has been paid.
  if (BigManager::singleton->freeChestSaved) return Get<ui::SceneTransition>()->PerformTransition();
  gms->ShowEntry();
}

}  // namespace pg
