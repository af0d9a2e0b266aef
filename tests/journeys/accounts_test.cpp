/*
 * Drives whole games through their buttons and texts against a server inside the test, and checks
 * accounts: getting one, signing in and out, restoring and renaming. A GameHarness is one device;
 * a second one made from the first one's Shared() meets the same server with storage of its own.
 * BackendAdmin works on the server's records directly, to prepare what a game will find or to see
 * what has really been stored. Games answer over time, so steps wait for a text or a condition,
 * and some checks that nothing happens first let time pass.
 */
#include <gtest/gtest.h>

#include "backend/client/balance_change.h"
#include "backend/client/crypto.h"
#include "backend/service/service.h"
#include "engine/core/save_store.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/play/ghosts/ghost_file.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"
#include "support/faulty_transport.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using Texts = std::vector<std::string>;

// The singleton is one static for all the games of a test, so Game() goes first to have that of
// the given one. A restart replaces the profile, so fetch it anew after one.
BigManager& ProfileOf(GameHarness& game) {
  game.Game();
  return *BigManager::singleton;
}

// Counts what lies on this device, not on the server. A ghost made with strokes = 2 gives 12 here,
// which tells it from the one made with strokes = 1.
int OwnBest(GameHarness& game) {
  game.Game();
  return BestTotalHits(GhostFile(ghost_path::Own(kFirstCourse)).Read());
}

// Writes straight to the game's save, as if played before there was an account. It has to come
// before the sign-in, which hands these values to the new account; later checks count on 700 coins
// and 40 XP.
void BringProgressFromTheTutorial(GameHarness& game) {
  game.Game();
  ProfileSaveFile().Save(save_key::kCoins, 700);
  ProfileSaveFile().Save(save_key::kXp, 40);
  ProfileSaveFile().Save(save_key::kUnlockedSkins, Texts{"Skin_Default", "Skin_Wheel"});
  ProfileSaveFile().Save(save_key::kUnlockedCampaignLevels, Texts{"Level_1", "Level_2"});
}

