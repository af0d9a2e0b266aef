/*
 * Checks the account rules of the backend in each of the three deployments: sign-in, linking,
 * password resets, platform codes, the folding of names and addresses, and the limits on guessing.
 * Each test takes its devices from the fixture, drives their clients, and checks the outcome on
 * the device, in the service's records or in the mail that lands in the outbox folder. Tests of
 * what outlasts a restart call Stop and then Start, which make a new service on the same folder
 * and, for that deployment, the same Postgres instance. Time moves when a test advances the manual
 * clock.
 */
#include "backend/client/crypto.h"
#include "backend/contract_fixture.h"
#include "backend/service/old_folding.h"

namespace pg::backend {
namespace {

using namespace std::chrono_literals;
using enum ErrorCode;

const EmailCredential kAnn{"ann@example.org", "secret1"};

// Looked up by the parameter's index, so the order must be that of the values below.
constexpr std::array kDeploymentNames{"Embedded", "WebSocketSqlite", "WebSocketPostgres"};

// GoogleTest joins tests to an instantiation by the suite's name across the whole program, so this
// one also runs the BackendContract tests of other files linked with it. A second one with the
// same empty prefix would clash with it.
INSTANTIATE_TEST_SUITE_P(, BackendContract,
                         testing::Values(Deployment::Embedded, Deployment::WebSocketSqlite,
                                         Deployment::WebSocketPostgres),
                         [](const auto& info) { return kDeploymentNames[info.index]; });

// The story notes events and the finished task in one list, so that their order shows. Subscribing
// reports nothing by itself; the first "out" comes with the dependency check. Refreshing the
// token, naming the account and linking it change who the user is in no way, so they add no entry.
TEST_P(BackendContract, EachChangeOfAccountIsOneEventBeforeItsTask) {
  TestDevice& device = NewDevice();
  Client& client = device.client;
  Texts story;
  const Subscription events = client.OnAuthStateChanged([&] { story.push_back(client.CurrentUser() ? "in" : "out"); });
  EXPECT_TRUE(story.empty());
  device.Await(client.CheckDependencies());

  const auto signIn = client.SignInAsGuest();
  signIn.Then([&](const auto&) { story.push_back("task"); });
  const AccountRef guest = device.Await(signIn);
  EXPECT_TRUE(guest->IsAnonymous);
  device.Await(client.RefreshToken());
  device.Set(paths::Username("Ann"), guest->UserId);
  device.Await(client.SetDisplayName("Ann"));
  // Linking updates the account in place: `guest` was taken before the link, and through it the
  // next line already reads the new name and address.
  EXPECT_EQ(device.Await(client.Link(kAnn)), guest);
  EXPECT_EQ(*guest, (Account{guest->UserId, "Ann", kAnn.email, false}));
  EXPECT_EQ(story, (Texts{"out", "in", "task"}));

  client.SignOut();
  // Without an account there is no token to renew, and the refused call adds no event either.
  EXPECT_EQ(device.Try(client.RefreshToken()), notSignedIn);
  EXPECT_EQ(device.Await(client.SignIn(kAnn)), guest);
  device.Await(client.DeleteAccount());
  EXPECT_EQ(story, (Texts{"out", "in", "task", "out", "in", "out"}));

  EXPECT_EQ(device.Try(client.SignIn(kAnn)), userNotFound);
  NewPlayer("ANN");  // The name is free again.
}

TEST_P(BackendContract, ASignInIsRememberedAndNoSecretIsStored) {
  const auto file = folder.Path() / "sign-in.json";
  TestDevice& first = NewDevice(file);
  const std::string id = first.Await(first.client.CreateAccount(kAnn))->UserId;
  first.client.Set(paths::UserCoins(id), 7);  // Still under way when the game quits.
  // Destroys `first` along with the service, which is why the id was copied into a string before.
  Stop();
  Start();

  TestDevice& second = NewDevice(file);
  // The second device never signs in; its id can come only from the state file.
  ASSERT_EQ(second.Id(), id);
  EXPECT_EQ(second.Get(paths::UserCoins(id)).Int(), 7);
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);

