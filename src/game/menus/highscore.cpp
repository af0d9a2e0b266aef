/*
 * Shows a leaderboard in full or cut down to the player and friends, with the player's own entry
 * repeated on a separate line. Open copies names and scores from a tile, the friends' lists are
 * derived from those, and later changes of view go through ShowView, which refills the rows after
 * a short delay. Names and values are aligned by index, so they are reversed and filtered
 * together.
 */
#include "game/menus/highscore.h"

#include "base/text.h"
#include "engine/ui/text.h"
#include "engine/ui/virtual_list.h"
#include "game/online/backend_manager.h"
#include "game/online/board_tile.h"
#include "game/profile/big_manager.h"
#include "game/shell/scroll_to_center.h"

namespace pg {
namespace {

constexpr Color kOwnName = Rgb(0xffe14d);
constexpr float kRefreshDelay = 0.1f;

// A score that cannot be parsed shows as 0.
std::string ScoreText(const std::string& value) { return WithThousands(ParseInt64(value).value_or(0)); }
std::string PlaceText(int place) { return fmt::format("{}.", place); }

}  // namespace

bool IsPlayerOrFriend(const std::string& name) {
  return name == BigManager::singleton->username || std::ranges::count(BackendManager::singleton->friendsList, name);
}

void ScreenHighscoreListing::OnStart() {
  userNrText->text = PlaceText(userNr);
  userNameText->text = userName;
  userScoreText->text = ScoreText(userScore);
  coinSymbolObj->SetActive(coinSymbol);
  ownMark->SetActive(own);
  if (own) userNameText->style.color = kOwnName;
  // Sibling indices count from 0 and places from 1, so place 1 lights the first medal. A place
  // beyond the last medal lights none.
  for (Object* medal : medals->Children()) medal->SetActive(medal->SiblingIndex() + 1 == userNr);
}

void ScreenHighscore::Open(const std::string& header, const BoardTile& tile, bool reversed) {
  names = tile.globalHighscoreNames;
  values.clear();
  for (const int score : tile.globalHighscoreScore) values.push_back(std::to_string(score));
  if (reversed) {
    std::ranges::reverse(names);
    std::ranges::reverse(values);
  }
  // Comes after the lists are filled, since OnEnable derives the friends' view from them.
  SetActive(true);
  headerText->text = header;
}

void ScreenHighscore::OnStart() {
  friends = false;
  global = true;
  SetUpRank(names, values);
  SortFriendsList();
  started = true;
}

void ScreenHighscore::OnEnable() {
  if (!started) return;
  SortFriendsList();
  ShowView(false);
}

void ScreenHighscore::OpenGlobalHighscore() {
  if (!global) ShowView(false);
}

void ScreenHighscore::OpenFriendsHighscore() {
  if (!friends) ShowView(true);
}

void ScreenHighscore::SortFriendsList() {
  friendsNames.clear();
  friendsValues.clear();
  for (size_t i = 0; i < names.size(); ++i) {
    if (!IsPlayerOrFriend(names[i])) continue;
    friendsNames.push_back(names[i]);
    friendsValues.push_back(values.at(i));
  }
}

void ScreenHighscore::ShowView(bool friendsOnly) {
  friends = friendsOnly;
  global = !friendsOnly;
  // Stops a refill that is still waiting, so that quick switching cannot put the previous view's
  // rows into this one.
  refresh.Stop();
  refresh = StartRoutine(friendsOnly ? StartDelay(friendsNames, friendsValues) : StartDelay(names, values));
}

// Takes copies, because the routine sleeps and the members may change meanwhile.
Routine ScreenHighscore::StartDelay(std::vector<std::string> list, std::vector<std::string> scores) {
  myRankGO = nullptr;
  parentListings->Clear();
  parentListings->Owner().SetLocalPosition(Vec3(0));
  emptyNote->SetActive(false);
  co_await Wait(kRefreshDelay);
  SetUpRank(std::move(list), std::move(scores));
}

void ScreenHighscore::SetUpRank(std::vector<std::string> list, std::vector<std::string> scores) {
  const int count = static_cast<int>(list.size());
  // Searches from the back, so a name listed twice yields its last row. The base of a reverse
  // iterator lies one past the match: a match at index 2 has base 3 and gives 2, while no match
  // gives 0 - 1 = -1.
  const int own =
      static_cast<int>(std::find(list.rbegin(), list.rend(), BigManager::singleton->username).base() - list.begin()) -
      1;
  const bool listed = own >= 0;
  listingMeNameText->text = listed ? list[own] : "---";
  listingMeScoreText->text = listed ? ScoreText(scores.at(own)) : "---";
  listingMeNrText->text = listed ? PlaceText(own + 1) : "-";
  listingMeCoinSymbol->SetActive(listed && showCoinSymbol);
  emptyNote->SetActive(count == 0);
  emptyNote->text =
      friends ? "Neither you nor your friends are on this board yet." : "No scores to show. Be the first!";

  // The callback owns both lists, as rows may be asked for after this method has returned. They
  // are moved only here, once the lines above have read them.
  parentListings->SetRows(
      count, [this, own, list = std::move(list), scores = std::move(scores)](Object& parent, int index) -> Object& {
        Object& object = Instantiate(listing, parent);
        auto& row = *object.Get<ScreenHighscoreListing>();
        row.userNr = index + 1;
        row.userName = list[index];
        row.userScore = scores.at(index);
        row.coinSymbol = showCoinSymbol;
        row.own = index == own;
        return object;
      });
  if (!listed) return;
  myRankGO = parentListings->KeepRow(own);
  scrollObject->Get<ScrollToCenter>()->CenterOnItem(*myRankGO->Get<ui::Rect>());
}

}  // namespace pg