TEST(JourneyAccounts, GuestUpgradesMakesAFriendRedeemsACodeAndMovesToANewDevice) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  BringProgressFromTheTutorial(ann);
  const std::string annId = SignInAsGuest(ann);
  const std::string guestName = ProfileOf(ann).username;
  EXPECT_TRUE(guestName.starts_with("guest") && guestName.size() == 10 && ann.Shows(guestName));
  EXPECT_EQ(ProfileOf(ann).diamonds, 0);

  const Texts boards{paths::ClassicBoard("FriendlyForest"), paths::CampaignBoard("Level_1"), paths::AllMapsBoard(),
                     paths::SeasonBoard()};
  // Boards list players by name, so a new name has to move the entry. 19 is just a value to
  // recognise.
  for (const std::string& board : boards) admin.Set(paths::BoardEntry(board, guestName), 19);
  // Ghosts go by the id, which the registration keeps. Two different ones show later that the
  // restore takes Total and not QuickPlay for the player's own best.
  admin.PutFile(paths::HighscoreGhostFile("FriendlyForest", "Total", annId), GhostBytes(ann, {.strokes = 2}));
  admin.PutFile(paths::HighscoreGhostFile("FriendlyForest", "QuickPlay", annId), GhostBytes(ann, {.strokes = 1}));

  ann.Tap("Skins");
  ann.Tap("Skin_Wheel");
  ann.Tap("Home");

  // Friends need an account, so the guest is asked for a name.
  ann.Tap("Friend list");
  FillRegistration(ann, "Ann");
  ann.Tap("Register");
  // The guest had no diamonds, so 50 is the reward alone, and its arrival also tells that the
  // registration is through.
  ann.WaitFor("the reward for registering", [&] { return ProfileOf(ann).diamonds == 50; });
  EXPECT_EQ(ProfileOf(ann).userID, annId);
  EXPECT_EQ(ProfileOf(ann).username, "Ann");
  EXPECT_FALSE(admin.Read(paths::Username(guestName)).Exists());
  for (const std::string& board : boards) {
    EXPECT_EQ(admin.Read(board).Child("Ann").Int(), 19) << board;
    EXPECT_FALSE(admin.Read(board).HasChild(guestName)) << board;
  }

  GameHarness ben(ann.Shared());
  const std::string benId = RegisterByEmail(ben, "Ben");
  ben.Tap("Friend list");
  // Names match whatever their case: bEN is Ben himself. ANN comes last because it is the one that
  // sends a request, which Ann accepts next.
  for (const auto& [name, answer] : {std::pair{"bEN", "You can't add yourself"},
                                     {"Nobody", "User not found"},
                                     {"ANN", "Friendrequest send to: ann"}}) {
    ben.Type("Name of a friend", name);
    ben.Tap("Add");
    ben.WaitForText(answer);
  }
  ann.Tap("Friend list");
  ann.Tap("Accept request");
  ann.WaitFor("Ben to be a friend", [&] { return ann.CanTap("Remove friend") && !ann.CanTap("Accept request"); });
  ann.Tap("Close");
  ben.WaitFor("Ann to be a friend", [&] { return ben.CanTap("Remove friend") && ben.Shows("Ann"); });
  ben.Type("Name of a friend", "ann");
  ben.Tap("Add");
  ben.WaitForText("You are already friends");
  EXPECT_FALSE(admin.Read(paths::Invite(annId, benId)).Exists());

  ann.Tap("Inbox");
  ann.Tap("Bonus code");
  // The order counts: HOLEINONE works once, and the same code again is refused as used.
  for (const auto& [code, answer] : {std::pair{"", "Please enter a code"},
                                     {"BOGEY", "Invalid code"},
                                     {"HOLEINONE", "Check your ingame inbox"},
                                     {"HOLEINONE", "You already used this code"}}) {
    ann.Type("Enter your code", code);
    ann.Tap("Redeem");
    ann.WaitForText(answer);
  }
  ann.Tap("Close");
  ann.Tap("Inbox");
  ann.Tap("Collect");
  ann.WaitForText("No messages");
  const int coins = ProfileOf(ann).coins;
  const int diamonds = ProfileOf(ann).diamonds;
  // The gift may be coins or diamonds, so the sum is compared: 700 coins brought along and 50
  // diamonds for registering make 750 without it.
  EXPECT_GT(coins + diamonds, 750);
  ann.Quit();

  // Same server, empty storage: what this device shows of Ann has to come from her account.
  GameHarness newPhone(ann.Shared());
  EXPECT_EQ(LogInByEmail(newPhone, "Ann"), annId);
  const BigManager& restored = ProfileOf(newPhone);
  EXPECT_EQ(std::tuple(restored.coins, restored.diamonds, restored.currentXP), std::tuple(coins, diamonds, 40));
  EXPECT_TRUE(restored.OwnsSkin("Skin_Wheel"));
  EXPECT_EQ(ProfileSaveFile().Load<std::string>(save_key::kSkin), "Skin_Wheel");
  EXPECT_EQ(restored.unlockedCampaignLevels, (Texts{"Level_1", "Level_2"}));
  EXPECT_EQ(restored.friendsListNames, Texts{"Ben"});
  EXPECT_EQ(OwnBest(newPhone), 12);

  newPhone.Tap("Friend list");
  newPhone.Tap("Remove friend");
  newPhone.Tap("Remove");
  ben.WaitForText("No friends yet");

  EXPECT_EQ(admin.Events("sign_up").size(), 1u);
  // The log must not give away the password, the bonus code or the push token, though the game has
  // handled them.
  for (const std::string& secret : Texts{kTestPassword, "HOLEINONE", admin.Read(paths::PushToken(annId)).Text()}) {
    EXPECT_EQ(ann.TimesLogged(secret), 0) << secret;
  }
  EXPECT_EQ(ann.LoggedErrors(), Texts{});
}

