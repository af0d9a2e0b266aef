/*
 * Checks which player may read, write or delete what on the backend, and with which error a
 * refusal comes. Each test signs in a few devices, acts through their clients and compares the
 * outcomes, while Admin() looks at the stored data independently of any player's rights. A table
 * of rules covers the plain permissions; the other tests play through sequences where the answer
 * depends on earlier steps, such as names, matches, results, quotas and rates. Within a test the
 * order of the calls is therefore part of what is tested. Limits are made small through Restart,
 * and time passes only through the test clock.
 */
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
  // One letter for each device that must succeed: "AB" means Ann and Ben, and an empty string
  // means that all four are refused.
  std::string_view allowed;  // Everybody else is refused.
  // Used by set alone. It is run through the formatter like the path, so "{0}" becomes Ann's id.
  const char* value = "0";
};

// The rows run from top to bottom against one shared state, so their order matters. Cat removes
// Ann's invite before the row in which Cat may not enter Ann's friends, whereas Ben, whose invite
// still stands, may. The match entries come before Ben's turn file, which needs them, and that
// file comes before his result, which needs a turn. The match itself is removed last.
constexpr Rule kRules[] = {
    {get, "usernames", "ABCN"},
    {set, "usernames/Annie", "A", "{0}"},
    {remove, "usernames/Annie", "A"},
    {remove, "usernames", ""},

    {get, "Highscore/Classic", "ABCN"},
    {set, "Highscore/Classic/FriendlyForest/Total/Ann", "A"},
    {remove, "Highscore/Classic/FriendlyForest/Total/Ann", "A"},
    {set, "Highscore/Classic/FriendlyForest/Total/ann", ""},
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
    {get, "ghosts/QuickPlay/FriendlyFriendlyForest", "ABC"},
    {set, "ghosts/Total/FriendlyForest/{0}", "A"},
    {set, "ghosts/QuickPlay/FriendlyForest/{0}/2", "A"},
    {set, "ghosts/Royale/IslandClimb/3/{0}", "A"},
    {remove, "ghosts/Royale/IslandClimb/3", ""},

    {get, "friends/{1}/invites", "B"},
    {set, "friends/{2}/invites/{0}", "A"},
    {remove, "friends/{2}/invites/{0}", "C"},
    {set, "friends/{0}/friends/{2}", ""},
    {set, "friends/{0}/friends/{1}", "B"},
    {set, "friends/{1}/friends/{0}", "B"},
    {get, "friends/{0}/friends", "A"},
    {remove, "friends/{0}/friends/{1}", "AB"},

    {get, "matches/{0}", "A"},
    {set, "matches/{0}/{1}", "AB", "2 FriendlyForest"},
    {set, "matches/{1}/{0}", "AB", "0 FriendlyForest"},
    {get, "matches timestamp/{0},{1},FriendlyForest/timestamp", "AB"},
    {set, "matches timestamp/{0},{1},FriendlyForest/timestamp", ""},
    {remove, "matches timestamp/{0},{1},FriendlyForest", "AB"},
    {get, "matches timestamp", ""},

    {putFile, "Matches/{0}/{1}", "B"},
    {get, "messages/{0}", "A"},
    {set, "messages/{0}/match {1}", "B", "-2 FriendlyForest"},
    {set, "messages/{0}/match {2}", "", "-2 FriendlyForest"},
    {set, "messages/{0}/match {2}", "A", "-1"},
    {set, "messages/{0}/gift 1", "", "coins 9999"},
    {remove, "messages/{0}/match {1}", "A"},

    {get, "IAP/packs/public", "ABC"},
    {set, "IAP/packs/public/Sale/Rewards/coins", ""},
    {get, "ghostsQuickplayStarter/QuickPlay/FriendlyFriendlyForest", "ABC"},
    {set, "ghostsQuickplayStarter/QuickPlay/FriendlyForest/{0}/0", ""},
    {get, "accounts", ""},
    {set, "elsewhere/{0}", ""},

    {getFile, "Content/Packs/Images/Sale.jpg", "ABC"},
    {putFile, "Content/Packs/Images/Sale.jpg", ""},
    {getFile, "Ghosts/QuickPlayBackup/QuickPlay/FriendlyForest/cell", "ABC"},
    {putFile, "Ghosts/QuickPlayBackup/QuickPlay/{0}", ""},
    {putFile, "Highscore/FriendlyForest/Total/{0}", "A"},
    {getFile, "Highscore/FriendlyForest/Total/{0}", "ABC"},
    {deleteFile, "Highscore/FriendlyForest/Total/{0}", "A"},
    {putFile, "Ghosts/QuickPlay/FriendlyForest/{0}/1", "A"},
    {putFile, "Ghosts/Royale/IslandClimb/3/{0}", "A"},
    {getFile, "Ghosts/Royale/IslandClimb/3/{0}", "ABC"},
    {getFile, "Matches/{0}/{1}", "A"},
    {deleteFile, "Matches/{0}/{1}", "AB"},
    {remove, "matches/{0}/{1}", "AB"},
};

