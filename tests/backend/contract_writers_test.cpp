/*
 * Runs game devices against a running service and checks what their writes leave behind: season
 * totals, moves, balances, bonus codes, house seeds and inbox claims. A device writes or calls
 * through its client, Admin() reads the result from the service's side, and Hear returns what a
 * listener was told. Where a test needs older or internal data, it puts records into the database
 * through Administer, or writes files into the data folder between Stop and Start. The steps
 * within a test build on each other, as numbers and balances carry over from one to the next.
 */
#include <set>

#include "backend/client/balance_change.h"
#include "backend/client/crypto.h"
#include "backend/client/inbox_claim.h"
#include "backend/client/records.h"
#include "backend/contract_fixture.h"
#include "backend/service/balances.h"
#include "backend/service/database.h"
#include "backend/service/inbox_claims.h"

namespace pg::backend {
namespace {

using namespace std::chrono_literals;

// Writes the total over all maps and leaves the season board alone. The service derives the
// season's score from the growth of this total, so 100 followed by 250 makes 250 in the season,
// not 350.
void SetTotal(TestDevice& player, const std::string& name, int total) {
  player.Set(paths::BoardEntry(paths::AllMapsBoard(), name), total);
}

// The season ends while the service is down. Ben has 300 and Ann 250, so the next start has to
// settle Ben as first and Ann as second, and the start after that must not settle it again.
TEST_P(BackendContract, ASeasonTurnsOverOnceEvenAfterDowntime) {
  const DateTime start = clock.Now();
  const auto annsFile = folder.Path() / "ann.json";
  TestDevice &ann = NewDevice(annsFile), &ben = NewPlayer("Ben");
  ann.Register("guest1");
  const std::string annId = ann.Id(), benId = ben.Id();
  SetTotal(ann, "guest1", 100);
  SetTotal(ann, "guest1", 250);
  SetTotal(ben, "Ben", 300);

  // A rename, in the game's order, is not a win.
  ann.Set(paths::Username("Ann"), annId);
  ann.Set(paths::UserName(annId), "Ann");
  // On both boards the new entry is written before the old one is removed. The 250 under the new
  // name must not count as points won, or Ann would stand at 500 in the season.
  for (const std::string& board : {paths::AllMapsBoard(), paths::SeasonBoard()}) {
    ann.Set(paths::BoardEntry(board, "Ann"), 250);
    ann.Await(ann.client.Remove(paths::BoardEntry(board, "guest1")));
  }
  ann.Await(ann.client.Remove(paths::Username("guest1")));
  EXPECT_EQ(ParseHighscoreBoard(ann.Get(paths::SeasonBoard())), (HighscoreBoard{{"Ann", 250}, {"Ben", 300}}));

  Stop();
  clock.Advance(24h * 23);
  // The first round catches up on what fell into the 23 days of downtime. The second starts on the
  // same data and must change nothing: a second payment would show as 80 diamonds for Ann instead
  // of 40.
  for (int starts = 0; starts < 2; ++starts) {
    Stop();
    Start();
    EXPECT_EQ(Admin().Read(paths::LastSeasonPlacement(annId)).Int(), 2);
    EXPECT_EQ(Admin().Read(paths::SeasonRewardMessage(annId)).Text(), "diamonds 40");
    EXPECT_EQ(Admin().Read(paths::SeasonRewardMessage(benId)).Text(), "diamonds 100");
    EXPECT_FALSE(Admin().Read(paths::SeasonBoard()).Exists());
    EXPECT_EQ(Admin().Read(paths::SeasonTimestamp()).Int64(), ToUnixMilliseconds(start + 24h * 28));
    // The pack's start is kept in seconds and the season's timestamp in milliseconds, hence the
    // division.
    EXPECT_EQ(Admin().Read(paths::PublicPack("Sale")).Child("Time/Start").Int64(),
              ToUnixMilliseconds(start + 24h * 22) / 1000);
  }

  // The next season counts from nothing, ends by itself, and keeps the reward that has not been collected.
  TestDevice& annAgain = NewDevice(annsFile);
  // The total grows from 250 to 260, so the new season has 10. The old total has to survive the
  // turnover for this, although the season board is emptied.
  SetTotal(annAgain, "Ann", 260);
  EXPECT_EQ(ParseHighscoreBoard(annAgain.Get(paths::SeasonBoard())), (HighscoreBoard{{"Ann", 10}}));
  const Subscription inbox = annAgain.Listen(paths::Messages(annId));
  // Takes the reward that is already in the inbox when the listener starts, so that the next Hear
  // returns the change alone.
  annAgain.Hear(1);
  // 23 days and 5 make the 28 at which the season's timestamp stands. Ann is alone on the board
  // and wins the 100 of the first place, added to the 40 not yet collected: 140. The tilde marks
  // an entry that has changed, where a plus would mark a new one.
  clock.Advance(24h * 5);
  EXPECT_EQ(annAgain.Hear(1), Texts{"~SeasonReward=diamonds 140"});
}

TEST_P(BackendContract, AMoveIsStampedAndPushedToTheOpponent) {
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben");
  ben.Await(ben.client.CheckDependencies());
  ben.Set(paths::PushToken(ben.Id()), ben.Await(ben.client.GetPushToken()));
  const Subscription pushes =
      ben.client.OnPushMessage([&](const PushMessage& message) { ben.heard.push_back(message.data.at("topic")); });

  // Both players share one stamp for a match on a map, as MatchName gives the same name whichever
  // of the two ids comes first.
  const std::string stamp = paths::MatchTimestamp(MatchName(ben.Id(), ann.Id()), "FriendlyForest");
  // Match takes the owner of the entry first: Ann writes her move among Ben's matches, and then
  // her own side of the same match.
  ann.Set(paths::Match(ben.Id(), ann.Id()), "1 FriendlyForest");
  ann.Set(paths::Match(ann.Id(), ben.Id()), "0 FriendlyForest");
  EXPECT_EQ(ben.Hear(1), Texts{"match"});
  const std::int64_t moved = ToUnixMilliseconds(clock.Now());
  EXPECT_EQ(ben.Get(stamp).Int64(), moved);

  // An hour later Ben removes his entry and writes -3 into Ann's. Neither may move the stamp,
  // which still has the time of the move. The stamp goes when the second of the two entries is
  // removed.
  clock.Advance(1h);
  ben.Await(ben.client.Remove(paths::Match(ben.Id(), ann.Id())));
  ben.Set(paths::Match(ann.Id(), ben.Id()), "-3 FriendlyForest");
  EXPECT_EQ(ben.Get(stamp).Int64(), moved);
  ann.Await(ann.client.Remove(paths::Match(ann.Id(), ben.Id())));
  EXPECT_FALSE(ben.Get(stamp).Exists());
}

// Sends one change and returns the answer, which is the balance after it, as text. The service
// knows a resend by the device's name and number, so a caller has to take a new number for a new
// change.
std::string AddToBalance(TestDevice& device, const std::string& path, std::int64_t amount, const char* name,
                         std::int64_t number) {
  const BalanceChange change{.path = path, .amount = amount, .device = name, .number = number};
  return device.Await(device.client.Call(kAddToBalance, change.ToText()));
}

TEST_P(BackendContract, ChangesOfABalanceAddUpOnceEachAndSpendingStopsAtZero) {
  const auto annsFile = folder.Path() / "ann.json";
  TestDevice& tablet = NewDevice(annsFile);
  tablet.Register("Ann");
  TestDevice& phone = NewDevice(annsFile);
  const std::string coins = paths::UserCoins(tablet.Id()), xp = paths::UserXp(tablet.Id());
  // As a client of before writes it.
  tablet.Set(coins, 3000);
  const Subscription heard = phone.Listen(paths::User(tablet.Id()));
  // Takes the two entries that the account's node holds at the start; what is heard later is then
  // just the changes of the coins.
  phone.Hear(2);

  EXPECT_EQ(AddToBalance(tablet, coins, 325, "tablet", 1), "3325");
  EXPECT_EQ(AddToBalance(phone, coins, -250, "phone", 1), "3075");
  EXPECT_EQ(phone.Hear(2), (Texts{"~coins=3325", "~coins=3075"}));
  // Sent again after its answer was lost, or after a kill, a change is applied once; so is one before it.
  EXPECT_EQ(AddToBalance(tablet, coins, 325, "tablet", 1), "3075");
  EXPECT_EQ(AddToBalance(phone, xp, 40, "phone", 2), "40");
  EXPECT_EQ(AddToBalance(phone, coins, -250, "phone", 1), "3075");
  // What two devices spent offline is bought, and the account has nothing left.
  EXPECT_EQ(AddToBalance(tablet, coins, -3000, "tablet", 2), "75");
  EXPECT_EQ(AddToBalance(phone, coins, -3000, "phone", 3), "0");
  EXPECT_EQ(AddToBalance(tablet, coins, 90, "tablet", 3), "90");

  using enum ErrorCode;
  TestDevice& ben = NewPlayer("Ben");
  // The first two are well formed but aim at another player's coins and at a node that is no
  // balance. The others fail by their form: an amount one beyond the limit on either side, the
  // number 0, an apostrophe in the device's name, an amount that is no plain integer, a part
  // missing or too many, and a token with a capital or one byte too long.
  const std::vector<std::pair<std::string, ErrorCode>> refused{
      {BalanceChange{coins, 500, "ben", 1}.ToText(), forbidden},
      {BalanceChange{paths::UserName(ben.Id()), 500, "ben", 1}.ToText(), forbidden},
      {BalanceChange{paths::UserCoins(ben.Id()), kMaxBalanceChange + 1, "ben", 1}.ToText(), malformed},
      {BalanceChange{paths::UserCoins(ben.Id()), -kMaxBalanceChange - 1, "ben", 1}.ToText(), malformed},
      {BalanceChange{paths::UserCoins(ben.Id()), 500, "ben", 0}.ToText(), malformed},
      {BalanceChange{paths::UserCoins(ben.Id()), 500, "Ben's", 1}.ToText(), malformed},
      {paths::UserCoins(ben.Id()) + " 5e2 ben-1", malformed},
      {paths::UserCoins(ben.Id()) + " 500", malformed},
      {paths::UserCoins(ben.Id()) + " 500 ben-1 Token", malformed},
      {paths::UserCoins(ben.Id()) + " 500 ben-1 " + std::string(kMaxChangeTokenBytes + 1, 'a'), malformed},
      {paths::UserCoins(ben.Id()) + " 500 ben-1 a b", malformed},
      {"", malformed},
  };
  for (const auto& [argument, error] : refused) {
    EXPECT_EQ(ben.Try(ben.client.Call(kAddToBalance, argument)), error) << argument;
  }
  // A refused change leaves no trace: Ann's coins stay at 90, and Ben does not even get a coins
  // node with a zero in it.
  EXPECT_EQ(Admin().Read(coins).Int(), 90);
  EXPECT_FALSE(Admin().Read(paths::User(ben.Id())).HasChild("coins"));
  // This device never signs in, so even a well-formed change is answered with notSignedIn and not
  // with forbidden.
  TestDevice& stranger = NewDevice();
  EXPECT_EQ(stranger.Try(stranger.client.Call(kAddToBalance, BalanceChange{coins, 5, "n", 1}.ToText())), notSignedIn);
}

// Two changes that a device numbered alike, from a profile that fell back on an older copy or from a copied data
// folder, are told apart by their tokens: the same token is a resend, another is refused. What a service of before
// applied without tokens is taken as it took it.
TEST_P(BackendContract, ANumberThatADeviceHasUsedForAnotherChangeIsRefused) {
  TestDevice& ann = NewPlayer("Ann");
  const std::string coins = paths::UserCoins(ann.Id());
  const auto add = [&](std::int64_t amount, const std::string& device, std::int64_t number, const std::string& token) {
    return ann.client.Call(kAddToBalance, BalanceChange{coins, amount, device, number, token}.ToText());
  };
  // A record without tokens: one number for the whole device, the last one applied. Numbers up to
  // 5 then count as applied, whatever token they bring.
  ASSERT_FALSE(service->Administer(
      [&](Database& database) { database.PutRecord(AppliedBalanceChanges(ann.Id()) + "/before", 5); }));

  using enum ErrorCode;
  // One change and what has to come of it. The rows share an account and run in order, so
  // `balance` includes what the rows above have added.
  struct Case {
    std::int64_t amount;
    std::string device;
    std::int64_t number;
    std::string token;
    Outcome outcome;
    std::int64_t balance;
  };
  // The tablet's 1 adds 100 and keeps the token a1, so b1 on that number is refused, while an
  // empty token passes as a resend and adds nothing. Once 3 is applied, an unknown 2 is refused
  // too. For the device "before", 5 and 3 succeed without being paid, 6 takes 110 to 130, and from
  // there tokens are compared, so d6 is refused.
  const std::vector<Case> cases{
      {100, "tablet", 1, "a1", kSuccess, 100},
      {100, "tablet", 1, "a1", kSuccess, 100},  // Sent again.
      {50, "tablet", 1, "b1", reused, 100},
      {50, "tablet", 1, "", kSuccess, 100},  // From a client that draws no tokens.
      {10, "tablet", 3, "a3", kSuccess, 110},
      {10, "tablet", 2, "b2", reused, 110},  // Passed over by the device, and never applied.
      {20, "before", 5, "c5", kSuccess, 110},
      {20, "before", 3, "c3", kSuccess, 110},
      {20, "before", 6, "c6", kSuccess, 130},
      {20, "before", 6, "d6", reused, 130},
      {20, "before", 7, "d7", kSuccess, 150},
  };
  for (const Case& change : cases) {
    SCOPED_TRACE(fmt::format("{}-{} {}", change.device, change.number, change.token));
    const Task<std::string> call = add(change.amount, change.device, change.number, change.token);
    EXPECT_EQ(ann.Try(call), change.outcome);
    EXPECT_EQ(Admin().Read(coins).Int64(), change.balance);
  }

  // Only the last numbers of a device are known, and of an account's devices only the last ones heard of.
  for (int number = 4; number < 4 + kKnownChangesPerDevice; ++number) {
    ann.Await(add(1, "tablet", number, fmt::format("a{}", number)));
  }
  // The loop has pushed 3 out of the known numbers. Its token a3 can no longer be compared, so
  // even a true resend is refused rather than paid twice. The newest number is still known, and
  // its resend succeeds without adding anything.
  EXPECT_EQ(ann.Try(add(10, "tablet", 3, "a3")), reused);
  EXPECT_EQ(ann.Try(add(1, "tablet", 4 + kKnownChangesPerDevice - 1, fmt::format("a{}", 3 + kKnownChangesPerDevice))),
            kSuccess);
  for (int device = 0; device < 40; ++device) {
    // A second between the devices gives them a clear order of when they were last heard of, which
    // decides whose records are dropped.
    clock.Advance(1s);
    ann.Await(add(1, fmt::format("copy{}", device), 1, "e1"));
  }
  EXPECT_EQ(ann.Try(add(1, "copy39", 1, "f1")), reused);
  std::size_t records = 0;
  ASSERT_FALSE(service->Administer(
      [&](Database& database) { records = database.RecordsBelow(AppliedBalanceChanges(ann.Id())).size(); }));
  EXPECT_LE(records, 2 * 32u);
  // 150 from the table, 1 for each number of the loop and 1 for each of the 40 copies. A resend or
  // a refused change that was paid after all would show here.
  EXPECT_EQ(Admin().Read(coins).Int64(), 150 + kKnownChangesPerDevice + 40);
}

TEST_P(BackendContract, ABonusCodePaysEachPlayerOnceAndEventsAreKept) {
  // The second round shows that a code used up by Ann still pays Ben.
  for (const char* name : {"Ann", "Ben"}) {
    TestDevice& player = NewPlayer(name);
    EXPECT_EQ(player.Await(player.client.Call(kCheckBonuscode, "five")), kBonuscodeInvalid);
    EXPECT_EQ(player.Await(player.client.Call(kCheckBonuscode, " FORE ")), "success");
    // The event is not awaited. The test relies on the awaited calls that follow to let it arrive
    // before Events is read.
    player.client.LogEvent("redeemed", {{"by", name}, {"success", 1}});
    EXPECT_EQ(player.Await(player.client.Call(kCheckBonuscode, "fore")), "double");

    const Snapshot inbox = player.Get(paths::Messages(player.Id()));
    // Two accepted spellings of one code were sent, but there is one gift: the answer "double"
    // goes with no second payment.
    ASSERT_EQ(inbox.Children().size(), 1u);
    EXPECT_EQ(InboxEntry::Parse(inbox.Children()[0].Key(), inbox.Children()[0].Text()).value().reward.coins, 500);
    const AnalyticsEvent event = Admin().Events("redeemed").back();
    EXPECT_EQ(event.userId, player.Id());
    EXPECT_EQ(event.parameters, (EventParameters{{"by", name}, {"success", 1}}));
  }
}

// A code is typed without its blanks, and in any letter case.
TEST_P(BackendContract, BonusCodesAreTrimmedAndFoldedWhenLoaded) {
  // Codes are read when the service starts, so the file is replaced while it is stopped. The
  // file's own codes have blanks around them too, among them a no-break space and an em space.
  Stop();
  WriteTestFile(Data() / "bonus_codes.json", R"({"codes": [{"code": " Spring", "gift": "coins 5"},
                                                          {"code": "Summer\t", "gift": "coins 6"},
                                                          {"code": "Straße", "gift": "diamonds 7"},
                                                          {"code": "Straßenfest", "gift": "diamonds 8"},
                                                          {"code": "\u00a0Café\u2003", "gift": "coins 9"}]})");
  Start();
  TestDevice& ann = NewPlayer("Ann");
  // Redeemed while codes were lowered one character at a time.
  ASSERT_FALSE(service->Administer([&](Database& database) {
    // Lowering one character at a time keeps the ß, whereas full case folding makes it "ss". The
    // record therefore lies under a digest that the folded code does not have.
    database.PutRecord(fmt::format("redeemed/{}/{}", ann.Id(), Digest("straßenfest")), 1);
  }));
  const auto redeem = [&](const char* code) { return ann.Await(ann.client.Call(kCheckBonuscode, code)); };
  // Blanks of every kind, and an accent written as a mark of its own.
  for (const char* code : {"\u00a0spring\u200b", "SUMMER ", "STRASSE", "\u3000CAFE\u0301\ufeff"}) {
    EXPECT_EQ(redeem(code), kBonuscodeSuccess) << code;
  }
  // "strasse" was redeemed just above in capitals. STRASSENFEST is known solely by the record
  // under the older digest, so a lookup by the folded form alone would pay it a second time.
  for (const char* code : {"strasse", "STRASSENFEST"}) EXPECT_EQ(redeem(code), kBonuscodeUsed) << code;
}