// Being offline must not use up the first start: the same game, without a restart, signs in once
// the server is back.
TEST(JourneyAccounts, AFirstStartWithoutTheServerSaysSoAndCanBeTriedAgain) {
  GameHarness game;
  game.online = false;
  StartAtMainMenu(game);
  game.Tap("Play as guest");
  game.WaitForText("Register Failed!");
  EXPECT_TRUE(game.Shows("The server cannot be reached"));

  game.online = true;
  game.Step();
  EXPECT_FALSE(game.Shows("The server cannot be reached"));
  EXPECT_FALSE(SignInAsGuest(game).empty());
}

TEST(JourneyAccounts, GamePlatformKnowsItsPlayerAfterASignOut) {
  GameHarness game;
  StartAtMainMenu(game);
  game.Tap("Returning player");
  game.Tap("With game platform");
  game.WaitForText("User does not exist - Use register instead");
  game.Tap("Close");
  game.Tap("New player");
  ChooseUsername(game, "Cleo");
  game.Tap("With game platform");
  game.WaitFor("the name", [&] { return ProfileOf(game).username == "Cleo"; });
  // Registering by e-mail brings 50 diamonds; this way brings none.
  EXPECT_EQ(ProfileOf(game).diamonds, 0);

  ProfileOf(game).AddCoins(300, Vec3(0));
  ProfileOf(game).admin = true;
  game.Tap("Friend list");
  game.Tap("Sign out");
  game.Tap("Returning player");
  EXPECT_EQ(ProfileOf(game).userID, "");
  game.Tap("With game platform");
  game.Run(2);
  game.Restart();
  StartAtMainMenu(game);
  EXPECT_EQ(ProfileOf(game).username, "Cleo");
  EXPECT_EQ(ProfileOf(game).coins, 300);
}

// Signing out forgets what the account has yet to hear of, so that goes first; where it cannot, the player is asked.
TEST(JourneyAccounts, SigningOutSendsWhatTheAccountLacksOrAsksBeforeDroppingIt) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  using Balances = std::pair<std::optional<int>, std::optional<int>>;  // Coins and diamonds.
  const auto onTheAccount = [&] {
    return Balances(admin.Read(paths::UserCoins(id)).Int(), admin.Read(paths::UserDiamonds(id)).Int());
  };
  // The first free reward is coins, the second diamonds.
  const auto earnOffline = [&] {
    // Leaves the game offline; a caller that wants the account to hear of the reward has to set
    // online again. The result is the balance on the device, not the account's.
    ann.online = false;
    ann.Tap("FREE");
    ann.Tap("Claim");
    ann.Run(1.5f);
    ann.Tap("Back");
    return Balances(ProfileOf(ann).coins, ProfileOf(ann).diamonds);
  };
  const auto signOut = [&] {
    ProfileOf(ann).admin = true;
    ann.Tap("Friend list");
    ann.Tap("Sign out");
  };
  const auto waitForTheSignInPopup = [&] {
    ann.WaitFor("the sign-in popup", [] { return FindObject("AuthenticateUserPopup(Clone)") != nullptr; });
  };

  // Out of reach, the player may stay.
  const Balances earned = earnOffline();
  signOut();
  ann.WaitForText("Sign out?");
  EXPECT_TRUE(ann.Shows("these from this device: coins."));
  ann.Tap("Stay");
  ann.Run(1);
  EXPECT_EQ(BackendManager::singleton->UserId(), id);

  // In reach, though the first try to catch up has failed, it goes before the sign-out.
  ann.Network().Fail(backend::FaultyTransport::On(backend::Operation::call, std::string(backend::kAddToBalance)));
  // The failure is set before the connection returns, so it hits the catching up that the return
  // sets off, not the later one at the sign-out.
  ann.online = true;
  ann.Run(1);
  // Without this the next check would prove nothing: the account must still lack the coins when
  // the sign-out starts.
  ASSERT_NE(onTheAccount(), earned);
  signOut();
  waitForTheSignInPopup();
  EXPECT_EQ(onTheAccount(), earned);

  // Out of reach, the player may sign out all the same, and the account stays as it was.
  LogInByEmail(ann, "Ann");
  ASSERT_NE(earnOffline(), earned);
  signOut();
  ann.WaitForText("these from this device: diamonds.");
  ann.Tap("Sign out");
  waitForTheSignInPopup();
  // The dropped diamonds must not arrive after all once the server can be reached again.
  ann.online = true;
  ann.Run(1);
  EXPECT_EQ(onTheAccount(), earned);
}

