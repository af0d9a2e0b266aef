#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <mutex>

#include "backend/client/balance_change.h"
#include "backend/client/paths.h"
#include "backend/service/service.h"
#include "backend/service/store.h"
#include "base/files.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"
#include "support/classic_round.h"
#include "support/economy.h"
#include "support/faulty_transport.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

namespace paths = backend::paths;
using namespace std::chrono_literals;

struct Progress {
  int coins, diamonds, xp, level;
  bool operator==(const Progress&) const = default;
};

Progress ProgressOf(GameHarness& game) {
  game.Game();
  return {Profile().coins, Profile().diamonds, Profile().currentXP, Profile().currentLvl};
}

std::optional<int> OnAccount(const backend::BackendAdmin& admin, const std::string& path) {
  return admin.Read(path).Int();
}

TEST(JourneyAccounts, ProgressMadeOfflineReachesTheAccountAndAnotherDevice) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  GiveCoins(ann, 3000);
  ann.Run(1);

  ann.online = false;
  OpenCourse(ann);
  PlayRound(ann, 0);
  CollectRewards(ann);
  CollectLevelUps(ann);
  ann.Tap("FREE");
  ann.Tap("Claim");
  ann.Run(1.5f);
  ann.Tap("Claim");
  ann.Run(1.5f);
  ann.Tap("Back");
  ann.Kill();
  ann.Restart();
  ann.WaitForScene("MainMenu");
  const std::string hat = BuyAndWearAHat(ann);
  const Progress earned = ProgressOf(ann);
  ASSERT_TRUE(hat.starts_with("Hat_")) << hat;
  ASSERT_NE(earned.diamonds, 50);
  ASSERT_GT(earned.xp, 0);

  ann.online = true;
  ann.WaitFor("the account to catch up", [&] {
    return OnAccount(admin, paths::UserCoins(id)) == earned.coins &&
           OnAccount(admin, paths::UserDiamonds(id)) == earned.diamonds &&
           OnAccount(admin, paths::UserXp(id)) == earned.xp && admin.Read(paths::WornSkin(id, "Hat")).Text() == hat;
  });
  EXPECT_TRUE(admin.Read(paths::UnlockedSkin(id, hat)).Exists());

  GameHarness phone(ann.Shared());
  LogInByEmail(phone, "Ann");
  phone.Run(1);
  EXPECT_EQ(ProgressOf(phone), earned);
  EXPECT_TRUE(Profile().OwnsSkin(hat));
  EXPECT_EQ(ProfileSaveFile().Load<std::string>(save_key::kHat), hat);
  EXPECT_EQ(phone.LoggedErrors(), std::vector<std::string>());
}

TEST(JourneyAccounts, SigningInAgainAfterAnOutageRestoresWhatWasEarnedMeanwhile) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  ann.online = false;
  ann.Tap("FREE");
  ann.Tap("Claim");
  ann.Run(1.5f);
  ann.Tap("Back");
  const Progress earned = ProgressOf(ann);
  ASSERT_NE(earned, (Progress{0, 50, 0, 1}));

  EndEverySession(ann, id);
  ann.online = true;
  ann.WaitFor("the sign-in popup", [] { return FindObject("AuthenticateUserPopup(Clone)") != nullptr; });
  LogInByEmail(ann, "Ann");
  ann.Run(1);
  EXPECT_EQ(ProgressOf(ann), earned);
  EXPECT_EQ(OnAccount(admin, paths::UserCoins(id)), earned.coins);
}

TEST(JourneyAccounts, AChestPrizePaidAtTheNextStartReachesTheAccount) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  Chest chest = *ChestNamed("Basic");
  chest.coinChance = chest.diamondChance = 0;
  chest.skinChance = 1;
  chest.skinEpicChance = 0;
  const SkinPtr prize = Service<Assets>().Find<const Skin>(InfoAddress("Hat_Cap"));
  chest.promotedSkinsName = {prize};
  chest.otherSkinsName.clear();
  Profile().AddChest(std::make_shared<Chest>(chest));

  ann.Tap("Chest Slot 1");
  ann.Tap("Start unlocking");
  ann.MoveClock(1h);
  ann.Tap("OPEN");
  ann.Run(2);
  ASSERT_FALSE(Profile().OwnsSkin("Hat_Cap"));
  // As if the power went: what the game does on its way out is lost.
  const SaveDocument saved = ProfileSaveFile().Read();
  ann.online = false;
  ann.Kill();
  SaveStore(ann.DataFolder()).Profile().Edit([&](SaveDocument& profile) { profile = saved; });
  ann.Restart();
  ann.WaitForScene("MainMenu");
  EXPECT_TRUE(Profile().OwnsSkin("Hat_Cap"));
  ann.Run(1);
  ann.online = true;
  ann.WaitFor("the account to hear of it", [&] { return admin.Read(paths::UnlockedSkin(id, "Hat_Cap")).Exists(); });
}

