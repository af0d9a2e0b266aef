#include <gtest/gtest.h>

#include "backend/websocket/websocket_transport.h"
#include "engine/core/platform.h"
#include "game/profile/big_manager.h"
#include "hosting/postgres_instance.h"
#include "hosting/server_process.h"
#include "support/friend_match.h"
#include "support/game_harness.h"
#include "support/online_play.h"
#include "support/sign_in.h"

namespace pg {
namespace {

void PlayOn(GameHarness& game, const hosting::ServerProcess& server) {
  game.settings.serverAddress = server.Address();
  game.connect = [address = server.Address()] { return backend::MakeWebSocketTransport({address}); };
}

// What crosses from one server to the other, or waits for a reconnect, takes real time however many frames pass.
void Await(GameHarness& game, std::string_view what, const std::function<bool()>& condition) {
  const auto stepped = [&] {
    game.Step();
    return condition();
  };
  if (!hosting::Eventually(stepped)) game.Fail(fmt::format("waited in vain for {}", what));
}

bool IsOnline() { return Service<Platform>().isNetworkReachable(); }

TEST(JourneyServer, FriendsOnTwoServersExchangeATurnAcrossACrash) {
  hosting::PostgresInstance postgres;
  hosting::ServerProcess annsServer({"--database", postgres.Address()});
  hosting::ServerProcess bensServer({"--database", postgres.Address()});
  GameHarness ann;
  GameHarness ben(ann.Shared());
  // The servers stamp moves with the real time.
  ann.Shared()->clock.Advance(SystemClock().Now() - ann.Shared()->clock.Now());
  PlayOn(ann, annsServer);
  PlayOn(ben, bensServer);
  RegisterByEmail(ann, "Ann");
  RegisterByEmail(ben, "Ben");

  ben.Tap("Friend list");
  ben.Type("Name of a friend", "ann");
  ben.Tap("Add");
  ben.WaitForText("Friendrequest send to: ann");
  ann.Tap("Friend list");
  Await(ann, "Ben's request", [&] { return ann.CanTap("Accept request"); });
  ann.Tap("Accept request");
  // Ann's game writes both sides of the friendship only while it runs, so it goes first.
  Await(ann, "Ben to be a friend", [&] { return ann.CanTap("Remove friend"); });
  Await(ben, "Ann to be a friend", [&] { return ben.CanTap("Remove friend") && ben.Shows("Ann"); });
  ann.Tap("Close");
  ben.Tap("Close");

  // Ben's server is down while Ann plays, and hers crashes as soon as it has acknowledged her turn.
  bensServer.Kill();
  Await(ben, "the connection to be lost", std::not_fn(IsOnline));
  GiveCoins(ann, kDeposit + kFirstCourseFee);
  ChallengeFriend(ann, "Ben");
  PlayVisit(ann);
  LeaveVisit(ann);
  annsServer.Kill();
  Await(ann, "the connection to be lost", std::not_fn(IsOnline));

  bensServer.Start();
  Await(ben, "Ann's challenge", [] { return BigManager::singleton->matchesNew.size() == 1; });
  annsServer.Start();
  Await(ann, "the connection to be back", IsOnline);

  GiveCoins(ben, kDeposit);
  OpenTurn(ben);
  PlayVisit(ben);
  LeaveVisit(ben);
  Await(ann, "Ben's answer", [&] { return ann.Shows("BEN finished the round"); });
  OpenTurn(ann);
  ann.WaitForText("Replay of hole 1");
  EXPECT_EQ(ann.LoggedErrors(), std::vector<std::string>());
}

}  // namespace
}  // namespace pg