TEST(JourneyAccounts, NothingOfOneAccountReachesTheNext) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  // Ann gets progress, a friend and a gift, so that there is something to leak; the guest after
  // her has to start without them.
  BringProgressFromTheTutorial(game);
  const std::string first = RegisterByEmail(game, "Ann");
  Befriend(game, first, "nameless");
  admin.Set(paths::GiftMessage(first, "1"), "coins 5");
  ProfileOf(game).admin = true;
  game.Tap("Friend list");
  game.WaitForText("nameless");
  game.Tap("Sign out");

  const std::string second = SignInAsGuest(game);
  // Written after the first player has left: a listener still running for that account would put
  // the stranger among the guest's invitations.
  admin.Set(paths::Invite(first, "stranger"), "0");
  game.Tap("Inbox");
  game.WaitForText("No messages");
  const BigManager& profile = ProfileOf(game);
  EXPECT_TRUE(profile.friendsList.empty() && profile.friendInvites.empty());
  EXPECT_EQ(profile.coins, 0);
  EXPECT_EQ(admin.Read(paths::UserCoins(second)).Int(), 0);
  EXPECT_FALSE(admin.Read(paths::UnlockedSkin(second, "Skin_Wheel")).Exists());
  EXPECT_EQ(admin.Read(paths::UserCoins(first)).Int(), 700);
}

// Reads the text as the player sees it, with a separator in 1,200 and three dots while the balance
// is unknown.
std::string CoinCounter(GameHarness& game) {
  game.Game();
  return FindObject("Coin Counter")->GetInChildren<ui::Text>()->text;
}

// The level on the badge and the progress written on the bar.
std::string ExperienceBar(GameHarness& game) {
  game.Game();
  const auto texts = FindObject("Experience")->GetAllInChildren<ui::Text>();
  return texts.front()->text + " " + texts.back()->text;
}

TEST(JourneyAccounts, AFailedRestoreIsTriedAgainWhenTheBackendIsBackAndKeepsWhatWasEarnedMeanwhile) {
  GameHarness oldPhone;
  const backend::BackendAdmin admin(oldPhone.Shared()->service);
  BringProgressFromTheTutorial(oldPhone);
  const std::string id = RegisterByEmail(oldPhone, "Ann");

  // The account can be neither read nor heard.
  GameHarness game(oldPhone.Shared());
  game.Network().Fail(
      [record = paths::User(id)](const backend::Request& request) {
        using enum backend::Operation;
        // Just reading this one record fails; logging in, changing the balance and reading other
        // records go on.
        return (request.operation == get || request.operation == listen) && request.target == record;
      },
      backend::FaultyTransport::kAlways);
  LogInByEmail(game, "Ann");
  game.WaitForText("Could not restore everything");
  game.Run(1);
  EXPECT_EQ(CoinCounter(game), "...");
  EXPECT_EQ(ExperienceBar(game), "... ...");
  EXPECT_FALSE(ProfileOf(game).OwnsSkin("Skin_Wheel"));

  // What is earned meanwhile reaches the account, which tells what there is.
  ProfileOf(game).AddCoins(500, Vec3(0));
  // The 700 from the old phone and the 500 just earned. The failure covers get and listen alone,
  // so the change itself gets through.
  game.WaitFor("the account to have it", [&] { return admin.Read(paths::UserCoins(id)).Int() == 1200; });
  game.WaitFor("the balance", [&] { return CoinCounter(game) == "1,200"; });
  // The answer to the change has told the balance and nothing else, so the XP stays unknown until
  // the restore.
  EXPECT_EQ(ExperienceBar(game), "... ...");

  // Back after an outage, the restore is made up where the player is.
  game.online = false;
  game.Run(1);
  // Healed before the connection returns, so that the try which the return sets off can succeed.
  game.Network().Heal();
  game.online = true;
  game.WaitFor("the restore", [&] { return ProfileOf(game).OwnsSkin("Skin_Wheel"); });
  // Not 1,700: what was earned meanwhile is already in the account's sum and must not be added
  // again.
  EXPECT_EQ(ProfileOf(game).coins, 1200);
  EXPECT_EQ(ProfileOf(game).currentXP, 40);
  EXPECT_FALSE(ProfileSaveFile().Has(save_key::kRestorePending));
  game.Run(1);
  EXPECT_EQ(ExperienceBar(game), "1 40/100");

  game.Restart();
  StartAtMainMenu(game);
  game.Run(1);
  EXPECT_EQ(CoinCounter(game), "1,200");
  EXPECT_EQ(admin.Read(paths::UserCoins(id)).Int(), 1200);
}