TEST_P(BackendContract, ANewHouseSeedReplacesTheOldAndSparesPlayers) {
  // Starts the service on a new seed. A seed's "files" name files of the data folder, here "run",
  // whose contents end up in the service's file storage.
  const auto plant = [&](std::string_view seed, std::string_view run) {
    Stop();
    WriteTestFile(Data() / "seed.json", seed);
    WriteTestFile(Data() / "run", run);
    Start();
  };
  const std::string board = paths::ClassicBoard("FriendlyForest");
  plant(R"({"players": {"bot1": "Bot One"}, "values": {"Highscore/Classic/FriendlyForest/Total/Bot One": 20},
            "files": {"Highscore/FriendlyForest/Total/bot1": "run"}})",
        "first");
  TestDevice& ann = NewPlayer("Ann");
  ann.Set(paths::BoardEntry(board, "Ann"), 30);
  // Ordered by value, lowest first: the bot's 20 comes before Ann's 30.
  EXPECT_EQ(KeysOf(ann.Get(board, Order::byValue)), (Texts{"Bot One", "Ann"}));
  EXPECT_EQ(ann.Get(paths::UserName("bot1")).Text(), "Bot One");

  constexpr char kSecond[] =
      R"({"players": {"bot2": "Bot Two"}, "files": {"Highscore/FriendlyForest/Total/bot2": "run"}})";
  plant(kSecond, "second");
  // The seed's text is the same as before and just the contents of the file differ, so comparing
  // seed.json alone would miss the change.
  plant(kSecond, "recorded again");
  // The first bot has lost its name, its score and its file, while Ann, who is in neither seed,
  // keeps her name and her 30.
  EXPECT_EQ(KeysOf(Admin().Read(paths::Usernames())), (Texts{"Ann", "Bot Two"}));
  EXPECT_EQ(KeysOf(Admin().Read(board)), Texts{"Ann"});
  EXPECT_EQ(Admin().File("Highscore/FriendlyForest/Total/bot1"), std::nullopt);
  EXPECT_EQ(Admin().File("Highscore/FriendlyForest/Total/bot2"), "recorded again");
}

