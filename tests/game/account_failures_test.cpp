/*
 * Runs each account flow many times, each time with a different backend call failing, and checks
 * that the player hears of it, can try again and is not paid twice. kFlows describes the flows as
 * data: prepare leads up to the last tap, button is that tap, and reached tells whether the goal
 * is met. The test counts the calls in a round without failures, then tries one offline, then
 * fails the calls one by one. Each round has its own GameHarness, and only the call count carries
 * over.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"
#include "game/shell/messages_manager.h"
#include "support/backend_admin.h"
#include "support/faulty_transport.h"
#include "support/sign_in.h"

namespace pg {
namespace {

using backend::BackendAdmin;

// reached is polled while the game runs and asked again after the second try, so it must only
// read. The two limits are checked at the end of a round, where a reward paid twice would exceed
// them.
struct Flow {
  std::string name;
  std::function<void(GameHarness&, const BackendAdmin&)> prepare;  // Up to the last tap.
  std::string button;
  std::function<bool(const BackendAdmin&)> reached;  // Reads this game's singletons.
  int mostCoins = 0;
  int mostDiamonds = 0;
  bool secondTryWorks = true;  // False where a late failure takes the button away.
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Flow's namespace.
// Failures then show the flow's name.
void PrintTo(const Flow& flow, std::ostream* out) { *out << flow.name; }

BigManager& Profile() { return *BigManager::singleton; }

// The account, the registry and the record agree on a name.
bool IsNamed(const BackendAdmin& admin, std::string_view prefix) {
  // Takes a prefix because a guest's full name is not known beforehand.
  const std::string name = Profile().username;
  return name.starts_with(prefix) && admin.Read(paths::Username(name)).Text() == Profile().userID &&
         admin.Read(paths::UserName(Profile().userID)).Text() == name;
}

// A problem counts as shown if a message is still waiting in the queue or a label on an object
// named "Message" has text.
bool ShowsAProblem() {
  const auto labels = FindAll<ui::Text>();
  return !MessagesManager::singleton->messagesWaiting.empty() || std::ranges::any_of(labels, [](ui::Text* label) {
    return label->Owner().name == "Message" && !label->text.empty();
  });
}

void OpenInboxWith(GameHarness& game, const BackendAdmin& admin, const std::string& key, const std::string& value) {
  // Signing in yields the id for the path and has to come first, since the next line reads the id
  // from the profile.
  admin.Set(paths::Messages(SignInAsGuest(game)) + "/" + key, value);
  admin.Set(paths::Match(Profile().userID, "rival"), "-3 FriendlyForest");
  game.Run(5);
  game.Tap("Inbox");
}

const Flow kFlows[] = {
    {"Guest", [](GameHarness& game, auto&) { StartAtMainMenu(game); }, "Play as guest",
     [](auto& admin) { return IsNamed(admin, "guest"); }},
    {"Register",
     [](GameHarness& game, auto&) {
       StartAtMainMenu(game);
       game.Tap("New player");
       FillRegistration(game, "Ann");
     },
     "Register", [](auto& admin) { return IsNamed(admin, "Ann") && Profile().diamonds == 50; }, 0, 50},
    {"RegisterWithPlatform",
     [](GameHarness& game, auto&) {
       StartAtMainMenu(game);
       game.Tap("New player");
       ChooseUsername(game, "Ann");
     },
     "With game platform", [](auto& admin) { return IsNamed(admin, "Ann"); }},
    {"Upgrade",
     [](GameHarness& game, auto& admin) {
       SignInAsGuest(game);
       // A score under the guest's name. The flow counts as reached only once the board has an
       // entry under the new name.
       admin.Set(paths::BoardEntry(paths::ClassicBoard("PirateCove"), Profile().username), 19);
       game.Tap("Save progress");
       FillRegistration(game, "Ann");
     },
     "Register",
     [](auto& admin) {
       return IsNamed(admin, "Ann") && Profile().diamonds == 50 &&
              admin.Read(paths::ClassicBoard("PirateCove")).HasChild("Ann");
     },
     0, 50, false},
    {"UpgradeWithPlatform",
     [](GameHarness& game, auto&) {
       SignInAsGuest(game);
       game.Tap("Save progress");
       ChooseUsername(game, "Ann");
     },
     "With game platform",
     [](auto& admin) {
       return !BackendManager::singleton->IsGuest() && Profile().diamonds == 50 &&
              admin.Read(paths::UserName(Profile().userID)).Text() == "Ann";
     },
     0, 50},
    {"Login",
     [](GameHarness& game, auto&) {
       // A second phone on the same backend creates the account, so this game logs in to one that
       // exists. It is gone when prepare returns.
       GameHarness oldPhone(game.Shared());
       RegisterByEmail(oldPhone, "Ann");
       StartAtMainMenu(game);
       FillLogin(game, "Ann");
     },
     "Log in", [](auto& admin) { return IsNamed(admin, "Ann") && Profile().diamonds == 50; }, 0, 50, false},
    {"Invite",
     [](GameHarness& game, auto& admin) {
       RegisterByEmail(game, "Ann");
       admin.Set(paths::Username("Ben"), "ben");
       game.Tap("Friend list");
       game.Type("Name of a friend", "Ben");
     },
     "Add", [](auto& admin) { return admin.Read(paths::Invites("ben")).Exists(); }, 0, 50},
    {"Accept",
     [](GameHarness& game, auto& admin) {
       // Registers while the path is being built, so the account exists before the invitation is
       // written to it.
       admin.Set(paths::Invite(RegisterByEmail(game, "Ann"), "ben"), "0");
       game.Tap("Friend list");
     },
     "Accept request",
     [](auto& admin) { return Profile().friendsList.size() == 1 && admin.Read(paths::Friends("ben")).Exists(); }, 0, 50,
     false},
    {"Decline",
     [](GameHarness& game, auto& admin) {
       admin.Set(paths::Invite(RegisterByEmail(game, "Ann"), "ben"), "0");
       game.Tap("Friend list");
     },
     "Decline request",
     [](auto& admin) {
       // The empty friend list tells declining from accepting, as both take the invitation away.
       return !admin.Read(paths::Invites(Profile().userID)).Exists() && Profile().friendsList.empty();
     },
     0, 50},
    {"BonusCode",
     [](GameHarness& game, auto&) {
       SignInAsGuest(game);
       game.Tap("Inbox");
       game.Tap("Bonus code");
       game.Type("Enter your code", "HOLEINONE");
     },
     "Redeem", [](auto& admin) { return admin.Read(paths::Messages(Profile().userID)).Exists(); }},
    {"CollectGift", [](GameHarness& game, auto& admin) { OpenInboxWith(game, admin, "gift a", "coins 500"); },
     "Collect", [](auto&) { return Profile().coins == 500; }, 500},
    {"CollectMatch",
     [](GameHarness& game, auto& admin) { OpenInboxWith(game, admin, "match rival", "-3 FriendlyForest"); }, "Collect",
     [](auto&) { return Profile().currentXP == 10; }, 299, 0, false},
};

class AccountFailures : public testing::TestWithParam<Flow> {};

TEST_P(AccountFailures, EveryFailedCallEndsWithATextAndNothingPaidTwice) {
  const Flow& flow = GetParam();
  // The first round, in which nothing fails, counts the calls.
  constexpr int kNothing = -1;
  // Calls are numbered from 1, which leaves 0 for the round without any network.
  constexpr int kOffline = 0;
  // The bound is read again before each round. If the first round counts 3 calls, the rounds are
  // -1, 0, 1, 2 and 3.
  for (int failing = kNothing, calls = 0; failing <= calls; ++failing) {
    SCOPED_TRACE(fmt::format("call {}", failing));
    GameHarness game;
    const BackendAdmin admin(game.Shared()->service);
    flow.prepare(game, admin);
    game.Locate(flow.button);

    // Taken after prepare, so that only calls that follow the tap are counted.
    const size_t sentBefore = game.Network().Sent().size();
    game.online = failing != kOffline;
    game.Network().FailNth(failing);
    game.Tap(flow.button);
    bool told = false;
    // Looks every tenth of a second for two seconds and remembers a hit, since a message may be
    // gone again by the end.
    for (int moment = 0; moment < 20; ++moment) {
      game.Run(0.1f);
      told |= ShowsAProblem();
    }
    // A failed round may stop early and send fewer calls, so the count may only grow.
    calls = std::max(calls, static_cast<int>(game.Network().Sent().size() - sentBefore));
    EXPECT_FALSE(FindObject("LoadingPopup(Clone)"));

    game.online = true;
    game.Network().Heal();
    // Silence is fine if the goal is reached at once. Without a message or a result, the flow gets
    // five more seconds to finish by itself.
    if (!game.RunUntil([&] { return flow.reached(admin); }, 0.1f) && !told) {
      EXPECT_TRUE(game.RunUntil([&] { return flow.reached(admin); }, 5)) << "It failed without a word";
    }
    // If the first tap worked but left the button in place, this second tap is also the attempt to
    // be paid twice.
    if (game.CanTap(flow.button)) {
      game.Tap(flow.button);
      game.Run(2);
    }
    // With nothing failing or no network at all, even flows that lose their button to a late
    // failure must succeed.
    if (failing <= kOffline || flow.secondTryWorks) {
      EXPECT_TRUE(flow.reached(admin)) << "A second try did not work";
    }
    EXPECT_LE(Profile().coins, flow.mostCoins);
    EXPECT_LE(Profile().diamonds, flow.mostDiamonds);
  }
}

INSTANTIATE_TEST_SUITE_P(Flows, AccountFailures, testing::ValuesIn(kFlows),
                         [](const auto& flow) { return flow.param.name; });

}  // namespace
}  // namespace pg