TEST(JourneyAccounts, TryingAnotherServerLosesNothingAndLeaksNoIdentity) {
  // Declared before the game, which connects to it by reference and so must be destroyed first.
  const Surroundings elsewhere;
  GameHarness game;
  // Registers and returns the public key that the server was shown, taken from the sent sign-in
  // request itself. It looks for the first such request, so one has to be on record once the two
  // seconds are over.
  const auto registerWithPlatform = [&] {
    game.Tap("New player");
    ChooseUsername(game, "Ann");
    game.Tap("With game platform");
    game.Run(2);
    const auto& sent = game.Network().Sent();
    const std::string code =
        std::ranges::find(sent, backend::Operation::signInWithPlatform, &backend::Request::operation)->secret;
    return backend::VerifyPlatformCode(code).value().publicKey;
  };
  BringProgressFromTheTutorial(game);
  StartAtMainMenu(game);
  const std::string keyAtHome = registerWithPlatform();
  backend::BackendAdmin(game.Shared()->service)
      .PutFile(paths::HighscoreGhostFile("FriendlyForest", "Total", ProfileOf(game).userID),
               GhostBytes(game, {.strokes = 2}));

  const auto home = std::exchange(game.connect, [&] { return backend::MakeEmbeddedTransport(elsewhere.service); });
  game.settings.serverAddress = "wss://elsewhere.example";
  game.Restart();
  // A different key for each server keeps the two from matching their players by it.
  EXPECT_NE(registerWithPlatform(), keyAtHome);
  EXPECT_EQ(ProfileOf(game).coins, 0);

  game.connect = home;
  game.settings.serverAddress.clear();
  game.Restart();
  game.Locate("Classic");
  game.Run(2);
  // The 700 coins are back, not the 0 of the other server, and the ghost put on the account before
  // leaving has arrived.
  EXPECT_EQ(ProfileOf(game).coins, 700);
  EXPECT_EQ(OwnBest(game), 12);
}

TEST(JourneyAccounts, NamesAndPasswordsAreRefusedWithAText) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  // Both names belong to someone else, so JÖRG and STRASSE are refused only if names are compared
  // without regard to case, with ß equal to SS.
  admin.Set(paths::Username("Jörg"), "someone");
  admin.Set(paths::Username("Straße"), "someone");
  StartAtMainMenu(game);
  game.Tap("New player");
  // Length is not counted in bytes: ö ä has five in UTF-8 and is too short, while Ann with three
  // is accepted later. The markup and the path are refused for their characters.
  for (const auto& [name, answer] : {std::pair{"ö ä", "Username is too short"},
                                     {"JÖRG", "Username Taken"},
                                     {"STRASSE", "Username Taken"},
                                     {"../users", "Please use letters and digits"},
                                     {"abcdefghijklmnopqrstuvwxyz", "Username is too long"},
                                     {"<i>Ann</i>", "Please use letters and digits"}}) {
    game.Type("Username", name);
    game.WaitForText(answer);
    EXPECT_FALSE(game.CanTap("Next")) << name;
  }

  FillRegistration(game, "Ann");
  game.Type("Repeat password", "something else");
  game.Tap("Register");
  game.WaitForText("Password Does Not Match!");
  game.Type("Repeat password", kTestPassword);
  game.Tap("Register");
  game.WaitFor("the name", [&] { return ProfileOf(game).username == "Ann"; });

  GameHarness other(game.Shared());
  StartAtMainMenu(other);
  FillLogin(other, "Ann");
  other.Type("Password", "a wrong guess");
  other.Tap("Log in");
  other.WaitForText("Wrong Password");
  other.Tap("Forgot your password?");
  other.WaitForText("Email for password reset has been send");
  other.Run(3.1f);
  EXPECT_FALSE(other.Shows("Email for password reset"));
}