// The value matters only for set. The file is the source for PutFile and the target for GetFile,
// and the default case is deleteFile.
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
  // This invite is what later lets Ben write himself into Ann's list of friends.
  ann.Set(paths::Invite(ben.Id(), ann.Id()), "0");
  Admin().PutFile(paths::BackupGhostFile("QuickPlay", "FriendlyForest"), "ghost");
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "ghost");

  for (const Rule& rule : kRules) {
    const auto fill = [&](const char* text) { return fmt::format(fmt::runtime(text), ann.Id(), ben.Id(), cat.Id()); };
    const std::string path = fill(rule.path);
    // The refused go first, and must leave the node as it was.
    for (const bool allowed : {false, true}) {
      const auto before = std::pair(Admin().Read(path), Admin().File(path));
      for (const auto& [letter, device] : {std::pair('N', &nobody), {'C', &cat}, {'B', &ben}, {'A', &ann}}) {
        // Picks the devices that belong to this pass. For "AB" the first pass takes N and Cat, the
        // second Ben and then Ann. When both may remove a node, Ann's removal finds it already
        // gone and must still succeed.
        if ((rule.allowed.find(letter) != std::string_view::npos) != allowed) continue;
        // A device without an account is told so, even at a path that is closed to everybody;
        // signed-in players get forbidden.
        const Outcome expected = allowed ? kSuccess : letter == 'N' ? notSignedIn : forbidden;
        EXPECT_EQ(Attempt(*device, rule.operation, path, fill(rule.value), file), expected)
            << letter << ", operation " << static_cast<int>(rule.operation) << ", " << rule.path;
      }
      // Compares the node only after the refused pass, as the allowed one is meant to change it.
      // Both the data and the file at the path are looked at, since a rule may concern either.
      EXPECT_TRUE(allowed || before == std::pair(Admin().Read(path), Admin().File(path))) << rule.path;
    }
  }

  // What others will read has to have its form.
  EXPECT_EQ(ann.Try(ann.client.Set(paths::Match(ben.Id(), ann.Id()), "1 ../FriendlyFriendlyForest")), malformed);
  EXPECT_EQ(ann.Try(ann.client.Set(paths::BoardEntry(paths::ClassicBoard("FriendlyForest"), "Ann"), "many")),
            malformed);
  EXPECT_EQ(ann.Try(ann.client.Set(paths::UserName(ann.Id()), "<b>Ann")), invalidName);
  EXPECT_EQ(ann.Try(ann.client.Set(paths::Username("Bot Bogey"), ann.Id())), invalidName);
}