// Claims the entry at `path` as the device last read it, with `entry` as the text that it saw. The
// answer tells whether this claim took the entry or found it gone or changed.
std::string Claim(TestDevice& device, const std::string& path, const char* name, std::int64_t number,
                  const std::string& entry, const std::string& token = "") {
  const InboxClaim claim{.path = path, .device = name, .number = number, .entry = entry, .token = token};
  return device.Await(device.client.Call(kClaimInboxEntry, claim.ToText()));
}

TEST_P(BackendContract, AnInboxEntryIsTakenByOneClaimWhichKeepsItsAnswer) {
  const auto annsFile = folder.Path() / "ann.json";
  TestDevice& tablet = NewDevice(annsFile);
  tablet.Register("Ann");
  TestDevice& phone = NewDevice(annsFile);
  const std::string gift = paths::GiftMessage(tablet.Id(), "a"), season = paths::SeasonRewardMessage(tablet.Id());
  Admin().Set(gift, "coins 500");
  Admin().Set(season, "diamonds 40");
  const Subscription inbox = phone.Listen(paths::Messages(tablet.Id()));
  phone.Hear(2);

  EXPECT_EQ(Claim(phone, gift, "phone", 1, "coins 500"), kClaimTaken);
  EXPECT_EQ(phone.Hear(1), Texts{"-gift a=coins 500"});
  EXPECT_EQ(Claim(tablet, gift, "tablet", 1, "coins 500"), kClaimGone);
  // Sent again after a lost answer or a kill, a claim has the answer that it had, whatever has happened since.
  Admin().Set(gift, "coins 500");
  // The gift is there again, yet the phone's resend gets its old answer and must not take the new
  // gift; the read below shows that it is still there.
  EXPECT_EQ(Claim(phone, gift, "phone", 1, "coins 500"), kClaimTaken);
  EXPECT_EQ(Claim(tablet, gift, "tablet", 1, "coins 500"), kClaimGone);
  EXPECT_EQ(Admin().Read(gift).Text(), "coins 500");
  // An entry that has changed since it was read stays for a device to read again.
  EXPECT_EQ(Claim(tablet, season, "tablet", 2, "diamonds 20"), kClaimGone);
  EXPECT_EQ(Claim(tablet, season, "tablet", 3, "diamonds 40"), kClaimTaken);
  EXPECT_FALSE(Admin().Read(season).Exists());
  // Of a device's answers, the service keeps only the last few, as a device sends one claim at a time.
  for (int number = 4; number < 40; ++number) Claim(tablet, season, "tablet", number, "diamonds 40");
  std::size_t kept = 0;
  ASSERT_FALSE(service->Administer(
      [&](Database& database) { kept = database.RecordsBelow(InboxClaims(tablet.Id()) + "/tablet").size(); }));
  EXPECT_LE(kept, 16u);

  using enum ErrorCode;
  TestDevice& ben = NewPlayer("Ben");
  // A claim has the path, the device with its number and token, and the entry's text on lines of
  // their own, since paths and texts contain blanks. Forbidden are another player's entry, a node
  // outside the inbox, the inbox as a whole and a path below an entry. The rest fail by their
  // form.
  const std::vector<std::pair<std::string, ErrorCode>> refused{
      {InboxClaim{gift, "ben", 1, "coins 500"}.ToText(), forbidden},
      {InboxClaim{paths::UserCoins(ben.Id()), "ben", 1, "0"}.ToText(), forbidden},
      {InboxClaim{paths::Messages(ben.Id()), "ben", 1, ""}.ToText(), forbidden},
      {InboxClaim{paths::GiftMessage(ben.Id(), "a") + "/x", "ben", 1, ""}.ToText(), forbidden},
      {InboxClaim{paths::GiftMessage(ben.Id(), "a"), "ben", 0, ""}.ToText(), malformed},
      {InboxClaim{paths::GiftMessage(ben.Id(), "a"), "Ben's", 1, ""}.ToText(), malformed},
      {paths::GiftMessage(ben.Id(), "a") + "\nben-1", malformed},
      {paths::GiftMessage(ben.Id(), "a") + "\nben-1 Token\ncoins 5", malformed},
      {"", malformed},
  };
  for (const auto& [argument, error] : refused) {
    EXPECT_EQ(ben.Try(ben.client.Call(kClaimInboxEntry, argument)), error) << argument;
  }
  EXPECT_EQ(Admin().Read(gift).Text(), "coins 500");

  // Copies of one data folder number alike; a claim with a token is answered for itself.
  Admin().Set(season, "diamonds 40");
  // Both claims are number 1 of "copied". Without the tokens, the second would be taken for a
  // resend and answered "taken" while the season's reward stayed in the inbox.
  EXPECT_EQ(Claim(phone, gift, "copied", 1, "coins 500", "t1"), kClaimTaken);
  EXPECT_EQ(Claim(tablet, season, "copied", 1, "diamonds 40", "t2"), kClaimTaken);
  EXPECT_FALSE(Admin().Read(season).Exists());
  EXPECT_EQ(Claim(phone, gift, "copied", 1, "coins 500", "t1"), kClaimTaken);
  // A third token makes this a claim of its own, and the gift has already gone to t1.
  EXPECT_EQ(Claim(tablet, gift, "copied", 1, "coins 500", "t3"), kClaimGone);

  // Of an account's devices only the last ones heard of keep their answers, however many names its claims bring.
  for (int device = 0; device < 40; ++device) {
    clock.Advance(1s);
    EXPECT_EQ(Claim(phone, gift, fmt::format("copy{}", device).c_str(), 1, "coins 400"), kClaimGone);
  }
  std::set<std::string> devices;
  ASSERT_FALSE(service->Administer([&](Database& database) {
    for (const Entry& kept : database.RecordsBelow(InboxClaims(tablet.Id()))) {
      // The paths of the records start below the claims' folder, so the part before the first
      // slash is the device's name.
      devices.insert(kept.path.substr(0, kept.path.find('/')));
    }
  }));
  EXPECT_LE(devices.size(), 32u);
  EXPECT_TRUE(devices.contains("copy39"));
  EXPECT_FALSE(devices.contains("copy0"));
  EXPECT_EQ(Claim(phone, gift, "copy39", 1, "coins 500"), kClaimGone);
}

}  // namespace
}  // namespace pg::backend