// Killed after a change has gone but before its answer has come, the game sends the change again.
TEST(JourneyAccounts, AChangeSentAgainAfterAKillIsCountedOnce) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  ann.Run(1);
  GiveCoins(ann, 300);
  ann.Kill();
  ann.Restart();
  ann.WaitForScene("MainMenu");
  ann.Run(1);
  EXPECT_EQ(std::ranges::count(ann.Network().Sent(), backend::Operation::call, &backend::Request::operation), 1);
  EXPECT_EQ(OnAccount(admin, paths::UserCoins(id)), 300);
  EXPECT_EQ(Profile().coins, 300);
}

// A service that refuses every number as used before is at fault, as a new name is a random one: the game takes one new
// name a try, and keeps the change until it is taken.
TEST(JourneyAccounts, AChangeThatEveryNumberIsRefusedForWaitsForTheNextTry) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  ann.Run(1);
  using backend::FaultyTransport;
  ann.Network().Fail(FaultyTransport::On(backend::Operation::call, std::string(backend::kAddToBalance)),
                     FaultyTransport::kAlways, backend::ErrorCode::reused);
  const auto calls = [&] {
    return std::ranges::count(ann.Network().Sent(), backend::Operation::call, &backend::Request::operation);
  };
  const auto before = calls();
  GiveCoins(ann, 300);
  ann.Run(5);
  EXPECT_EQ(calls() - before, 2);
  EXPECT_EQ(Profile().coins, 300);

  ann.Network().Heal();
  ann.WaitFor(
      "the account", [&] { return OnAccount(admin, paths::UserCoins(id)) == 300; }, 40);
  EXPECT_EQ(Profile().coins, 300);
}

// The version before kept balances in the backlog by name, to be sent whole.
TEST(JourneyAccounts, ABacklogOfTheVersionBeforeSetsTheBalanceAndNewChangesAddToIt) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  ann.Run(1);
  ann.Kill();
  SaveStore(ann.DataFolder()).Profile().Edit([](SaveDocument& profile) {
    profile.Save(save_key::kCoins, 1234);
    profile.Save(save_key::kAccountBacklog, std::vector<std::string>{"coins"});
    profile.Delete(save_key::kAccountChanges);
  });
  ann.Restart();
  ann.WaitForScene("MainMenu");
  GiveCoins(ann, 100);
  ann.WaitFor("the account", [&] { return OnAccount(admin, paths::UserCoins(id)) == 1334; });
  EXPECT_EQ(Profile().coins, 1334);
}

// A server of before knows no function that adds to a balance; it takes the balance whole, as that version sent it.
TEST(JourneyAccounts, AServerOfBeforeTakesTheBalanceWhole) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  ann.Network().Fail(backend::FaultyTransport::On(backend::Operation::call, std::string(backend::kAddToBalance)),
                     backend::FaultyTransport::kAlways, backend::ErrorCode::notFound);
  ClaimTheFreeRewards(ann);
  const Progress earned = ProgressOf(ann);
  ASSERT_NE(earned.coins, 0);
  ann.WaitFor("the account to have it", [&] {
    return OnAccount(admin, paths::UserCoins(id)) == earned.coins &&
           OnAccount(admin, paths::UserDiamonds(id)) == earned.diamonds;
  });
}

