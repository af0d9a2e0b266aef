#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <thread>

#include "backend/client/records.h"
#include "backend/service/house_moves.h"
#include "backend/test_device.h"
#include "backend/websocket/websocket_transport.h"
#include "base/text.h"
#include "hosting/postgres_instance.h"
#include "hosting/server_process.h"

namespace pg::backend {
namespace {

using namespace hosting;

// Two server processes on one PostgreSQL, as an operator would run them.
struct TwoServers {
  explicit TwoServers(std::vector<std::string> options = {}) {
    options.insert(options.end(), {"--database", postgres.Address()});
    for (int i = 0; i < 2; ++i) servers.emplace_back(options);
  }

  std::unique_ptr<Transport> Connect(std::size_t server) const {
    return MakeWebSocketTransport({servers[server % 2].Address()});
  }

  PostgresInstance postgres;
  std::deque<ServerProcess> servers;
};

std::vector<std::string> LinesWith(const std::string& log, std::string_view part) {
  std::vector<std::string> lines;
  for (const std::string& line : Split(log, '\n')) {
    if (line.find(part) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

TEST(SeveralServers, AnOutageOfTheDatabaseIsLoggedInAFewLines) {
  TwoServers hosting;
  std::deque<TestDevice> devices;
  for (std::size_t i = 0; i < 8; ++i)
    devices.emplace_back(hosting.Connect(i)).Await(devices.back().client.SignInAsGuest());
  std::vector<std::size_t> logged;
  for (ServerProcess& server : hosting.servers) logged.push_back(server.Process().Output().size());
  const auto outageLog = [&](std::size_t server) {
    return hosting.servers[server].Process().Output().substr(logged[server]);
  };
  const auto bothSay = [&](std::string_view part) {
    return !LinesWith(outageLog(0), part).empty() && !LinesWith(outageLog(1), part).empty();
  };

  // Every device writes and is refused, again and again, until each server has said how many have failed so far, or
  // has said too much.
  hosting.postgres.Stop();
  int failed = 0;
  ASSERT_TRUE(Eventually([&] {
    std::vector<Task<>> writes;
    for (TestDevice& device : devices) writes.push_back(device.client.Set(paths::UserCoins(device.Id()), failed));
    for (std::size_t i = 0; i < devices.size(); ++i) failed += devices[i].Try(writes[i]) == ErrorCode::unavailable;
    return bothSay("have failed") || std::ranges::count(outageLog(0), '\n') > 100;
  }));
  hosting.postgres.Start();
  for (TestDevice& device : devices) device.Set(paths::UserCoins(device.Id()), 1);
  for (ServerProcess& server : hosting.servers) server.Process().AwaitOutput("The database is back");

  for (std::size_t server = 0; server < 2; ++server) {
    const std::string log = outageLog(server);
    const auto began = LinesWith(log, "The database has failed");
    ASSERT_EQ(began.size(), 1u) << log;
    // The database's own words, as the library gives them.
    EXPECT_NE(began[0].find("connection"), std::string::npos) << began[0];
    EXPECT_EQ(LinesWith(log, "The database is back").size(), 1u) << log;
    // One line as it began, one as it ended, one for every few seconds in between, and what the other servers'
    // notices told.
    EXPECT_LE(std::ranges::count(log, '\n'), 8) << log;
  }
  EXPECT_GT(failed, 1000);
}

// The house player that the content gives a run on the first course.
constexpr char kHouse[] = "botace";

// A request or a move written through a server that then stops is found by another, which answers it once.
TEST(SeveralServers, AHousePlayerAnswersWhatReachedAServerThatHasGone) {
  TwoServers hosting;
  const EmailCredential ann{"ann@example.org", "secret1"};
  TestDevice tablet(hosting.Connect(0));
  tablet.Await(tablet.client.CreateAccount(ann));
  const std::string id = tablet.Id();
  tablet.Set(paths::Invite(kHouse, id), "0");
  tablet.Set(paths::Match(kHouse, id), MatchEntry{MatchEntry::kChallenged, "FriendlyForest"}.ToText());
  tablet.Set(paths::Match(id, kHouse), MatchEntry{MatchEntry::kWaiting, "FriendlyForest"}.ToText());
  hosting.servers[0].Kill();

  TestDevice phone(hosting.Connect(1));
  phone.Await(phone.client.SignIn(ann));
  const auto answered = [&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return phone.Get(paths::Friend(id, kHouse)).Exists() &&
           phone.Get(paths::Match(id, kHouse)).Text() != MatchEntry{MatchEntry::kWaiting, "FriendlyForest"}.ToText();
  };
  ASSERT_TRUE(Eventually(answered));
  EXPECT_EQ(phone.Get(paths::Match(id, kHouse)).Text(), "2 FriendlyForest");

  // A request that both servers find, one as it comes and the other as it starts, is answered once.
  hosting.servers[0].Start();
  TestDevice bob(hosting.Connect(0));
  bob.Await(bob.client.SignInAsGuest());
  bob.Set(paths::Invite(kHouse, bob.Id()), "0");
  hosting.servers[1].Kill();
  hosting.servers[1].Start();
  const auto befriended = [&] {
    std::size_t lines = 0;
    for (ServerProcess& server : hosting.servers) {
      lines += LinesWith(server.Process().Output(), "befriended " + bob.Id()).size();
    }
    return lines;
  };
  ASSERT_TRUE(Eventually([&] { return befriended() > 0; }));
  std::this_thread::sleep_for(HouseMoves::kRequestDelay + std::chrono::seconds(2));
  EXPECT_EQ(befriended(), 1u);
  EXPECT_TRUE(bob.Get(paths::Friend(bob.Id(), kHouse)).Exists());
}

// A limit by the minute holds only within one; this waits for a fresh one if the present one is nearly over.
void AwaitAFreshMinute() {
  const auto now = std::chrono::system_clock::now();
  const auto minute = std::chrono::floor<std::chrono::minutes>(now);
  if (now - minute > std::chrono::seconds(40)) std::this_thread::sleep_until(minute + std::chrono::minutes(1));
}

TEST(SeveralServers, AttemptsAreCountedOnceForAllServers) {
  constexpr int kPerMinute = 2;
  TwoServers hosting({"--attempts-per-minute", std::to_string(kPerMinute)});
  std::deque<TestDevice> devices;
  for (std::size_t i = 0; i < 2; ++i) devices.emplace_back(hosting.Connect(i));
  const EmailCredential ann{"ann@example.org", "secret1"}, guess{ann.email, "guess"};
  AwaitAFreshMinute();
  // Every attempt from this address, on either server, counts against it.
  int attempts = 1;
  devices[0].Await(devices[0].client.CreateAccount(ann));

  // Guesses at one password, by turns on each server, are as many as one server alone allows.
  std::vector<Outcome> answers;
  for (std::size_t i = 0; i < 2 * kPerMinute; ++i, ++attempts) {
    answers.push_back(devices[i % 2].Try(devices[i % 2].client.SignIn(guess)));
  }
  const Outcome wrong = ErrorCode::wrongPassword, refused = ErrorCode::tooManyAttempts;
  EXPECT_EQ(answers, (std::vector{wrong, wrong, refused, refused}));

  // So are the guest accounts that one address makes.
  int guests = 0;
  for (std::size_t i = 0; i < 12 * kPerMinute && devices[i % 2].Try(devices[i % 2].client.SignInAsGuest()) == kSuccess;
       ++i) {
    ++guests;
  }
  EXPECT_EQ(guests, 6 * kPerMinute - attempts);
  for (TestDevice& device : devices) EXPECT_EQ(device.Try(device.client.SignInAsGuest()), refused);
}

}  // namespace
}  // namespace pg::backend