TEST_P(BackendContract, OfTwoAccountsRacingForANameOneGetsIt) {
  TestDevice &ann = NewDevice(), &ben = NewDevice();
  for (TestDevice* device : {&ann, &ben}) device->Await(device->client.SignInAsGuest());
  // Both claims are started before either is waited for, so they can overlap. The names differ
  // only in case, including that of the letter outside ASCII.
  const auto annClaims = ann.client.Set(paths::Username("Zoë"), ann.Id());
  const auto benClaims = ben.client.Set(paths::Username("ZOË"), ben.Id());
  const bool annWon = ann.Try(annClaims) == kSuccess;
  // Asks for the outcome of the claim already made and sends no second one. Comparing as a set
  // accepts either winner, but demands exactly one success and one nameTaken.
  EXPECT_EQ(std::set({ann.Try(annClaims), ben.Try(benClaims)}), (std::set<Outcome>{kSuccess, nameTaken}));

  // The winner may respell it; it is free only when every spelling is released.
  TestDevice &winner = annWon ? ann : ben, &loser = annWon ? ben : ann;
  // The winner now holds two spellings. Removing the first leaves "zoë", which is enough to keep
  // the loser from "zOë"; only the second removal frees the name.
  winner.Set(paths::Username("zoë"), winner.Id());
  winner.Await(winner.client.Remove(paths::Username(annWon ? "Zoë" : "ZOË")));
  EXPECT_EQ(loser.Try(loser.client.Set(paths::Username("zOë"), loser.Id())), nameTaken);
  winner.Await(winner.client.Remove(paths::Username("zoë")));
  loser.Set(paths::Username("zOë"), loser.Id());
}

// Names are what the boards are kept by, so a player who could hold many could fill them.
TEST_P(BackendContract, AnAccountHoldsOneNameAndASecondWhileItMoves) {
  // The player starts out holding "Ann", so "Annie" is the second name and "Anna" would be a
  // third.
  TestDevice& ann = NewPlayer("Ann");
  const auto claim = [&](const char* name) { return ann.Try(ann.client.Set(paths::Username(name), ann.Id())); };
  EXPECT_EQ(claim("Annie"), kSuccess);
  EXPECT_EQ(claim("Anna"), forbidden);
  // Another spelling of a held name is an entry of its own and counts towards the limit.
  EXPECT_EQ(claim("ANNIE"), forbidden);
  EXPECT_EQ(claim("Annie"), kSuccess);  // Claiming again what it holds is no third name.

  // Moved: the old name goes, and the next move may begin.
  ann.Set(paths::UserName(ann.Id()), "Annie");
  ann.Await(ann.client.Remove(paths::Username("Ann")));
  EXPECT_EQ(claim("Anna"), kSuccess);
  EXPECT_EQ(KeysOf(Admin().Read(paths::Usernames())), (Texts{"Anna", "Annie"}));
}

// The limit stands far above what a game writes, which the journeys show; here it is small.
TEST_P(BackendContract, WritesOfOneAccountAreBoundedInRate) {
  // Set, Remove, PutFile and DeleteFile each use up one of the four writes, so the second write of
  // coins is the fifth and is refused.
  Restart([](ServiceOptions& options) { options.writesPerMinute = 4; });
  TestDevice &ann = NewDevice(), &ben = NewDevice();
  // Signs in as a guest instead of using NewPlayer, whose account already has a name, so that the
  // four writes below are the ones that count.
  for (TestDevice* device : {&ann, &ben}) device->Await(device->client.SignInAsGuest());
  const auto write = [&](TestDevice& device, int coins) {
    return device.Try(device.client.Set(paths::UserCoins(device.Id()), coins));
  };
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "ghost");
  EXPECT_EQ(write(ann, 1), kSuccess);
  EXPECT_EQ(ann.Try(ann.client.Remove(paths::UserCoins(ann.Id()))), kSuccess);
  EXPECT_EQ(ann.Try(ann.client.PutFile(paths::HighscoreGhostFile("FriendlyForest", "Total", ann.Id()), file)),
            kSuccess);
  EXPECT_EQ(ann.Try(ann.client.DeleteFile(paths::HighscoreGhostFile("FriendlyForest", "Total", ann.Id()))), kSuccess);
  EXPECT_EQ(write(ann, 2), tooManyAttempts);
  // Reading is not counted, and Ben has an allowance of his own, so both still work while Ann is
  // held back.
  EXPECT_EQ(ann.Try(ann.client.Get(paths::User(ann.Id()))), kSuccess);
  EXPECT_EQ(write(ben, 2), kSuccess);
  // The coins were removed by the second write, so finding none shows that the refused write of 2
  // stored nothing.
  EXPECT_FALSE(Admin().Read(paths::UserCoins(ann.Id())).Exists());
  clock.Advance(std::chrono::minutes(1));
  EXPECT_EQ(write(ann, 3), kSuccess);
}

