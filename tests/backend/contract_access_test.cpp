#include "backend/contract_fixture.h"

namespace pg::backend {
namespace {

using enum ErrorCode;
using enum Operation;

// Ann has invited Ben and has a match with him. Cat is a third player and N is not signed in.
// In paths and values {0}, {1} and {2} are the ids of Ann, Ben and Cat.
struct Rule {
  Operation operation;
  const char* path;
  std::string_view allowed;  // Everybody else is refused.
  const char* value = "0";
};

constexpr Rule kRules[] = {
    {get, "usernames", "ABCN"},
    {set, "usernames/Annie", "A", "{0}"},
    {remove, "usernames/Annie", "A"},
    {remove, "usernames", ""},

    {get, "Highscore/Classic", "ABCN"},
    {set, "Highscore/Classic/Forest/Total/Ann", "A"},
    {remove, "Highscore/Classic/Forest/Total/Ann", "A"},
    {set, "Highscore/Classic/Forest/Total/ann", ""},
    {set, "Highscore/Classic/Ann", ""},
    {set, "Highscore/QuickPlay/2SeasonAmount/Total/Ann", "", "9999"},

    {get, "SeasonRewards", "ABCN"},
    {set, "SeasonRewards/SeasonTimestamp", ""},

    {get, "users/{0}", "A"},
    {get, "users/{0}/coins", "A"},
    {get, "users/{0}/username", "ABC"},
    {get, "users", ""},
    {set, "users/{0}/coins", "A"},
    {set, "users/{0}/IAP/packsActive/Sale", "A"},
    {set, "users/{0}/LastSeason/Total", ""},
    {remove, "users/{0}", ""},

    {set, "tokens/{0}", "A"},
    {get, "tokens/{0}", ""},

    {get, "skins/{0}", "ABC"},
    {set, "skins/{0}/Hat", "A", ""},
    {get, "ghosts/QuickPlay/Forest", "ABC"},
    {set, "ghosts/Total/Forest/{0}", "A"},
    {set, "ghosts/QuickPlay/Forest/{0}/2", "A"},
    {set, "ghosts/QuickPlay/Forest/{0}/{1}", "A"},
    {set, "ghosts/Royale/Island/3/{0}", "A"},
    {remove, "ghosts/Royale/Island/3", ""},

    {get, "friends/{1}/invites", "B"},
    {set, "friends/{2}/invites/{0}", "A"},
    {remove, "friends/{2}/invites/{0}", "C"},
    {set, "friends/{0}/friends/{2}", ""},
    {set, "friends/{0}/friends/{1}", "B"},
    {set, "friends/{1}/friends/{0}", "B"},
    {get, "friends/{0}/friends", "A"},
    {remove, "friends/{0}/friends/{1}", "AB"},

    {get, "matches/{0}", "A"},
    {set, "matches/{0}/{1}", "AB", "2 Forest"},
    {get, "matches timestamp/{0},{1},Forest/timestamp", "AB"},
    {set, "matches timestamp/{0},{1},Forest/timestamp", ""},
    {remove, "matches timestamp/{0},{1},Forest", "AB"},
    {get, "matches timestamp", ""},

    {get, "messages/{0}", "A"},
    {set, "messages/{0}/match {1}", "B", "-2 Forest"},
    {set, "messages/{0}/match {2}", "", "-2 Forest"},
    {set, "messages/{0}/match {2}", "A", "-1"},
    {set, "messages/{0}/gift 1", "", "coins 9999"},
    {remove, "messages/{0}/match {1}", "A"},
    {remove, "matches/{0}/{1}", "AB"},

    {get, "IAP/packs/public", "ABC"},
    {set, "IAP/packs/public/Sale/Rewards/coins", ""},
    {get, "ghostsQuickplayStarter/QuickPlay/Forest", "ABC"},
    {set, "ghostsQuickplayStarter/QuickPlay/Forest/{0}/0", ""},
    {get, "accounts", ""},
    {set, "elsewhere/{0}", ""},

    {getFile, "Content/Packs/Images/Sale.jpg", "ABC"},
    {putFile, "Content/Packs/Images/Sale.jpg", ""},
    {getFile, "Ghosts/QuickPlayBackup/QuickPlay/Forest/cell", "ABC"},
    {putFile, "Ghosts/QuickPlayBackup/QuickPlay/{0}", ""},
    {putFile, "Highscore/Forest/Total/{0}", "A"},
    {getFile, "Highscore/Forest/Total/{0}", "ABC"},
    {deleteFile, "Highscore/Forest/Total/{0}", "A"},
    {putFile, "Ghosts/QuickPlay/Forest/{0}/1", "A"},
    {putFile, "Ghosts/Royale/Island/3/{0}", "A"},
    {getFile, "Ghosts/Royale/Island/3/{0}", "ABC"},
    {putFile, "Matches/{0}/{1}", "B"},
    {getFile, "Matches/{0}/{1}", "A"},
    {deleteFile, "Matches/{0}/{1}", "AB"},
};

Outcome Attempt(TestDevice& device, Operation operation, const std::string& path, const std::string& value,
                const std::filesystem::path& file) {
  switch (operation) {
    case get: return device.Try(device.client.Get(path));
    case set: return device.Try(device.client.Set(path, value));
    case remove: return device.Try(device.client.Remove(path));
    case putFile: return device.Try(device.client.PutFile(path, file));
    case getFile: return device.Try(device.client.GetFile(path, file));
    default: return device.Try(device.client.DeleteFile(path));
  }
}

TEST_P(BackendContract, EachPathIsOpenToExactlyThoseItShouldBe) {
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben"), &cat = NewPlayer("Cat"), &nobody = NewDevice();
  ann.Set(paths::Invite(ben.Id(), ann.Id()), "0");
  Admin().PutFile(paths::BackupGhostFile("QuickPlay", "Forest"), "ghost");
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "ghost");

