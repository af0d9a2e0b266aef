/*
 * Turns texts and snapshots of the tree into typed records. A single record comes back as an
 * optional, which is empty when a word count, number or identifier does not fit; a table keeps its
 * good rows and drops the bad ones. An inbox entry is read in two stages: the key decides the
 * kind, then the text goes to MatchEntry::Parse or InboxReward::Parse, whose failure makes the
 * whole entry fail.
 */
#include "backend/client/records.h"

#include <sstream>
#include <utility>

#include "backend/client/names.h"
#include "base/log.h"
#include "base/text.h"

namespace pg::backend {
namespace {

constexpr std::string_view kDefaultMap = "FriendlyForest";

std::vector<std::string> Words(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(std::move(word));
  return words;
}

// Returns nullopt so that a parser can log and give up in one statement. The text may come from
// other players, so it is cut to 80 bytes, and {:?} escapes control characters.
std::nullopt_t Skip(std::string_view what, std::string_view text) {
  LogWarning("Skipped {} that does not parse: {:?}", what, text.substr(0, 80));
  return std::nullopt;
}

}  // namespace

std::optional<MatchEntry> MatchEntry::Parse(std::string_view text) {
  const auto words = Words(text);
  const auto state = words.size() == 2 ? ParseInt(words[0]) : std::nullopt;
  if (!state || !IsValidIdentifier(words[1])) return Skip("a match entry", text);
  return MatchEntry{*state, words[1]};
}

std::string MatchEntry::ToText() const { return fmt::format("{} {}", state, map); }

std::optional<InboxReward> InboxReward::Parse(std::string_view text) {
  const auto words = Words(text);
  if (words.size() != 2) return Skip("a reward", text);
  const std::string& kind = words[0];
  if (kind == "skin" && IsValidIdentifier(words[1])) return InboxReward{.skin = words[1]};

  // The amount is read before an unknown kind is accepted, so "gems 5" is an empty reward, but
  // "gems many" gives nothing.
  const auto amount = ParseInt(words[1]);
  if (!amount) return Skip("a reward", text);
  if (kind == "coins") return InboxReward{.coins = *amount};
  if (kind == "diamonds") return InboxReward{.diamonds = *amount};
  if (kind == "xp") return InboxReward{.xp = *amount};
  return InboxReward{};
}

std::optional<InboxEntry> InboxEntry::Parse(std::string_view key, std::string_view text) {
  const auto words = Words(key);
  if (words.size() == 2 && words[0] == "match" && IsValidUserId(words[1])) {
    // The text "3" alone is read as "3 FriendlyForest". The formatted string is a temporary that
    // the argument only views; it lives until Parse returns, so the expression must stay inside
    // the call.
    const auto match = MatchEntry::Parse(Words(text).size() == 1 ? fmt::format("{} {}", text, kDefaultMap) : text);
    if (!match) return std::nullopt;
    return InboxEntry{.kind = Kind::match, .id = words[1], .match = *match};
  }

  const bool gift = words.size() == 2 && words[0] == "gift" && IsValidIdentifier(words[1]);
  if (!gift && key != "SeasonReward") return Skip("an inbox key", key);
  const auto reward = InboxReward::Parse(text);
  if (!reward) return std::nullopt;
  return InboxEntry{.kind = gift ? Kind::gift : Kind::seasonReward, .id = gift ? words[1] : "", .reward = *reward};
}

SeasonRewardTable ParseSeasonRewardTable(const Snapshot& table) {
  SeasonRewardTable rows;
  for (const Snapshot& row : table.Children()) {
    const std::string_view places = row.Key();
    const std::size_t dash = places.find('-');
    const auto first = ParseInt(places.substr(0, dash));
    // Without a dash the row covers one place: "3" gives 3 to 3, "4-10" gives 4 to 10, while "0"
    // and "10-4" are skipped.
    const auto last = dash == std::string_view::npos ? first : ParseInt(places.substr(dash + 1));
    if (!first || !last || *first < 1 || *last < *first) {
      Skip("a placement", places);
    } else if (const auto amount = row.Int()) {
      rows.push_back({*first, *last, *amount});
    }
  }
  return rows;
}

HighscoreBoard ParseHighscoreBoard(const Snapshot& board) {
  HighscoreBoard rows;
  for (const Snapshot& row : board.Children()) {
    // A name that is no key could not be addressed through paths::BoardEntry.
    if (!IsValidKey(row.Key())) {
      Skip("a name", row.Key());
    } else if (const auto score = row.Int()) {
      rows.push_back({row.Key(), *score});
    }
  }
  return rows;
}

}  // namespace pg::backend
