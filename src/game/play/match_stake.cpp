/*
 * Keeps the one paid match under way as a text record in the profile save, and words it for the
 * player. Begin writes the record without an ending, NoteEnding adds the first ending that is
 * reported, Current reads it back and Forget deletes it. A damaged record is read as far as
 * possible: a bad amount becomes 0 and an unknown ending kStopped, but an unknown kind means no
 * stake at all.
 */
#include "game/play/match_stake.h"

#include <fmt/format.h>

#include "engine/core/save_store.h"

namespace pg {
namespace {

// One record: "kind", "course", "coins", "diamonds" and, once known, "ending", each as text.
constexpr char kStakeKey[] = "matchAtStake";

// Both lists are indexed by the enum's value, so their order must match the enumerators: "race" at
// index 1 is Kind::kRace. The texts are stored in saves, and a renamed one no longer matches older
// records.
constexpr const char* kKinds[] = {"quickPlay", "race"};
constexpr const char* kEndings[] = {"stopped", "closed", "connectionLost", "away"};

template <class Enum, size_t N>
std::optional<Enum> Parse(const std::string& text, const char* const (&names)[N]) {
  for (size_t i = 0; i < N; ++i) {
    if (text == names[i]) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

// Reads "50" as 50, "12x" as 12 and "-5" as 0. Text without a number and a number too large for
// int both make stoi throw a kind of logic_error, and so give 0.
int Amount(const SaveRecord& record, const std::string& field) {
  const auto found = record.find(field);
  if (found == record.end()) return 0;
  try {
    return std::max(0, std::stoi(found->second));
  } catch (const std::logic_error&) {
    return 0;
  }
}

// A new stake must be written without the field, since NoteEnding takes its presence to mean that
// the ending is settled. The default kStopped in the struct is therefore not saved by Begin.
SaveRecord Encode(const MatchStake& stake, bool withEnding) {
  SaveRecord record{{"kind", kKinds[static_cast<int>(stake.kind)]},
                    {"course", stake.course},
                    {"coins", std::to_string(stake.coins)},
                    {"diamonds", std::to_string(stake.diamonds)}};
  if (withEnding) record["ending"] = kEndings[static_cast<int>(stake.ending)];
  return record;
}

const char* HowItEnded(MatchStake::Ending ending) {
  switch (ending) {
    case MatchStake::Ending::kClosed: return "when the game was closed";
    case MatchStake::Ending::kConnectionLost: return "when the connection was lost";
    case MatchStake::Ending::kAway: return "while the game was in the background";
    // Shares the final return, which also serves a value outside the enum. Without a default case,
    // a compiler can warn about a new ending that has no words yet.
    case MatchStake::Ending::kStopped: break;
  }
  return "when the game stopped";
}

}  // namespace

std::string MatchStake::Entry() const {
  // Coins come first: a stake with both 50 coins and 2 diamonds names only the coins.
  if (coins > 0) return fmt::format("The entry of {} coins", coins);
  if (diamonds > 0) return fmt::format("The entry of {} diamonds", diamonds);
  return "Your free race of the day";
}

std::string MatchStake::Report() const {
  const std::string match = kind == Kind::kRace ? "Your race" : fmt::format("Your quick-play match on {}", course);
  return fmt::format("{} ended {}. {} is spent.", match, HowItEnded(ending), Entry());
}

std::optional<MatchStake> MatchStake::Current() {
  const auto records = ProfileSaveFile().Find<std::vector<SaveRecord>>(kStakeKey);
  // The record is stored as a list of one; an empty or longer list counts as no match.
  if (!records || records->size() != 1) return std::nullopt;
  const SaveRecord& record = records->front();
  const auto field = [&](const std::string& name) {
    const auto found = record.find(name);
    return found == record.end() ? std::string() : found->second;
  };
  const std::optional<Kind> kind = Parse<Kind>(field("kind"), kKinds);
  if (!kind) return std::nullopt;
  return MatchStake{.kind = *kind,
                    .course = field("course"),
                    .coins = Amount(record, "coins"),
                    .diamonds = Amount(record, "diamonds"),
                    .ending = Parse<Ending>(field("ending"), kEndings).value_or(Ending::kStopped)};
}

void MatchStake::Begin(const MatchStake& stake) {
  ProfileSaveFile().Save(kStakeKey, std::vector{Encode(stake, false)});
}

void MatchStake::NoteEnding(Ending ending) {
  const auto records = ProfileSaveFile().Find<std::vector<SaveRecord>>(kStakeKey);
  std::optional<MatchStake> stake = Current();
  // The stake is tested first because front() relies on Current() having found exactly one record.
  // The first ending stays: after kConnectionLost, a later kClosed changes nothing.
  if (!stake || records->front().contains("ending")) return;
  stake->ending = ending;
  ProfileSaveFile().Save(kStakeKey, std::vector{Encode(*stake, true)});
}

void MatchStake::Forget() {
  if (ProfileSaveFile().Has(kStakeKey)) ProfileSaveFile().Delete(kStakeKey);
}

}  // namespace pg
