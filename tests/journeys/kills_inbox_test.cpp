#include <gtest/gtest.h>

#include "backend/client/balance_change.h"
#include "backend/client/inbox_claim.h"
#include "backend/client/paths.h"
#include "support/backend_admin.h"
#include "support/economy.h"
#include "support/faulty_transport.h"
#include "support/online_play.h"
#include "support/profile_writes.h"
#include "support/sign_in.h"

// A gift in the inbox of an account with two devices: whichever takes it, and however a kill cuts that short, it is
// paid once.
namespace pg {
namespace {

namespace paths = backend::paths;
using backend::FaultyTransport, backend::Operation;

constexpr int kGift = 500;

// The request that takes the entry from the account: a claim, or the removal of a service without claims.
FaultyTransport::Match Taking(const std::string& entry) {
  return [entry](const backend::Request& request) {
    return (request.operation == Operation::call && request.target == backend::kClaimInboxEntry &&
            request.secret.starts_with(entry + '\n')) ||
           (request.operation == Operation::remove && request.target == entry);
  };
}

void OpenInbox(GameHarness& game) {
  game.Run(1.2f);
  game.Tap("Inbox");
}

void CollectAndClose(GameHarness& game) {
  game.Tap("Collect");
  game.WaitForText("No messages");
  game.Tap("Close");
}

// The phone saves what the gift pays and asks the account for it; then it is killed. Its request is lost on the way,
// or arrives and its answer is lost. Meanwhile, or not, the tablet collects the same gift.
TEST(JourneyKillsInbox, AGiftIsPaidOnceToTheDeviceThatTakesIt) {
  const struct {
    const char* name;
    bool arrives;
    bool tabletCollects;
    int toPhone, toTablet;  // Of the gift's coins, each device's own.
  } cases[] = {
      {"lost on the way, taken by the tablet", false, true, 0, kGift},
      {"lost on the way, nobody else takes it", false, false, kGift, 0},
      {"arrived, its answer lost", true, false, kGift, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameHarness phone, tablet(phone.Shared());
    const backend::BackendAdmin admin(phone.Shared()->service);
    const std::string id = RegisterByEmail(phone, "Ann");
    LogInByEmail(tablet, "Ann");
    const int start = admin.Read(paths::UserCoins(id)).Int().value_or(0);
    const std::string entry = paths::GiftMessage(id, "a");
    admin.Set(entry, fmt::format("coins {}", kGift));

    OpenInbox(phone);
    phone.Locate("Collect");
    c.arrives ? phone.Network().LoseAnswer(Taking(entry)) : phone.Network().Swallow(Taking(entry));
    phone.Tap("Collect");
    phone.Run(0.5f);
    ASSERT_EQ(admin.Read(entry).Exists(), !c.arrives);
    phone.Kill();

    OpenInbox(tablet);
    if (c.tabletCollects) {
      CollectAndClose(tablet);
    } else {
      tablet.WaitForText(c.arrives ? "No messages" : "You recieved a gift");
      tablet.Tap("Close");
    }
    tablet.Run(1);
    const int tabletCoins = Profile().coins;

    phone.Restart();
    phone.Run(5);
    if (!c.tabletCollects && !c.arrives) phone.Run(3);  // The claim goes again with the next download.
    EXPECT_EQ(Profile().coins, start + c.toPhone + c.toTablet) << "on the phone";
    EXPECT_FALSE(admin.Read(entry).Exists());
    EXPECT_EQ(admin.Read(paths::UserCoins(id)).Int(), start + kGift) << "on the account";
    tablet.Run(2);
    EXPECT_EQ(Profile().coins, start + kGift) << "on the tablet";
    EXPECT_EQ(tabletCoins - start, c.toTablet) << "the tablet's own";
  }
}

// The phone's claim arrives and its answer is lost; before the next start asks again, the phone takes a new name for
// its changes, as it does when the service finds a number of its name used twice. The claim is asked again under the
// name that it was numbered under, and paid.
TEST(JourneyKillsInbox, AClaimIsAskedAgainUnderTheNameItWasNumberedUnder) {
  GameHarness phone;
  const backend::BackendAdmin admin(phone.Shared()->service);
  const std::string id = RegisterByEmail(phone, "Ann");
  const std::string entry = paths::GiftMessage(id, "a");
  admin.Set(entry, fmt::format("coins {}", kGift));
  OpenInbox(phone);
  const int start = Profile().coins;

  phone.Locate("Collect");
  phone.Network().LoseAnswer(Taking(entry));
  phone.Tap("Collect");
  phone.Run(0.5f);
  ASSERT_FALSE(admin.Read(entry).Exists());
  phone.Network().Fail(FaultyTransport::On(Operation::call, std::string(backend::kAddToBalance)), 1,
                       backend::ErrorCode::reused);
  GiveCoins(phone, 100);
  phone.WaitFor(
      "the coins to arrive under a new name", [&] { return admin.Read(paths::UserCoins(id)).Int() == start + 100; },
      40);
  phone.Kill();

  phone.Restart();
  phone.Run(5);
  EXPECT_EQ(Profile().coins, start + 100 + kGift);
  phone.RunUntil([&] { return admin.Read(paths::UserCoins(id)).Int() == start + 100 + kGift; }, 40);
  EXPECT_EQ(admin.Read(paths::UserCoins(id)).Int(), start + 100 + kGift) << "on the account";
}

// Two copies of one data folder number their claims alike, and each collects a gift of its own with the same number:
// each claim is answered for its own entry, so each gift is taken and paid once.
TEST(JourneyKillsInbox, CopiesOfOneDataFolderEachTakeTheGiftThatTheyCollect) {
  GameHarness phone, tablet(phone.Shared());
  const backend::BackendAdmin admin(phone.Shared()->service);
  const std::string id = RegisterByEmail(phone, "Ann");
  phone.Run(1);
  const int start = Profile().coins;
  phone.Quit();
  ReplaceFolder(tablet.DataFolder(), phone.DataFolder());
  phone.Restart();
  phone.WaitForScene("MainMenu");

  const std::string first = paths::GiftMessage(id, "a"), second = paths::GiftMessage(id, "b");
  admin.Set(first, fmt::format("coins {}", kGift));
  OpenInbox(phone);
  CollectAndClose(phone);
  admin.Set(second, fmt::format("coins {}", 2 * kGift));
  tablet.WaitForScene("MainMenu");
  OpenInbox(tablet);
  CollectAndClose(tablet);
  tablet.Run(2);
  EXPECT_FALSE(admin.Read(second).Exists()) << "taken by the tablet's claim";
  tablet.RunUntil([&] { return admin.Read(paths::UserCoins(id)).Int() == start + 3 * kGift; }, 40);
  EXPECT_EQ(admin.Read(paths::UserCoins(id)).Int(), start + 3 * kGift) << "on the account";
  EXPECT_EQ(Profile().coins, start + 3 * kGift) << "on the tablet";
}

}  // namespace
}  // namespace pg
