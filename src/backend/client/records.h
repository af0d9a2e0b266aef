#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/client/snapshot.h"

// The records of the tree. Other players write some of them, so each parser checks the ids and names that it hands
// out; what does not parse is logged and gives nothing.
namespace pg::backend {

// An asynchronous match as one of its players sees it.
struct MatchEntry {
  static constexpr int kDeclined = -3;
  static constexpr int kSurrendered = -2;
  static constexpr int kAbandoned = -1;
  static constexpr int kWaiting = 0;
  static constexpr int kChallenged = 1;  // Anything higher: the other player has finished a round.

  int state = kWaiting;
  std::string map;

  static std::optional<MatchEntry> Parse(std::string_view text);
  std::string ToText() const;
  bool operator==(const MatchEntry&) const = default;
};

// "<kind> <amount>" or "skin <item key>". A kind that this version does not know is an empty reward.
struct InboxReward {
  int coins = 0;
  int diamonds = 0;
  int xp = 0;
  std::string skin;

  static std::optional<InboxReward> Parse(std::string_view text);
  bool operator==(const InboxReward&) const = default;
};

struct InboxEntry {
  enum class Kind { match, gift, seasonReward };

  Kind kind = Kind::gift;
  std::string id;      // The other player's user id, or the gift's id.
  MatchEntry match;    // Of a match message. Without a map word the map is "FriendlyForest".
  InboxReward reward;  // Of the other two kinds.

  static std::optional<InboxEntry> Parse(std::string_view key, std::string_view text);
  bool operator==(const InboxEntry&) const = default;
};

struct SeasonRewardRow {
  int firstPlace = 1;
  int lastPlace = 1;
  int amount = 0;
  bool operator==(const SeasonRewardRow&) const = default;
};
using SeasonRewardTable = std::vector<SeasonRewardRow>;
SeasonRewardTable ParseSeasonRewardTable(const Snapshot& table);

struct BoardRow {
  std::string name;
  int score = 0;
  bool operator==(const BoardRow&) const = default;
};
using HighscoreBoard = std::vector<BoardRow>;
// In the snapshot's order.
HighscoreBoard ParseHighscoreBoard(const Snapshot& board);

// The server function that redeems a bonus code, and its answers.
inline constexpr std::string_view kCheckBonuscode = "checkBonuscode";
inline constexpr std::string_view kBonuscodeSuccess = "success";
inline constexpr std::string_view kBonuscodeUsed = "double";
inline constexpr std::string_view kBonuscodeInvalid = "invalid";

}  // namespace pg::backend
