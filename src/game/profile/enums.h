#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "backend/client/paths.h"

namespace pg {

// The numbers and member names below reach save files, backend paths and ghost files: never reorder or rename them.
enum class gameMode { Total, Single, Race, AsyncClassic, Campaign, QuickPlay, Royale };
enum class typeOfRecord { HoleRecord, MapRecord, OnlineHole, OnlineMap, empty };
enum class enemyType { random, nextBestGlobal, nextBestFriend, personalBest, custom };
enum class skinRank { common, Epic, VIP, Legend };
enum class SkinType { Ball, Hat, Trail };
enum class winType { coins, diamonds, skin };
enum class difficultyLevel { easy, medium, hard, extreme };
enum class MessagesType { enemyEndedMatch, youEndedMatch, enemyIgnoredMatch, gift, seasonReward };
enum class EventPackType { StarterPack, Pack1, Pack2, Pack3 };
enum class PopupEventPackColor { green, blue, lightBlue, yellow, black, white, pink };

// An enumeration takes part in MemberName and ParseMember by having an overload of MemberNames.
constexpr auto MemberNames(gameMode) { return backend::paths::kModes; }
constexpr auto MemberNames(typeOfRecord) {
  return std::array{"HoleRecord", "MapRecord", "OnlineHole", "OnlineMap", "empty"};
}
constexpr auto MemberNames(enemyType) {
  return std::array{"random", "nextBestGlobal", "nextBestFriend", "personalBest", "custom"};
}
constexpr auto MemberNames(skinRank) { return std::array{"common", "Epic", "VIP", "Legend"}; }
constexpr auto MemberNames(SkinType) { return backend::paths::kSkinTypes; }
constexpr auto MemberNames(winType) { return std::array{"coins", "diamonds", "skin"}; }
constexpr auto MemberNames(difficultyLevel) { return std::array{"easy", "medium", "hard", "extreme"}; }
constexpr auto MemberNames(MessagesType) {
  return std::array{"enemyEndedMatch", "youEndedMatch", "enemyIgnoredMatch", "gift", "seasonReward"};
}
constexpr auto MemberNames(EventPackType) { return std::array{"StarterPack", "Pack1", "Pack2", "Pack3"}; }
constexpr auto MemberNames(PopupEventPackColor) {
  return std::array{"green", "blue", "lightBlue", "yellow", "black", "white", "pink"};
}

template <class Enum>
std::string MemberName(Enum member) {
  return MemberNames(member).at(static_cast<std::size_t>(member));
}

// Case-sensitive; nothing for a name that is no member.
template <class Enum>
std::optional<Enum> ParseMember(std::string_view name) {
  constexpr auto kNames = MemberNames(Enum{});
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (name == kNames[i]) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

// Nothing for a number that is no member, as a damaged save file may hold.
template <class Enum>
std::optional<Enum> MemberByNumber(int number) {
  if (number < 0 || static_cast<std::size_t>(number) >= MemberNames(Enum{}).size()) return std::nullopt;
  return static_cast<Enum>(number);
}

}  // namespace pg