// A turn belongs to a match, and what an account stores is bounded.
TEST_P(BackendContract, ATurnNeedsAMatchAndFilesAQuota) {
  Restart([](ServiceOptions& options) { options.storedBytesPerAccount = 10; });
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben");
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "turn");
  const auto put = [&](const std::string& path) { return ann.Try(ann.client.PutFile(path, file)); };
  const std::string turn = paths::MatchTurnFile(ben.Id(), ann.Id());

  // Ann's turn for Ben is refused until both sides have an entry and neither has ended. First
  // there is none, then only Ben's side, then Ann's own side shows -1. With 1 on Ben's side and 0
  // on Ann's, it is accepted.
  EXPECT_EQ(put(turn), forbidden);
  ann.Set(paths::Match(ben.Id(), ann.Id()), "1 FriendlyForest");
  EXPECT_EQ(put(turn), forbidden);
  // An opponent's id that belongs to no match is refused in the same way.
  EXPECT_EQ(put(paths::MatchTurnFile("x", ann.Id())), forbidden);
  ann.Set(paths::Match(ann.Id(), ben.Id()), "-1 FriendlyForest");
  EXPECT_EQ(put(turn), forbidden);
  ann.Set(paths::Match(ann.Id(), ben.Id()), "0 FriendlyForest");
  EXPECT_EQ(put(turn), kSuccess);

  // 4 bytes each: replacing a file costs nothing, a third is too many, and a deletion by either player frees room.
  EXPECT_EQ(put(turn), kSuccess);
  EXPECT_EQ(put(paths::HighscoreGhostFile("FriendlyForest", "Total", ann.Id())), kSuccess);
  const std::string last = paths::LastMatchGhostFile("Total", "FriendlyForest", ann.Id());
  // Ann already stores 4 + 4 = 8 bytes, and 12 would exceed the 10 allowed. The refused file must
  // not be there afterwards.
  EXPECT_EQ(put(last), tooLarge);
  EXPECT_FALSE(Admin().File(last));
  // The quota is kept per account, so Ben can still store a file while Ann has no room.
  EXPECT_EQ(ben.Try(ben.client.PutFile(paths::HighscoreGhostFile("FriendlyForest", "Total", ben.Id()), file)),
            kSuccess);
  // Ben deletes the file, but the room goes back to Ann, who uploaded it: 8 - 4 + 4 = 8 bytes fit
  // again.
  ben.Await(ben.client.DeleteFile(turn));
  EXPECT_EQ(put(last), kSuccess);
}

// A game of the previous version sends a challenge's file before its entries, which only a friend may do.
TEST_P(BackendContract, AChallengesFileMayComeFirstBetweenFriends) {
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben");
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "turn");
  const std::string turn = paths::MatchTurnFile(ben.Id(), ann.Id());
  ann.Set(paths::Invite(ben.Id(), ann.Id()), "0");
  // An invite alone is not friendship. Ben accepts by writing both lists, after which the file is
  // taken although no match has an entry yet.
  EXPECT_EQ(ann.Try(ann.client.PutFile(turn, file)), forbidden);
  ben.Set(paths::Friend(ben.Id(), ann.Id()), "0");
  ben.Set(paths::Friend(ann.Id(), ben.Id()), "0");
  EXPECT_EQ(ann.Try(ann.client.PutFile(turn, file)), kSuccess);
  ann.Set(paths::Match(ben.Id(), ann.Id()), "1 FriendlyForest");
  ann.Set(paths::Match(ann.Id(), ben.Id()), "0 FriendlyForest");
  EXPECT_EQ(ben.Get(paths::Match(ben.Id(), ann.Id())).Text(), "1 FriendlyForest");

  // Once the match has ended on one side, its other side takes no file.
  ben.Set(paths::Match(ann.Id(), ben.Id()), "-3 FriendlyForest");
  EXPECT_EQ(ann.Try(ann.client.PutFile(turn, file)), forbidden);
}