TEST(JourneyAccounts, EachRefusalOfTheServerHasItsOwnText) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  RegisterByEmail(ann, "Ann");

  GameHarness game(ann.Shared());
  StartAtMainMenu(game);
  game.Tap("New player");
  FillRegistration(game, "Bob");
  // Ann's address is taken, and the other rows each spoil one field. Every row fills all three
  // fields again, so none depends on what the one before left.
  for (const auto& [email, password, answer] : {std::tuple{"Ann@example.org", kTestPassword, "Email Already In Use"},
                                                {"bob@example.org", "abc", "Weak Password"},
                                                {"", kTestPassword, "Missing Email"}}) {
    game.Type("E-mail", email);
    game.Type("Password", password);
    game.Type("Repeat password", password);
    game.Tap("Register");
    game.WaitForText(answer);
    EXPECT_FALSE(FindObject("LoadingPopup(Clone)")) << answer;
  }
  // A refused registration must not hold the name, or Bob could not take it on the next try.
  EXPECT_FALSE(admin.Read(paths::Username("Bob")).Exists());
  EXPECT_FALSE(BackendManager::singleton->User);

  GameHarness other(ann.Shared());
  StartAtMainMenu(other);
  FillLogin(other, "Nobody");
  for (const auto& [email, answer] : {std::pair{"Nobody@example.org", "Account does not exist"},
                                      {"no address", "Invalid Email"},
                                      {"", "Missing Email"}}) {
    other.Type("E-mail", email);
    other.Tap("Log in");
    other.WaitForText(answer);
  }
  // The last row has left the address empty, which is the case that this button is tried with.
  other.Tap("Forgot your password?");
  other.WaitForText("No mail adress entered");
  EXPECT_FALSE(FindObject("LoadingPopup(Clone)"));
}

TEST(JourneyAccounts, TheAccountPopupShowsWhoPlaysAndHowTheyStandAndLeadsAGuestToAnAccount) {
  GameHarness game;
  SignInAsGuest(game);
  const std::string guestName = ProfileOf(game).username;
  game.Tap("Account");
  game.WaitForText("Guest account");
  EXPECT_TRUE(game.Shows(guestName));
  game.Tap("Scores");
  game.WaitForText("Not ranked yet");
  EXPECT_TRUE(game.Shows("Recent quick play wins") && game.Shows("0 of 0"));
  EXPECT_FALSE(game.Shows("Guest account")) << "one panel at a time";

  game.Tap("You");
  game.Tap("Save progress");
  FillRegistration(game, "Ann");
  game.Tap("Register");
  game.WaitFor("the account", [] { return !BackendManager::singleton->IsGuest(); });
  game.Run(1);
  game.Tap("Account");
  game.WaitForText("Ann@example.org");
  EXPECT_TRUE(game.Shows("Ann"));
  EXPECT_FALSE(game.CanTap("Save progress"));
}

// A guest who asks for the friend matches is asked for an account first, in either way, and then finds them.
TEST(JourneyAccounts, AGuestWhoTakesAnAccountOnTheWayToTheFriendMatchesArrivesThere) {
  for (const char* way : {"With game platform", "With e-mail"}) {
    SCOPED_TRACE(way);
    GameHarness game;
    SignInAsGuest(game);
    game.Tap("Friend Matches");
    // A string_view compares the letters; == on two const char* would compare addresses.
    if (std::string_view(way) == "With e-mail") {
      FillRegistration(game, "Robin");
      game.Tap("Register");
    } else {
      ChooseUsername(game, "Robin");
      game.Tap(way);
    }
    game.WaitFor("the account", [] { return !BackendManager::singleton->IsGuest(); });
    game.Run(1.5f);
    EXPECT_TRUE(game.Shows("Friend matches"));
    EXPECT_TRUE(game.CanTap("New match"));
    EXPECT_FALSE(game.CanTap("QUICK PLAY"));

    // Once an account, the way there is straight.
    game.Press(Key::Back);
    game.WaitFor("home", [&] { return game.CanTap("QUICK PLAY"); });
    game.Tap("Friend Matches");
    game.WaitFor("the friend matches", [&] { return game.CanTap("New match"); });
    EXPECT_EQ(game.LoggedErrors(), std::vector<std::string>());
  }
}

