/*
 * Checks how text from outside becomes names, paths and records. Display names and paths are
 * accepted or refused as a whole, an inbox entry parses or yields nothing, and tables and boards
 * drop the rows that do not parse and keep the others.
 */
#include "backend/client/records.h"

#include <gtest/gtest.h>

#include "backend/client/names.h"
#include "backend/client/paths.h"

namespace pg::backend {
namespace {

TEST(BackendNames, OnlyHarmlessTextBecomesANameOrAPath) {
  // Length counts in characters, not bytes: the row of ä has more than 21 bytes and passes, while
  // "éé" has four and is too short.
  for (const char* name : {"Ann", "guest01234", "Zoë", "日本語", "a_b-c!", "ääääääääääääääääääää"}) {
    EXPECT_TRUE(IsValidDisplayName(name)) << name;
  }
  // The last three hold a zero-width space, a character cut off after its first byte, and an
  // encoded surrogate, which UTF-8 does not allow.
  for (const char* name : {"", "Al", "éé", "twentyonecharacters__", "two words", "tab\t", "a/b", "a\\b", "...", "<b>x",
                           "Ann\u200b", "Ann\xc3", "Ann\xed\xa0\x80"}) {
    EXPECT_FALSE(IsValidDisplayName(name)) << name;
  }
  for (const char* foreign : {"", "..", "ann/coins", "a\nb"}) {
    EXPECT_FALSE(IsValidPath(paths::UserName(foreign))) << foreign;
    EXPECT_FALSE(IsValidPath(paths::BoardEntry(paths::ClassicBoard("Forest"), foreign))) << foreign;
  }
  // Order goes by character code, where the capital B comes before the small a. Both players thus
  // arrive at the same name.
  EXPECT_EQ(MatchName("ua", "uB"), "uB,ua");
  EXPECT_EQ(MatchName("uB", "ua"), "uB,ua");
}

TEST(BackendRecords, InboxEntriesParseOrAreSkipped) {
  using enum InboxEntry::Kind;
  // A row without `entry` expects the text to be refused.
  struct Case {
    const char* key;
    const char* text;
    std::optional<InboxEntry> entry;
  };
  // A match without a map gets FriendlyForest. An unknown kind of gift such as "stars" still
  // parses, with an empty reward, whereas 99999999999 coins, more than 32 bits hold, spoil the
  // entry.
  for (const Case& test : {
           Case{"match u1", "-3  PirateCove", InboxEntry{match, "u1", {-3, "PirateCove"}}},
           Case{"match u1", "-2", InboxEntry{match, "u1", {-2, "FriendlyForest"}}},
           Case{"gift 7", "xp 40", InboxEntry{gift, "7", {}, {.xp = 40}}},
           Case{"gift 7", "skin Skin_Wheel", InboxEntry{gift, "7", {}, {.skin = "Skin_Wheel"}}},
           Case{"gift 7", "stars 3", InboxEntry{gift, "7"}},
           Case{"SeasonReward", "diamonds 20", InboxEntry{seasonReward, "", {}, {.diamonds = 20}}},
           Case{"match u1", "-2 ../../profile"},
           Case{"match ../u1", "-2"},
           Case{"match u1", ""},
           Case{"gift 7", "coins 99999999999"},
           Case{"gift 7", "skin ../x"},
           Case{"gift", "coins 5"},
           Case{"news 1", "coins 5"},
       }) {
    EXPECT_EQ(InboxEntry::Parse(test.key, test.text), test.entry) << test.key << " = " << test.text;
  }
}

TEST(BackendRecords, TablesSkipTheRowsThatDoNotParse) {
  // "10" counts although it is text. "9-2" runs backwards, "top" is no place and "lots" no number,
  // so those rows go, and the rest are sorted by place.
  const Snapshot table("Total", {{"11-50", 5}, {"4-10", "10"}, {"1", 100}, {"9-2", 1}, {"top", 1}, {"2", "lots"}});
  EXPECT_EQ(ParseSeasonRewardTable(table), (SeasonRewardTable{{1, 1, 100}, {4, 10, 10}, {11, 50, 5}}));
  const Snapshot board("Total", {{"Ann", 9}, {"Ben", "3"}, {"Cat", "x"}, {"Dan", 1L << 40}, {"<i>", 1}},
                       Order::byValue);
  EXPECT_EQ(ParseHighscoreBoard(board), (HighscoreBoard{{"Ben", 3}, {"Ann", 9}}));
}

}  // namespace
}  // namespace pg::backend