// What everybody reads is about the game's courses, modes and columns only; {0} is Ann's id.
TEST_P(BackendContract, BoardsAndPoolsTakeOnlyTheKeysOfTheGame) {
  TestDevice& ann = NewPlayer("Ann");
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "ghost");
  // These include the outer limits: level 12, quick-play numbers 0 and 5, and royale numbers 0 and
  // 9.
  const std::pair<Operation, const char*> kAccepted[] = {
      {set, "Highscore/Classic/FriendlyForest/Total/Ann"},
      {set, "Highscore/Classic/IslandClimb/Royale/Ann"},
      {set, "Highscore/Campaign/Level_12/Campaign/Ann"},
      {set, "Highscore/QuickPlay/PirateCove/Total/Ann"},
      {set, "Highscore/QuickPlay/1 Total Amount/Total/Ann"},
      {set, "ghosts/AsyncClassic/FrostPeaks/{0}"},
      {set, "ghosts/QuickPlay/FrostPeaks/{0}/5"},
      {set, "ghosts/Royale/IslandClimb/9/{0}"},
      {set, "skins/{0}/Ball"},
      {putFile, "Highscore/EmberWorks/Single/{0}"},
      {putFile, "Ghosts/QuickPlay/EmberWorks/{0}/0"},
      {putFile, "Ghosts/Royale/IslandClimb/0/{0}"},
  };
  // Every path carries Ann's own name or id, so the refusal is due to its form and must be
  // malformed, not forbidden. Many are one step from an accepted one: level 13, quick-play number
  // 6 and -1, and royale number 10. Others pair a known key with the wrong mode, such as a
  // campaign level on a classic board.
  const std::pair<Operation, const char*> kRefused[] = {
      {set, "Highscore/Classic/Map7/Total/Ann"},
      {set, "Highscore/Classic/FriendlyForest/Best/Ann"},
      {set, "Highscore/Classic/Level_1/Total/Ann"},
      {set, "Highscore/Campaign/Level_13/Campaign/Ann"},
      {set, "Highscore/Campaign/Level_1/Total/Ann"},
      {set, "Highscore/QuickPlay/PirateCove/Single/Ann"},
      {set, "Highscore/QuickPlay/3 Total Amount/Total/Ann"},
      {set, "Highscore/Arcade/PirateCove/Total/Ann"},
      {set, "ghosts/Total/Map7/{0}"},
      {set, "ghosts/Arcade/FrostPeaks/{0}"},
      {set, "ghosts/QuickPlay/FrostPeaks/{0}/6"},
      {set, "ghosts/QuickPlay/FrostPeaks/{0}/first"},
      {set, "ghosts/Royale/IslandClimb/10/{0}"},
      {set, "ghosts/Royale/Map7/0/{0}"},
      {set, "skins/{0}/Cape"},
      {putFile, "Highscore/Map7/Total/{0}"},
      {putFile, "Ghosts/QuickPlay/EmberWorks/{0}/-1"},
      {putFile, "Ghosts/Royale/Map7/0/{0}"},
  };
  const auto attempt = [&](Operation operation, const char* path) {
    return Attempt(ann, operation, fmt::format(fmt::runtime(path), ann.Id()), operation == set ? "7" : "", file);
  };
  for (const auto& [operation, path] : kAccepted) EXPECT_EQ(attempt(operation, path), kSuccess) << path;
  for (const auto& [operation, path] : kRefused) EXPECT_EQ(attempt(operation, path), malformed) << path;
  // The refused courses and levels must not have left a key behind either.
  EXPECT_EQ(KeysOf(Admin().Read("Highscore/Classic")), (Texts{"FriendlyForest", "IslandClimb"}));
}