// What the save file cannot hold is more than the top level needs.
TEST(JourneyAccounts, ExperienceBeyondTheSaveFileIsTheTopLevel) {
  GameHarness ann;
  const backend::BackendAdmin admin(ann.Shared()->service);
  const std::string id = RegisterByEmail(ann, "Ann");
  admin.Set(paths::UserXp(id), int64_t{5'000'000'000});

  GameHarness phone(ann.Shared());
  LogInByEmail(phone, "Ann");
  phone.Run(1);
  EXPECT_EQ(Profile().currentLvl, BigManager::kTopLevel);
  Profile().AddXP(10);
  phone.Run(1);
  EXPECT_GE(admin.Read(paths::UserXp(id)).Int64().value_or(0), Profile().XpAtStartOf(BigManager::kTopLevel));
}

// What a damaged file leaves, or a full disk, where the file cannot even be made: the embedded backend cannot open its
// database. Only a damaged file is worth the player's looking for, and only room on the disk is worth making.
TEST(JourneyAccounts, ABackendThatCannotOpenItsDataSaysWhatToDoAndOverwritesNothing) {
  for (const bool damaged : {true, false}) {
    SCOPED_TRACE(damaged ? "damaged" : "no room");
    GameHarness ann;
    RegisterByEmail(ann, "Ann");
    GiveCoins(ann, 300);
    ann.Run(1);
    ann.Quit();

    const std::filesystem::path database = ann.Shared()->folder.Path() / "broken" / backend::kSqliteFileName;
    const std::string bytes(100, 'x');
    if (damaged) {
      ASSERT_FALSE(WriteFileAtomically(database, bytes));
    } else {
      std::filesystem::create_directories(database);
    }
    const auto working =
        std::exchange(ann.Shared()->service,
                      std::make_shared<backend::Service>(backend::EmbeddedServiceOptions(database.parent_path(), false),
                                                         ann.Shared()->clock));
    ann.Restart();
    ann.WaitForScene("MainMenu");
    ann.WaitForText("Account unavailable");
    EXPECT_EQ(ann.Shows("free some space"), !damaged);
    EXPECT_EQ(ann.Shows("is damaged"), damaged);
    EXPECT_EQ(ann.Shows(database.string()), damaged);
    EXPECT_EQ(Profile().coins, 300);
    ann.Tap("OK");
    ann.Run(1);
    EXPECT_FALSE(ann.Shows("Account unavailable"));
    EXPECT_EQ(ReadFile(database), damaged ? std::optional(bytes) : std::nullopt);

    // Once the backend can work again, the player is still signed in.
    ann.Shared()->service = working;
    ann.Restart();
    ann.WaitForScene("MainMenu");
    ann.WaitFor("the name", [] { return Profile().username == "Ann"; });
    EXPECT_EQ(Profile().coins, 300);
  }
}

// Whether the network is down or the backend refuses, a quarter of an hour of retries writes a few lines: one as the
// outage begins, counts that come less and less often, and one as it ends.
TEST(JourneyAccounts, AnOutageOfTheBackendIsLoggedInAFewLines) {
  for (const bool networkDown : {true, false}) {
    SCOPED_TRACE(networkDown ? "network down" : "backend refusing");
    GameHarness ann;
    RegisterByEmail(ann, "Ann");
    ann.Run(1);
    std::vector<std::string> lines;
    std::mutex linesMutex;
    const LogListener listener([&](LogLevel, std::string_view line) {
      const std::scoped_lock lock(linesMutex);
      lines.emplace_back(line);
    });
    if (networkDown) {
      ann.online = false;
    } else {
      ann.Network().Fail([](const backend::Request&) { return true; }, backend::FaultyTransport::kAlways);
    }
    // A course best waits to be sent, which the game tries again and again.
    OpenCourse(ann);
    PlayRound(ann, 0);
    CollectRewards(ann);
    CollectLevelUps(ann);
    // The lines of each half: the later one adds fewer.
    for (const std::size_t most : {8u, 2u}) {
      const std::size_t before = lines.size();
      ann.Run(7.5f * 60);
      const std::vector<std::string> logged(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end());
      EXPECT_LE(logged.size(), most) << fmt::format("{}", fmt::join(logged, "\n"));
    }

    ann.online = true;
    ann.Network().Heal();
    ann.WaitFor(
        "the best to be sent", [] { return Profile().missingUpload.empty(); }, 200);
    EXPECT_EQ(ann.TimesLogged("requests fail until the backend is back"), 1);
    EXPECT_EQ(ann.TimesLogged("The backend is back after"), 1);
  }
}

}  // namespace
}  // namespace pg