  for (const Rule& rule : kRules) {
    const auto fill = [&](const char* text) { return fmt::format(fmt::runtime(text), ann.Id(), ben.Id(), cat.Id()); };
    const std::string path = fill(rule.path);
    // The refused go first, and must leave the node as it was.
    for (const bool allowed : {false, true}) {
      const auto before = std::pair(Admin().Read(path), Admin().File(path));
      for (const auto& [letter, device] : {std::pair('N', &nobody), {'C', &cat}, {'B', &ben}, {'A', &ann}}) {
        if ((rule.allowed.find(letter) != std::string_view::npos) != allowed) continue;
        const Outcome expected = allowed ? kSuccess : letter == 'N' ? notSignedIn : forbidden;
        EXPECT_EQ(Attempt(*device, rule.operation, path, fill(rule.value), file), expected)
            << letter << ", operation " << static_cast<int>(rule.operation) << ", " << rule.path;
      }
      EXPECT_TRUE(allowed || before == std::pair(Admin().Read(path), Admin().File(path))) << rule.path;
    }
  }

  // What others will read has to have its form.
  EXPECT_EQ(ann.Try(ann.client.Set(paths::Match(ben.Id(), ann.Id()), "1 ../Forest")), malformed);
  EXPECT_EQ(ann.Try(ann.client.Set(paths::BoardEntry(paths::ClassicBoard("Forest"), "Ann"), "many")), malformed);
  EXPECT_EQ(ann.Try(ann.client.Set(paths::UserName(ann.Id()), "<b>Ann")), invalidName);
  EXPECT_EQ(ann.Try(ann.client.Set(paths::Username("Bot Bogey"), ann.Id())), invalidName);
}

TEST_P(BackendContract, OfTwoAccountsRacingForANameOneGetsIt) {
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben");
  const auto annClaims = ann.client.Set(paths::Username("Zoë"), ann.Id());
  const auto benClaims = ben.client.Set(paths::Username("ZOË"), ben.Id());
  const bool annWon = ann.Try(annClaims) == kSuccess;
  EXPECT_EQ(std::set({ann.Try(annClaims), ben.Try(benClaims)}), (std::set<Outcome>{kSuccess, nameTaken}));

  // The winner may respell it; it is free only when every spelling is released.
  TestDevice &winner = annWon ? ann : ben, &loser = annWon ? ben : ann;
  winner.Set(paths::Username("zoë"), winner.Id());
  winner.Await(winner.client.Remove(paths::Username(annWon ? "Zoë" : "ZOË")));
  EXPECT_EQ(loser.Try(loser.client.Set(paths::Username("zOë"), loser.Id())), nameTaken);
  winner.Await(winner.client.Remove(paths::Username("zoë")));
  loser.Set(paths::Username("zOë"), loser.Id());
}

}  // namespace
}  // namespace pg::backend