// A name is shown where others look for it only by the player who holds it.
TEST_P(BackendContract, APlayerWearsOnlyANameItHolds) {
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben");
  const std::string own = paths::UserName(ben.Id());
  // A name held by someone else is nameTaken in any case of its letters, while one that nobody
  // holds is forbidden. The display name follows the same rule.
  EXPECT_EQ(ben.Try(ben.client.Set(own, "Ann")), nameTaken);
  EXPECT_EQ(ben.Try(ben.client.Set(own, "ANN")), nameTaken);
  EXPECT_EQ(ben.Try(ben.client.Set(own, "Nobody")), forbidden);
  EXPECT_EQ(ben.Try(ben.client.SetDisplayName("Ann")), nameTaken);
  EXPECT_EQ(ben.Try(ben.client.SetDisplayName("Nobody")), forbidden);
  EXPECT_EQ(ann.Get(own).Text(), "Ben");
  EXPECT_EQ(ben.client.CurrentUser()->DisplayName, "");

  // A respelling that it holds, and a removal, are its own affair; a name stays held while it is shown.
  ben.Set(paths::Username("BEN"), ben.Id());
  EXPECT_EQ(ben.Try(ben.client.Remove(paths::Username("Ben"))), forbidden);
  ben.Set(own, "BEN");
  ben.Await(ben.client.SetDisplayName("BEN"));
  // With the entry under the user gone, only the display name still shows "BEN". That alone keeps
  // the name from being released.
  ben.Await(ben.client.Remove(own));
  EXPECT_EQ(ben.Try(ben.client.Remove(paths::Username("BEN"))), forbidden);
  ben.Await(ben.client.Remove(paths::Username("Ben")));
  EXPECT_EQ(KeysOf(ann.Get(paths::Usernames())), (Texts{"Ann", "BEN"}));
  EXPECT_EQ(ben.client.CurrentUser()->DisplayName, "BEN");
}

// Ben pays out a result, so it needs a turn of a match that both sides show, and comes once for each turn.
TEST_P(BackendContract, AMatchResultNeedsATurnAndComesOncePerTurn) {
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben");
  const std::string result = paths::MatchMessage(ben.Id(), ann.Id());
  // Ann sends the result to Ben. Without an argument it is a surrender, -2.
  const auto send = [&](const char* value = "-2 FriendlyForest") { return ann.Try(ann.client.Set(result, value)); };
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "turn");
  // One complete turn: the state goes on the opponent's side, 0 on the player's own, and the file
  // follows, because it is refused without both entries.
  const auto play = [&](TestDevice& player, TestDevice& other, int state) {
    player.Set(paths::Match(other.Id(), player.Id()), fmt::format("{} FriendlyForest", state));
    player.Set(paths::Match(player.Id(), other.Id()), "0 FriendlyForest");
    player.Await(player.client.PutFile(paths::MatchTurnFile(other.Id(), player.Id()), file));
  };

  ann.Set(paths::Match(ann.Id(), ben.Id()), "0 FriendlyForest");
  EXPECT_EQ(send(), forbidden);
  ann.Set(paths::Match(ben.Id(), ann.Id()), "1 FriendlyForest");
  EXPECT_EQ(send(), forbidden) << "no turn has been sent";

  // A challenge, then a surrender in the order of the game: the result first, then the opponent's side, then its own.
  play(ann, ben, 1);
  // Each of these is refused for its form: a number out of range, an unknown course, or a word too
  // many. They do not use up the turn's one result, as the valid one right after them succeeds.
  for (const char* value : {"-100 FriendlyForest", "7 FriendlyForest", "-2 NoSuchMap", "-1 FriendlyForest", "-2 x y"}) {
    EXPECT_EQ(send(value), malformed) << value;
  }
  EXPECT_EQ(send(), kSuccess);
  // Ben collects the result, so the next refusal is due to the spent turn and not to a result
  // still waiting.
  ben.Await(ben.client.Remove(result));
  EXPECT_EQ(send(), forbidden) << "one result for each turn";
  ann.Set(paths::Match(ben.Id(), ann.Id()), "1 FriendlyForest");
  ann.Set(paths::Match(ann.Id(), ben.Id()), "0 FriendlyForest");
  EXPECT_EQ(send(), forbidden) << "writing the entries again is no new turn";
  ann.Set(paths::Match(ben.Id(), ann.Id()), "-2 FriendlyForest");
  ann.Await(ann.client.Remove(paths::Match(ann.Id(), ben.Id())));
  EXPECT_EQ(send(), forbidden);
  ben.Await(ben.client.Remove(paths::Match(ben.Id(), ann.Id())));

  // A game that closed its own side before it sent the result still pays, once.
  play(ann, ben, 1);
  ann.Await(ann.client.Remove(paths::Match(ann.Id(), ben.Id())));
  // The course may be left out of a result.
  EXPECT_EQ(send("-3"), kSuccess);
  ben.Await(ben.client.Remove(result));
  EXPECT_EQ(send(), forbidden);

  // Ben has played since, which takes a while: a new turn may end with a result again.
  clock.Advance(std::chrono::minutes(1));
  ann.Set(paths::Match(ann.Id(), ben.Id()), "0 FriendlyForest");
  // This turn is Ben's, yet it entitles Ann to send a result: the turn belongs to the match, not
  // to its sender.
  play(ben, ann, 2);
  EXPECT_EQ(send(), kSuccess);
  play(ann, ben, 3);
  // Ann's new turn would allow a result, but the last one has not been collected and must not be
  // overwritten.
  EXPECT_EQ(send("-3 FriendlyForest"), forbidden) << "a result waits to be collected";
  EXPECT_EQ(Admin().Read(result).Text(), "-2 FriendlyForest");
}