TEST(JourneyAccounts, AGuestWhoseNameIsTakenMeanwhileStaysAsItWas) {
  GameHarness game;
  SignInAsGuest(game);
  game.Tap("Save progress");
  FillRegistration(game, "Ann");
  // Taken after the form has been filled in, so the name was still free when it was typed and the
  // refusal comes at the last step.
  backend::BackendAdmin(game.Shared()->service).Set(paths::Username("Ann"), "someone");
  game.Tap("Register");
  game.WaitForText("Username Taken");
  EXPECT_TRUE(BackendManager::singleton->IsGuest());
  EXPECT_TRUE(ProfileOf(game).username.starts_with("guest"));
}

TEST(JourneyAccounts, ADisplayNameFollowsTheStoredName) {
  // Only the column of whole rounds moves to the new name.
  const std::string total = paths::ClassicBoard("FriendlyForest"),
                    single = paths::ClassicBoard("FriendlyForest", "Single");
  // Anna is another name, ANN the same one in other letters. For ANN the old spelling must go as
  // well, though the two differ in case alone.
  for (const std::string stored : {"Anna", "ANN"}) {
    GameHarness game;
    const backend::BackendAdmin admin(game.Shared()->service);
    const std::string id = RegisterByEmail(game, "Ann");
    Befriend(game, id, "pal");
    admin.Set(paths::BoardEntry(total, "Ann"), 19);
    admin.Set(paths::BoardEntry(single, "Ann"), 4);
    admin.Set(paths::UserName(id), stored);
    game.Restart();
    StartAtMainMenu(game);
    // The Ref turns false once its object is gone, so this waits until the start has thrown away
    // the old profile, and the checks below see the new one.
    const Ref<BigManager> before = ProfileOf(game);
    game.WaitFor("a new profile", [&] { return !before; });
    game.Run(1);
    EXPECT_EQ(ProfileOf(game).username, stored);
    EXPECT_EQ(ProfileOf(game).friendsList, Texts{"pal"});
    EXPECT_EQ(admin.Read(paths::Username(stored)).Text(), id);
    EXPECT_FALSE(admin.Read(paths::Username("Ann")).Exists()) << stored;
    EXPECT_EQ(admin.Read(total).Child(stored).Int(), 19) << stored;
    EXPECT_FALSE(admin.Read(total).HasChild("Ann")) << stored;
    EXPECT_EQ(admin.Read(single).Child("Ann").Int(), 4) << stored;
    EXPECT_FALSE(admin.Read(single).HasChild(stored)) << stored;
  }
}

TEST(JourneyAccounts, ADisplayNameKeepsItsNameWhenTheStoredOneIsAnothers) {
  GameHarness game;
  const backend::BackendAdmin admin(game.Shared()->service);
  const std::string id = RegisterByEmail(game, "Ann");
  admin.Set(paths::Username("Bea"), "someone");
  admin.Set(paths::UserName(id), "Bea");
  game.Restart();
  StartAtMainMenu(game);
  // Nothing should change, so there is nothing to wait for; five seconds give a wrong renaming
  // time to happen.
  game.Run(5);
  EXPECT_EQ(BackendManager::singleton->DisplayName(), "Ann");
  EXPECT_EQ(ProfileOf(game).username, "Ann");
  EXPECT_EQ(admin.Read(paths::Username("Ann")).Text(), id);
  EXPECT_EQ(admin.Read(paths::Username("Bea")).Text(), "someone");
}

}  // namespace
}  // namespace pg
