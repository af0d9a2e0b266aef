/*
 * Runs the device services against an embedded backend, with a clock that moves only when a test
 * advances it. Their state lies in a temporary folder, so building Devices anew over the same
 * folder stands for a restart of the game. Tests call Update to let time pass for an advert, to
 * show notifications that have fallen due and to receive the result of an authentication.
 */
#include "device/devices.h"

#include <gtest/gtest.h>

#include "backend/test_device.h"
#include "support/backend_admin.h"

namespace pg::device {
namespace {

using namespace std::chrono_literals;
using backend::Texts;

// The members are built in the order they are declared, and the constructor calls Restart only
// once all of them exist. devices comes last and is therefore destroyed first, before the client,
// clock and list it was given.
class DeviceServices : public testing::Test {
 protected:
  DeviceServices() { Restart(); }

  void Restart() {
    // emplace destroys the old Devices before it builds the new one, so two of them never work on
    // the same files.
    devices.emplace(
        phone.client, clock, folder.Path(), [this](const auto& content) { shown.push_back(content.title); },
        "identity.key");
  }

  TemporaryFolder folder;
  ManualClock clock;
  std::shared_ptr<backend::Service> service =
      std::make_shared<backend::Service>(backend::EmbeddedServiceOptions(folder.Path(), false), clock);
  backend::TestDevice phone{MakeEmbeddedTransport(service)};
  Texts shown;
  std::optional<Devices> devices;
};

TEST_F(DeviceServices, NotificationsSurviveARestartAndShowOnceWhileTheGameRuns) {
  const NotificationContent chest{"Chest", "Ready", "🎁", {{"string", "OK"}, {"number", 3}, {"bool", true}}, "c", "i"};
  // Falls due in the two hours without an Update. It counts as delivered but is not shown, so
  // Delivered has two entries while shown has only Chest.
  devices->notifications.Schedule(clock.Now() + 1h, {.title = "Missed"});
  devices->notifications.Schedule(clock.Now() + 3h, chest);
  const std::string cancelled = devices->notifications.Schedule(clock.Now() + 3h, {.title = "Cancelled"});
  clock.Advance(2h);
  Restart();

  Notifications& notifications = devices->notifications;
  // An id given out after the restart must differ from those of before, or the Cancel below would
  // remove Later.
  EXPECT_NE(notifications.Schedule(clock.Now() + 9h, {.title = "Later"}), cancelled);
  notifications.Cancel(cancelled);
  ASSERT_EQ(notifications.Pending().size(), 2u);
  EXPECT_EQ(notifications.Pending()[0].content, chest);

  clock.Advance(1h);
  devices->Update(0);
  devices->Update(0);
  EXPECT_EQ(shown, Texts{"Chest"});
  EXPECT_EQ(notifications.Delivered().size(), 2u);
  Restart();
  // The clock stands at 3 h, and only Later, due at 11 h, is still to come.
  EXPECT_EQ(devices->notifications.Pending().size(), 1u);
}

TEST_F(DeviceServices, OnlyAnAdvertWatchedToItsEndIsRewarded) {
  Adverts& adverts = devices->adverts;
  Texts events;
  const auto completed = adverts.OnCompleted([&] { events.push_back("completed"); });
  const auto skipped = adverts.OnSkipped([&] { events.push_back("skipped"); });

  adverts.Show();
  // One short of the end, Finish and Skip together give one skipped event and no reward. The Show
  // after them brings up nothing, as Load has not been called again.
  devices->Update(Adverts::kSeconds - 1);
  adverts.Finish();
  adverts.Skip();
  adverts.Show();
  EXPECT_FALSE(adverts.IsShowing());

  adverts.Load();
  adverts.Show();
  devices->Update(Adverts::kSeconds);
  adverts.Finish();
  adverts.Finish();
  EXPECT_EQ(events, (Texts{"skipped", "completed"}));
}

TEST_F(DeviceServices, TheIdentityLeadsToOneAccountAndIsNeverOverwritten) {
  // Restarting first means that the identity can only carry over through the folder. The result
  // must wait for Update, so success is still empty right after the call.
  const auto authenticate = [&] {
    Restart();
    std::optional<bool> success;
    devices->gamePlatform.Initialize({.requestServerAuthCode = true});
    devices->gamePlatform.Activate();
    devices->gamePlatform.Authenticate([&](bool result) { success = result; });
    EXPECT_EQ(success, std::nullopt);
    devices->Update(0);
    return success.value();
  };
  const auto signIn = [&] {
    EXPECT_TRUE(authenticate());
    return phone.Await(phone.client.SignIn(backend::PlatformCredential{devices->gamePlatform.ServerAuthCode()}));
  };
  // Each side restarts and signs in by itself; equal results mean the same account.
  EXPECT_EQ(signIn(), signIn());

  backend::WriteTestFile(folder.Path() / "identity.key", "damaged");
  EXPECT_FALSE(authenticate());
  EXPECT_EQ(ReadFile(folder.Path() / "identity.key"), "damaged");
}

TEST_F(DeviceServices, ConsentIsKeptAndRatingsAndSocialEventsAreAnalytics) {
  devices->consent.SetAdData(true);
  devices->consent.SetAdNetwork(false);
  Restart();
  EXPECT_EQ(devices->consent.AdData(), ConsentState::granted);
  EXPECT_EQ(devices->consent.AdNetwork(), ConsentState::revoked);

  devices->social.Initialize([&] { devices->social.ActivateApp(); });
  devices->Update(0);
  devices->rating.Rate(1);  // Nobody has asked.
  devices->rating.Request();
  devices->rating.Rate(4);
  const auto events = backend::BackendAdmin(service).Events();
  // One activation and one rating of 4 stars: the rating given before the request left no event.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].name, "social_activate_app");
  EXPECT_EQ(events[1].parameters.at("stars"), backend::Value(4));
}

}  // namespace
}  // namespace pg::device