// Neither a match started again nor another turn renews what one player may send another.
TEST_P(BackendContract, ResultsAndNewMatchesToOnePlayerAreBoundedInRate) {
  // A challenge and a result each count as one send to the receiver; Ann's own entry and the file
  // do not.
  Restart([](ServiceOptions& options) { options.sendsPerMinute = 3; });
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben"), &cat = NewPlayer("Cat");
  const auto file = folder.Path() / "file";
  WriteTestFile(file, "turn");
  const auto challengeAndGiveUp = [&](TestDevice& to) {
    Outcome outcome = ann.Try(ann.client.Set(paths::Match(to.Id(), ann.Id()), "1 FriendlyForest"));
    // A refused challenge leaves no match to play or clear up. That is how the third round against
    // Ben ends, whereas the second gets as far as the result.
    if (outcome != kSuccess) return outcome;
    ann.Set(paths::Match(ann.Id(), to.Id()), "0 FriendlyForest");
    ann.Await(ann.client.PutFile(paths::MatchTurnFile(to.Id(), ann.Id()), file));
    outcome = ann.Try(ann.client.Set(paths::MatchMessage(to.Id(), ann.Id()), "-2 FriendlyForest"));
    to.Await(to.client.Remove(paths::MatchMessage(to.Id(), ann.Id())));
    // Each player clears their own side, so that the next round starts a new match instead of
    // continuing this one.
    for (const auto& [owner, other] : {std::pair(&ann, &to), {&to, &ann}}) {
      owner->Await(owner->client.Remove(paths::Match(owner->Id(), other->Id())));
    }
    return outcome;
  };
  EXPECT_EQ(challengeAndGiveUp(ben), kSuccess);         // 2 sent
  EXPECT_EQ(challengeAndGiveUp(ben), tooManyAttempts);  // the result would be the 4th
  EXPECT_EQ(challengeAndGiveUp(ben), tooManyAttempts);
  // The limit is counted for each receiver, so Ann can still reach Cat while Ben is closed to her.
  EXPECT_EQ(challengeAndGiveUp(cat), kSuccess);
  clock.Advance(std::chrono::minutes(1));
  EXPECT_EQ(challengeAndGiveUp(ben), kSuccess);
}

}  // namespace
}  // namespace pg::backend