  std::string stored;
  service->Administer([&](Database& database) {
    for (const char* kind : {"accounts", "sessions"}) {
      for (const Entry& entry : database.RecordsBelow(kind)) stored += entry.path + ToText(entry.value);
    }
  });
  // The state file holds the account's id, a '-' and then the session's secret. The 32 characters
  // after the '-' are cut out and must not occur anywhere in the stored accounts and sessions.
  const std::string state = *ReadFile(file);
  EXPECT_EQ(stored.find(state.substr(state.find(id + '-') + id.size() + 1, 32)), std::string::npos);
  EXPECT_EQ(stored.find(kAnn.password), std::string::npos);
  // Shows that the text searched above does hold the password's record, so that finding no secret
  // in it means something.
  EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
}

TEST_P(BackendContract, EmailAccountsSayWhatIsWrong) {
  TestDevice& device = NewDevice();
  Client& client = device.client;
  device.Await(client.CreateAccount(kAnn));
  // The device ends up as a guest, because Link needs an account without an address to start from.
  device.Await(client.SignInAsGuest());

  struct Case {
    // `whenNew` is expected of both CreateAccount and Link, `whenSigningIn` of SignIn.
    EmailCredential credential;
    ErrorCode whenNew;
    ErrorCode whenSigningIn;
  };
  // The strength of a password is judged where it is chosen, not at sign-in: "short" is weak for a
  // new account, but signing in with it merely finds no such user. The last case differs from
  // Ann's address in letter case alone, so it meets her account each time.
  for (const Case& wrong : {
           Case{{"", "secret1"}, missingEmail, missingEmail},
           Case{{"ben", "secret1"}, invalidEmail, invalidEmail},
           Case{{"ben@example.org\nBcc: all", "secret1"}, invalidEmail, invalidEmail},
           Case{{"ben@example.org", ""}, missingPassword, missingPassword},
           Case{{"ben@example.org", "short"}, weakPassword, userNotFound},
           Case{{"ANN@example.org", "secret2"}, emailAlreadyInUse, wrongPassword},
       }) {
    SCOPED_TRACE(wrong.credential.email + " " + wrong.credential.password);
    EXPECT_EQ(device.Try(client.CreateAccount(wrong.credential)), wrong.whenNew);
    EXPECT_EQ(device.Try(client.Link(wrong.credential)), wrong.whenNew);
    EXPECT_EQ(device.Try(client.SignIn(wrong.credential)), wrong.whenSigningIn);
  }
  // None of the refused calls may have signed the guest out or replaced its account.
  EXPECT_TRUE(client.CurrentUser()->IsAnonymous);
  EXPECT_EQ(device.Try(client.SetDisplayName("two words")), invalidName);
}

// Text that differs only in letter case is the same, in every script.
TEST_P(BackendContract, NamesAndAddressesThatFoldAlikeAreOne) {
  TestDevice &ann = NewPlayer("Ann"), &ben = NewPlayer("Ben");
  // Some pairs need more than lowering: ß folds to two letters, a ligature to its parts, and the
  // final sigma to the ordinary one. The last two also need one normal form: é may be the single
  // U+00E9 or an e followed by U+0301, and both spellings must meet.
  for (const auto& [held, wanted] : {std::pair{"Straße99", "STRASSE99"},
                                     {"σοφος", "ΣΟΦΟΣ"},
                                     {"µmol", "μmol"},
                                     {"ﬀoo", "FFOO"},
                                     {"ǅemal", "ǆEMAL"},
                                     {"Ωhm", "ωHM"},
                                     {"Caf\u00e9X", "Cafe\u0301X"},
                                     {"A\u030angstrom", "\u212bNGSTROM"}}) {
    ann.Set(paths::Username(held), ann.Id());
    EXPECT_EQ(ben.Try(ben.client.Set(paths::Username(wanted), ben.Id())), nameTaken) << wanted;
    ann.Await(ann.client.Remove(paths::Username(held)));
  }

  TestDevice& cat = NewDevice();
  const std::string id = cat.Await(cat.client.CreateAccount({"Straße@example.org", "secret1"}))->UserId;
  // The address is taken although the password is the same; a link must never lead into another's
  // account.
  EXPECT_EQ(ben.Try(ben.client.Link(EmailCredential{"STRASSE@example.org", "secret1"})), emailAlreadyInUse);
  TestDevice& later = NewDevice();
  EXPECT_EQ(later.Await(later.client.SignIn(EmailCredential{"strasse@EXAMPLE.org", "secret1"}))->UserId, id);
}

// Before full case folding the service lowered one character at a time, and kept its indexes that way.
TEST_P(BackendContract, ADatabaseOfTheOldFoldingStillFindsItsNamesAndAddresses) {
  TestDevice& ann = NewDevice();
  const std::string id = ann.Await(ann.client.CreateAccount({"Straße@example.org", "secret1"}))->UserId;
  ann.Set(paths::Username("Straße99"), id);
  // Puts the indexes back as the old folding left them: "Straße99" is filed under "straße99",
  // where full folding gives "strasse99". The "folding" record goes too, so that the service
  // started next finds none.
  ASSERT_FALSE(service->Administer([&](Database& database) {
    database.EraseRecord("spellings");
    database.PutRecord("spellings/straße99/Straße99", id);
    database.EraseRecord("emails");
    database.PutRecord("emails/" + Digest("straße@example.org"), id);
    database.EraseRecord("folding");
  }));
  Stop();
  Start();

  TestDevice& ben = NewPlayer("Ben");
  EXPECT_EQ(ben.Try(ben.client.Set(paths::Username("STRASSE99"), ben.Id())), nameTaken);
  EXPECT_EQ(ben.Try(ben.client.Link(EmailCredential{"STRASSE@example.org", "secret1"})), emailAlreadyInUse);
  // The old spelling and the one that only full folding equates must both reach the account.
  for (const char* email : {"straße@example.org", "STRASSE@example.org"}) {
    TestDevice& device = NewDevice();
    EXPECT_EQ(device.Await(device.client.SignIn(EmailCredential{email, "secret1"}))->UserId, id) << email;
  }
}

// Two addresses that a database of before kept apart, and that now fold alike, still lead each to its own account.
TEST_P(BackendContract, AddressesThatOnlyNowFoldAlikeKeepTheirAccountsApart) {
  struct Player {
    EmailCredential credential;
    std::string id;
  };
  std::vector<Player> players{{{"Straße@example.org", "secret1"}},
                              {{"STRASSE@example.org", "secret2"}},
                              {{"Eve.Cafe\u0301@example.org", "secret3"}},
                              {{"eve.caf\u00e9@example.org", "secret3"}}};
  for (Player& player : players) {
    TestDevice& device = NewDevice();
    const EmailCredential placeholder{fmt::format("{}@example.net", players.size() + devices.size()),
                                      player.credential.password};
    player.id = device.Await(device.client.CreateAccount(placeholder))->UserId;
  }
  // As the service once filed them: lowered one character at a time, and not brought to one normal form.
  ASSERT_FALSE(service->Administer([&](Database& database) {
    database.EraseRecord("emails");
    for (const Player& player : players) {
      // The address is replaced in the account and in the index alike. The index key is a digest
      // of the old folding, under which the four addresses still give four keys.
      database.PutRecord(fmt::format("accounts/{}/email", player.id), player.credential.email);
      database.PutRecord("emails/" + Digest(FoldCaseByCharacter(player.credential.email)), player.id);
    }
    database.EraseRecord("folding");
  }));
  Stop();
  Start();

  for (const Player& player : players) {
    const std::string& email = player.credential.email;
    TestDevice& device = NewDevice();
    EXPECT_EQ(device.Await(device.client.SignIn(player.credential))->UserId, player.id) << email;
    device.Await(device.client.SendPasswordReset(email));
    service->Settle(1min);
    const auto file = std::filesystem::directory_iterator(folder.Path() / "outbox")->path();
    // The mail must go to the account's own spelling, not to the one that folds like it.
    EXPECT_TRUE(ReadFile(file)->starts_with("To: " + email + "\n")) << email;
    // The outbox is read by its first entry, so each mail is removed before the next round.
    std::filesystem::remove(file);
  }
  TestDevice& other = NewDevice();
  // Keeping old accounts apart does not open the address to new ones: a third spelling is still
  // taken.
  EXPECT_EQ(other.Try(other.client.CreateAccount({"strasse@EXAMPLE.org", "secret4"})), emailAlreadyInUse);
}

TEST_P(BackendContract, AResetWorksOnceWithinTheHourAndEndsOtherSignIns) {
  TestDevice& device = NewDevice();
  device.Await(device.client.CreateAccount(kAnn));
  // Asks for a reset, lets the service finish its work, and takes the token out of the mail. The
  // file is removed so that the next call finds its own mail first.
  const auto mailedToken = [&] {
    device.Await(device.client.SendPasswordReset(kAnn.email));
    service->Settle(1min);
    const auto file = std::filesystem::directory_iterator(folder.Path() / "outbox")->path();
    const std::string mail = *ReadFile(file);
    std::filesystem::remove(file);
    EXPECT_TRUE(mail.starts_with("To: ann@example.org\n"));
    return TokenIn(mail);
  };
  // Sends the request over a fresh connection without a session, since the token alone must be
  // enough.
  const auto complete = [&](const std::string& token, const std::string& password) {
    return SendRaw(*Connect(), {.operation = Operation::completePasswordReset, .value = token, .secret = password});
  };

  const std::string old = mailedToken();
  clock.Advance(61min);
  EXPECT_EQ(complete(old, "secret2"), invalidCredential);

  const std::string token = mailedToken();
  const Subscription inbox = device.Listen(paths::Messages(device.Id()));
  device.Await(device.client.RefreshToken());
  // A refused password does not use the token up: the same one succeeds on the next line, and
  // fails after that.
  EXPECT_EQ(complete(token, "weak"), weakPassword);
  EXPECT_EQ(complete(token, "secret2"), kSuccess);
  EXPECT_EQ(complete(token, "secret3"), invalidCredential);

  // Written after the reset, so a listener that had outlived it would hear this gift.
  Admin().Set(paths::GiftMessage(device.Id(), "1"), "coins 1");
  // The device learns here that its session is over, and drops its user.
  EXPECT_EQ(device.Try(device.client.RefreshToken()), notSignedIn);
  EXPECT_FALSE(device.client.CurrentUser());
  EXPECT_EQ(device.heard, Texts{});
  EXPECT_EQ(device.Try(device.client.SignIn(kAnn)), wrongPassword);
  EXPECT_EQ(device.Try(device.client.SignIn(EmailCredential{kAnn.email, "secret2"})), kSuccess);
}

TEST_P(BackendContract, APlatformCodeProvesItsKeyOnce) {
  const std::string seed = NewPlatformSeed();
  // A negative age gives a code from the future.
  const auto code = [&](auto age) { return PlatformCredential{SignPlatformCode(seed, clock.Now() - age)}; };
  TestDevice& guest = NewPlayer("Ann");
  const PlatformCredential first = code(0min);
  EXPECT_FALSE(guest.Await(guest.client.Link(first))->IsAnonymous);

  TestDevice& other = NewPlayer("Ben");
  PlatformCredential forged{SignPlatformCode(NewPlatformSeed(), clock.Now())};
  forged.serverAuthCode.replace(0, 64, first.serverAuthCode, 0, 64);  // Ann's key, another's signature.
  // `first` is correct but was used by Ann's link. Codes eleven minutes old and eleven minutes
  // ahead are both refused.
  for (const PlatformCredential& bad : {first, forged, code(11min), code(-11min), PlatformCredential{"a/b/c/d"}}) {
    EXPECT_EQ(other.Try(other.client.SignIn(bad)), invalidCredential);
  }
  // The clock has not moved since `first`, so a code signed anew at the same time still counts as
  // another code. The refused link names the account's key as taken, and signing in with that key
  // leads to Ann.
  EXPECT_EQ(other.Try(other.client.Link(code(0min))), credentialAlreadyInUse);
  EXPECT_EQ(other.Await(other.client.SignIn(code(0min)))->UserId, guest.Id());
}

TEST_P(BackendContract, GuessingIsRateLimited) {
  // The options are read when the service is made, so the limit needs a restart, before any device
  // exists.
  Restart([](ServiceOptions& options) { options.attemptsPerMinute = 3; });
  TestDevice& device = NewDevice();
  Client& client = device.client;
  device.Await(client.CreateAccount(kAnn));
  // Three tries of each kind, nine in all, pass under a limit of three: sign-ins, bonus codes and
  // resets are counted apart.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(device.Try(client.SignIn(EmailCredential{kAnn.email, "guess"})), wrongPassword);
    EXPECT_EQ(device.Try(client.Call("checkBonuscode", "guess")), kSuccess);
    EXPECT_EQ(device.Try(client.SendPasswordReset(kAnn.email)), kSuccess);
  }
  // The fourth try is refused although the password is right, so the answer gives nothing away.
  EXPECT_EQ(device.Try(client.SignIn(kAnn)), tooManyAttempts);
  EXPECT_EQ(device.Try(client.Call("checkBonuscode", "fore")), tooManyAttempts);
  EXPECT_EQ(device.Try(client.SendPasswordReset(kAnn.email)), tooManyAttempts);
  clock.Advance(1min);
  EXPECT_EQ(device.Try(client.SignIn(kAnn)), kSuccess);
  // The counts stay only until the hourly cleanup after their minute.
  EXPECT_GT(Admin().CountRecords("attempts"), 0u);
  clock.Advance(1h);
  service->Settle(1min);
  EXPECT_EQ(Admin().CountRecords("attempts"), 0u);
}

}  // namespace
}  // namespace pg::backend
