#include <gtest/gtest.h>

#include <csignal>
#include <list>

#include "backend/postgres/postgres_connection.h"
#include "backend/postgres/postgres_store.h"
#include "backend/raw_socket.h"
#include "backend/server/network_address.h"
#include "backend/service/course_list.h"
#include "backend/service/service.h"
#include "backend/test_device.h"
#include "backend/websocket/websocket_transport.h"
#include "backend/websocket/wire.h"
#include "backend/wide_boards.h"
#include "base/text.h"
#include "hosting/postgres_instance.h"
#include "hosting/server_process.h"

namespace pg::backend {
namespace {

using namespace hosting;

const EmailCredential kAnn{"ann@example.org", "secret1"};

std::unique_ptr<Transport> Connect(const ServerProcess& server) { return MakeWebSocketTransport({server.Address()}); }

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool IsHealthy(const ServerProcess& server) {
  return RawSocket(server.Address()).Http("GET /health").ends_with("ok\n");
}

TEST(BackendServer, AKillDuringWritesLosesNothingAcknowledged) {
  ServerProcess server;
  TestDevice ann(Connect(server));
  ann.Register("Ann");
  const std::string node = paths::User(ann.Id()) + "/writes";
  const Subscription listener = ann.Listen(node);

  Texts acknowledged;
  int written = 0;
  const auto writeMore = [&] {
    for (int i = 0; i < 20; ++i) {
      const std::string key = std::to_string(written++);
      ann.client.Set(node + '/' + key, 1).Then([&acknowledged, key](const Task<>& write) {
        if (write.Succeeded()) acknowledged.push_back(key);
      });
    }
  };
  for (const std::size_t killAfter : {100, 1000}) {
    ann.PumpUntil([&] {
      writeMore();
      return acknowledged.size() >= killAfter;
    });
    server.Kill();
    ann.PumpUntil([&] { return !ann.client.IsReachable() && !ann.client.HasPendingTasks(); });
    server.Start();
    ann.PumpUntil([&] { return ann.client.IsReachable(); });

    const Snapshot kept = ann.Get(node);
    for (const std::string& key : acknowledged) ASSERT_TRUE(kept.HasChild(key)) << key;
    // The listener has resumed by itself, and has heard of each write exactly once.
    ann.PumpUntil([&] { return !ann.client.HasPendingTasks(); });
    EXPECT_EQ(ann.heard.size(), ann.Get(node).Children().size());
  }
}

TEST(BackendServer, ProcessesShareOnePostgresAndOutliveIt) {
  PostgresInstance postgres;
  ServerProcess one({"--database", postgres.Address()}), two({"--database", postgres.Address()});
  TestDevice ann(Connect(one)), ben(Connect(two));
  ann.Register("Ann");
  ben.Register("Ben");
  const Subscription matches = ben.Listen(paths::Matches(ben.Id()));
  ben.Await(ben.client.RefreshToken());
  ann.Set(paths::Match(ben.Id(), ann.Id()), "1 Forest");
  EXPECT_EQ(ben.Hear(1), Texts{'+' + ann.Id() + "=1 Forest"});

  for (int i = 0; i < 20; ++i) {
    const std::string path = paths::Username(fmt::format("name{}", i));
    const auto annClaims = ann.client.Set(path, ann.Id()), benClaims = ben.client.Set(path, ben.Id());
    EXPECT_NE(ann.Try(annClaims), ben.Try(benClaims));
    TestDevice& winner = ann.Try(annClaims) == kSuccess ? ann : ben;
    winner.Await(winner.client.Remove(path));  // An account holds no more than two names.
  }

  postgres.Stop();
  EXPECT_EQ(ann.Try(ann.client.Set(paths::UserCoins(ann.Id()), 1)), ErrorCode::unavailable);
  EXPECT_FALSE(IsHealthy(one));
  postgres.Start();
  ann.Set(paths::Match(ben.Id(), ann.Id()), "2 Forest");
  EXPECT_EQ(ben.Hear(1), Texts{'~' + ann.Id() + "=2 Forest"});
  EXPECT_TRUE(IsHealthy(one));

  // A database of the previous version is raised to this one, and one of a newer version is refused.
  PostgresConnection admin(postgres.Address());
  admin.Execute("UPDATE schema_version SET version = 1");
  OpenPostgresStore(postgres.Address());
  EXPECT_EQ(PQgetvalue(admin.Execute("SELECT max(version) FROM schema_version").get(), 0, 0),
            std::to_string(kSchemaVersion));
  admin.Execute("UPDATE schema_version SET version = version + 1");
  EXPECT_THROW(OpenPostgresStore(postgres.Address()), StoreError);
}

TEST(BackendServer, OfSeveralProcessesOnlyOneEndsTheSeason) {
  PostgresInstance postgres;
  TemporaryFolder folder;
  ManualClock clock;
  ServiceOptions options = EmbeddedServiceOptions(folder.Path(), false);
  options.houseFolder.clear();
  options.openStore = [&] { return OpenPostgresStore(postgres.Address()); };
  TestDevice ann(MakeEmbeddedTransport(std::make_shared<Service>(options, clock)));
  TestDevice ben(MakeEmbeddedTransport(std::make_shared<Service>(options, clock)));
  ann.Register("Ann");
  ben.Register("Ben");
  ann.Set(paths::BoardEntry(paths::AllMapsBoard(), "Ann"), 10);

  clock.Advance(std::chrono::days(400));
  const auto first = ann.client.Get(paths::SeasonRewardTable()), second = ben.client.Get(paths::SeasonRewardTable());
  ann.Await(first);
  const std::string prize = ben.Await(second).Child("1").Text();
  EXPECT_EQ(ann.Get(paths::SeasonRewardMessage(ann.Id())).Text(), "diamonds " + prize);
}

TEST(BackendServer, AMailedLinkLeadsToAFormThatSetsThePassword) {
  TemporaryFolder folder;
  const auto mailFile = folder.Path() / "mail";
  ServerProcess server({"--sendmail", fmt::format("cat > {0}.new && mv {0}.new {0}", mailFile.string()),
                        "--public-address", "https://golf.example.org"});
  TestDevice ann(Connect(server));
  ann.Await(ann.client.CreateAccount(kAnn));
  ann.Await(ann.client.SendPasswordReset(kAnn.email));
  ASSERT_TRUE(Eventually([&] { return exists(mailFile); }));
  const std::string token = TokenIn(*ReadFile(mailFile));
  EXPECT_TRUE(Contains(*ReadFile(mailFile), "https://golf.example.org/reset?token="));

  const auto http = [&](const std::string& request, const std::string& body = {}) {
    return RawSocket(server.Address()).Http(request, body);
  };
  EXPECT_TRUE(Contains(http("GET /reset?token=" + token), "value=\"" + token + '"'));
  EXPECT_FALSE(Contains(http("GET /reset?token=a-%22%3E%3Cscript%3E"), "script"));
  EXPECT_TRUE(Contains(http("POST /reset", "password=abc&token=" + token), "at least 6"));
  EXPECT_TRUE(Contains(http("POST /reset", "token=" + token + "&password=new+%C3%A4%26"), "is changed"));
  EXPECT_TRUE(Contains(http("POST /reset", "token=" + token + "&password=another"), "has been used"));
  EXPECT_EQ(ann.Try(ann.client.SignIn(EmailCredential{kAnn.email, "new ä&"})), kSuccess);

  EXPECT_EQ(server.Process().Stop(SIGTERM), 0);
  for (const std::string& secret : {token, kAnn.password}) EXPECT_FALSE(Contains(server.Process().Output(), secret));
}

// The reset ends the sign-ins that the running service has seen, although another process made it.
TEST(BackendServer, TheCommandLineResetsAPasswordInTheGamesOwnDatabase) {
  TemporaryFolder home;
  const SystemClock clock;
  const auto service = std::make_shared<Service>(EmbeddedServiceOptions(home.Path() / "puttergeist", false), clock);
  TestDevice ann(MakeEmbeddedTransport(service));
  ann.Await(ann.client.CreateAccount(kAnn));
  const std::string coins = paths::UserCoins(ann.client.CurrentUser()->UserId);
  ann.Set(coins, 1);
  ann.Await(ann.client.SendPasswordReset(kAnn.email));
  service->Settle(std::chrono::minutes(1));
  const std::string token =
      TokenIn(*ReadFile(*std::filesystem::directory_iterator(home.Path() / "puttergeist/outbox")));

  const std::vector<std::string> command{
      "sh",        "-c", R"(echo secret2 | XDG_DATA_HOME="$1" "$0" reset-password --token "$2")", ServerProgram(),
      home.Path(), token};
  EXPECT_EQ(ChildProcess(command, home.Path() / "log").Wait(), 0);
  EXPECT_EQ(ChildProcess(command, home.Path() / "log").Wait(), 1);
  EXPECT_EQ(ann.Try(ann.client.Set(coins, 2)), ErrorCode::notSignedIn);
  EXPECT_EQ(ann.Try(ann.client.SignIn(EmailCredential{kAnn.email, "secret2"})), kSuccess);
  EXPECT_EQ(ann.Try(ann.client.Set(coins, 2)), kSuccess);
}

TEST(BackendServer, TheClientTrustsOnlyTheRightCertificateAndNoClearLine) {
  TemporaryFolder folder;
  const std::string certificate = folder.Path() / "certificate.pem", key = folder.Path() / "key.pem";
  ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=test", "-addext",
                          "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate},
                         folder.Path() / "log")
                .Wait(),
            0);
  const ServerProcess secure({"--certificate", certificate, "--key", key}), clear;
  const auto greet = [](std::string_view start, const ServerProcess& server, const std::string& authority) {
    const std::string address = fmt::format("{}:{}", start, ServerAddress::Parse(server.Address())->port);
    return SendRaw(*MakeWebSocketTransport({address, authority}), {.operation = Operation::hello});
  };
  EXPECT_EQ(greet("wss://localhost", secure, certificate), kSuccess);
  EXPECT_EQ(greet("wss://localhost", secure, ""), ErrorCode::offline);
  EXPECT_EQ(greet("wss://127.0.0.1", secure, certificate), ErrorCode::offline);
  EXPECT_EQ(greet("ws://localhost", clear, ""), kSuccess);
  // This address would reach the server too, but it is not a loopback address.
  EXPECT_EQ(greet("ws://0.0.0.0", clear, ""), ErrorCode::offline);
  EXPECT_EQ(greet("http://localhost", clear, ""), ErrorCode::offline);
  EXPECT_THROW(ServerProcess({"--listen", "0.0.0.0"}), std::runtime_error);
}

TEST(BackendServer, HostileClientsAreDroppedWhileOthersAreServed) {
  ServerProcess server;
  const RawSocket silent(server.Address());
  TestDevice ann(Connect(server));
  ann.Register("Ann");

  // Without an id nothing can be answered: the connection is closed, with the reason.
  for (const auto& [message, reason] :
       std::vector<std::pair<std::string, std::string>>{{"hello", "no JSON object"},
                                                        {"{}", "no JSON object"},
                                                        {std::string(100'000, '['), "nested"},
                                                        {R"({"id": 1e3})", "within 64 bits"},
                                                        {std::string(wire::kMaxRequestBytes + 1, ' '), ""}}) {
    const RawSocket hostile(server.Address());
    hostile.Upgrade();
    hostile.SendMessage(message);
    hostile.SendMessage(wire::Encode(Request{.operation = Operation::hello}));
    const auto frame = hostile.ReceiveFrame();
    ASSERT_TRUE(frame) << message.substr(0, 20);
    EXPECT_EQ(frame->opcode, 8) << message.substr(0, 20);
    EXPECT_TRUE(Contains(frame->payload, reason)) << message.substr(0, 20) << ": " << frame->payload.substr(2);
  }
  // However many are dropped for one reason, the log says so once in a while, and not for each.
  for (int i = 0; i < 20; ++i) {
    const RawSocket hostile(server.Address());
    hostile.Upgrade();
    hostile.SendMessage("hello");
    ASSERT_TRUE(hostile.ReceiveFrame());
  }
  EXPECT_EQ(std::ranges::count_if(Split(server.Process().Output(), '\n'),
                                  [](const std::string& line) { return Contains(line, "no JSON object"); }),
            1);

  // With one, the request is refused and the connection goes on.
  const RawSocket confused(server.Address());
  confused.Upgrade();
  confused.SendMessage(wire::Encode(Request{.id = 7, .operation = static_cast<Operation>(99)}));
  confused.SendMessage(wire::Encode(Request{.id = 8, .operation = Operation::hello}));
  EXPECT_EQ(wire::DecodePacket(confused.ReceiveText()).value().error.value().code, ErrorCode::malformed);
  EXPECT_FALSE(wire::DecodePacket(confused.ReceiveText()).value().error);

  // This one asks for a large node again and again, and never reads. An account has a board entry for each of its two
  // names on each course in each mode.
  const std::string second = "Annnnnnnnnnnnnnnnnnn";
  ann.Set(paths::Username(second), ann.Id());
  for (const auto& [map, course] : CourseList::Load(ContentFolder()).maps) {
    for (const char* mode : paths::kModes) {
      for (const std::string& name : {std::string("Ann"), second}) {
        ann.client.Set(paths::BoardEntry(paths::Board(paths::ClassicBoards(), map, mode), name), 1);
      }
    }
  }
  ann.Get(paths::ClassicBoards());
  const RawSocket deaf(server.Address());
  deaf.Upgrade();
  const std::string ask = wire::Encode(Request{.operation = Operation::get, .target = paths::ClassicBoards()});
  for (int i = 0; i < 8000; ++i) deaf.SendMessage(ask);
  EXPECT_EQ(ann.Get(paths::UserName(ann.Id())).Text(), "Ann");
  server.Process().AwaitOutput("does not read");
  EXPECT_TRUE(IsHealthy(server));
  // Once the 10 s are over, one line tells how many more were dropped for that reason.
  server.Process().AwaitOutput("21 more within 10 s, the last: Dropped 127.0.0.1: The message is no JSON object");
}

// Connections without a sign-in each keep reads of the whole of a wide board under way and read none of the answers:
// the board is read and encoded once for all of them, and a player is still answered.
TEST(BackendServer, ManyReadersOfAWideBoardShareOneCopyOfIt) {
  ServerProcess server({"--attempts-per-minute", "0"});
  const CourseList courses = CourseList::Load(ContentFolder());
  for (int i = 0; i < 150; ++i) {
    TestDevice writer(Connect(server));
    const std::string name = fmt::format("Wide{:03}", i);
    writer.Register(name);
    std::vector<Task<>> writes;
    for (const std::string& entry : BoardEntriesOf(courses, name)) writes.push_back(writer.client.Set(entry, i + 1));
    for (const Task<>& write : writes) ASSERT_EQ(writer.Try(write), kSuccess);
  }
  const double before = server.Process().ResidentMegabytes();
  const std::string ask = wire::Encode(Request{.operation = Operation::get, .target = "Highscore"});
  std::list<RawSocket> readers;
  for (int i = 0; i < 60; ++i) {
    RawSocket& reader = readers.emplace_back(server.Address());
    reader.Upgrade();
    for (int read = 0; read < 8; ++read) reader.SendMessage(ask);
  }
  TestDevice ann(Connect(server));
  ann.Register("Ann");
  EXPECT_EQ(ann.Get(paths::UserName(ann.Id())).Text(), "Ann");
  EXPECT_LT(server.Process().ResidentMegabytes() - before, 100);
}

// The code of the closing frame that says so.
bool IsClosedForWantOfASignIn(const RawSocket& socket) {
  const auto frame = socket.ReceiveFrame();
  return frame && frame->opcode == 8 && frame->payload.starts_with(std::string_view("\x0f\xa0", 2));
}

// At a limit the oldest connection without a sign-in makes room; those with one keep theirs, and beyond them only a
// page is served.
TEST(BackendServer, AtTheLimitsTheOldestWithoutASignInMakeRoom) {
  for (const char* limit : {"--connections-per-address", "--connections"}) {
    ServerProcess server({limit, "2"});
    std::list<RawSocket> waiting;
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(waiting.emplace_back(server.Address()).Upgrade()) << limit;
    EXPECT_TRUE(waiting.emplace_back(server.Address()).Upgrade()) << limit;
    EXPECT_TRUE(IsClosedForWantOfASignIn(waiting.front())) << limit;

    TestDevice ann(Connect(server));
    ann.Register("Ann");
    TestDevice ben(Connect(server));
    ben.Register("Ben");
    EXPECT_FALSE(RawSocket(server.Address()).Upgrade()) << limit;
    EXPECT_TRUE(IsHealthy(server)) << limit;
    EXPECT_EQ(ann.Get(paths::UserName(ben.Id())).Text(), "Ben") << limit;
  }
}

// A connection on which nobody signs in in time is closed; the game counts as reachable all along, and connects again
// when it has something to send.
TEST(BackendServer, AConnectionOnWhichNobodySignsInIsClosedInTime) {
  ServerProcess server({"--sign-in-seconds", "1"});
  const RawSocket guest(server.Address()), silent(server.Address());
  guest.Upgrade();
  silent.Upgrade();
  guest.SendMessage(wire::Encode(Request{.id = 1, .operation = Operation::signInAsGuest}));
  EXPECT_TRUE(wire::DecodePacket(guest.ReceiveText()).value().account);
  TestDevice ann(Connect(server));
  EXPECT_EQ(ann.Try(ann.client.CheckDependencies()), kSuccess);
  const RawSocket later(server.Address());
  later.Upgrade();
  EXPECT_TRUE(IsClosedForWantOfASignIn(silent));
  EXPECT_TRUE(IsClosedForWantOfASignIn(later));  // So the game's connection, which came before it, is closed too.

  guest.SendMessage(wire::Encode(Request{.id = 2, .operation = Operation::hello}));
  EXPECT_EQ(wire::DecodePacket(guest.ReceiveText()).value().id, 2);
  EXPECT_TRUE(ann.client.IsReachable());
  ann.Register("Ann");
  EXPECT_EQ(ann.Get(paths::UserName(ann.Id())).Text(), "Ann");
}

// One account holds a few connections, and the oldest makes room for a newer one; a connection that signs out is one
// without a sign-in again, closed unless another comes in time.
TEST(BackendServer, AnAccountHoldsAFewConnectionsAndASignOutEndsItsHold) {
  ServerProcess server({"--sign-in-seconds", "1", "--connections-per-account", "3"});
  std::list<RawSocket> sockets;
  const auto ask = [](const RawSocket& socket, const Request& request) {
    socket.SendMessage(wire::Encode(request));
    return wire::DecodePacket(socket.ReceiveText()).value();
  };
  RawSocket& first = sockets.emplace_back(server.Address());
  first.Upgrade();
  const std::string token = ask(first, {.id = 1, .operation = Operation::signInAsGuest}).text;
  for (int i = 0; i < 3; ++i) {
    RawSocket& socket = sockets.emplace_back(server.Address());
    socket.Upgrade();
    EXPECT_TRUE(ask(socket, {.id = 1, .operation = Operation::hello, .token = token}).account) << i;
  }
  EXPECT_TRUE(IsClosedForWantOfASignIn(first));
  sockets.pop_front();

  const RawSocket& leaving = sockets.back();
  EXPECT_FALSE(ask(leaving, {.id = 2, .operation = Operation::signOut, .token = token}).error);
  EXPECT_TRUE(IsClosedForWantOfASignIn(leaving));
  // The others keep theirs.
  EXPECT_EQ(ask(sockets.front(), {.id = 2, .operation = Operation::hello}).id, 2);
}

bool SignsInAsGuest(const RawSocket& socket) {
  if (!socket.Upgrade()) return false;
  socket.SendMessage(wire::Encode(Request{.id = 1, .operation = Operation::signInAsGuest}));
  const auto reply = wire::DecodePacket(socket.ReceiveText());
  return reply && reply->account;
}

// Where every connection has a sign-in, the address that holds the most makes room for a newcomer from one that holds
// fewer, and not for one of its own.
TEST(BackendServer, AFullServerTakesRoomFromTheAddressThatHoldsTheMost) {
  ServerProcess server({"--connections", "3"});
  std::list<RawSocket> crowd;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(SignsInAsGuest(crowd.emplace_back(server.Address(), "127.0.0.2")));
  const RawSocket newcomer(server.Address(), "127.0.0.3");
  EXPECT_TRUE(SignsInAsGuest(newcomer));
  EXPECT_TRUE(IsClosedForWantOfASignIn(crowd.front()));
  EXPECT_FALSE(SignsInAsGuest(RawSocket(server.Address(), "127.0.0.2")));
  EXPECT_TRUE(IsHealthy(server));
}

// The loopback network has one IPv6 address only, so on the wire the count by network shows in the log.
TEST(BackendServer, AnIpv6AddressCountsByItsNetwork) {
  for (const auto& [address, network] :
       std::vector<std::pair<std::string, std::string>>{{"192.0.2.7", "192.0.2.7"},
                                                        {"::ffff:192.0.2.7", "192.0.2.7"},
                                                        {"2001:db8:1:2:3:4:5:6", "2001:db8:1:2::/64"},
                                                        {"2001:db8:1:2::9", "2001:db8:1:2::/64"},
                                                        {"2001:db8:1:3::9", "2001:db8:1:3::/64"},
                                                        {"fe80::1%lo", "fe80::/64"}}) {
    EXPECT_EQ(NetworkOf(address), network) << address;
  }
  ServerProcess server({"--listen", "::1", "--connections-per-address", "1"});
  const auto held = Connect(server);
  EXPECT_EQ(SendRaw(*held, {.operation = Operation::signInAsGuest}), kSuccess);
  EXPECT_EQ(SendRaw(*Connect(server), {.id = 1, .operation = Operation::hello}), ErrorCode::offline);
  server.Process().AwaitOutput("Refused a connection from ::/64");
}

// When half-sent messages from one address would hold more than its share of the budget, the largest goes, not the
// newcomer.
TEST(BackendServer, WhatHalfSentMessagesHoldIsLimitedAndTheLargestGoes) {
  ServerProcess server({"--unfinished-message-mb", "2"});  // Of which an address may hold 512 KB.
  const RawSocket larger(server.Address()), smaller(server.Address());
  larger.Upgrade();
  smaller.Upgrade();
  larger.SendMessage(std::string(800'000, ' '), 300'000);
  smaller.SendMessage(std::string(800'000, ' '), 100'000);
  EXPECT_TRUE(IsHealthy(server));  // By now the server has read them.

  const RawSocket honest(server.Address());
  honest.Upgrade();
  honest.SendMessage(
      wire::Encode(Request{.id = 5, .operation = Operation::hello, .secret = std::string(150'000, 'a')}));
  EXPECT_EQ(wire::DecodePacket(honest.ReceiveText()).value().id, 5);
  const auto closing = larger.ReceiveFrame();
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->opcode, 8);
  EXPECT_TRUE(closing->payload.starts_with(std::string_view("\x03\xf5", 2)));  // 1013: try again later.
}

// A message that stops coming, or comes too slowly, closes its connection.
TEST(BackendServer, AMessageHasToKeepComing) {
  ServerProcess server({"--least-message-kb-per-second", "64", "--sign-in-seconds", "60"});
  const RawSocket slow(server.Address());
  slow.Upgrade();
  slow.SendMessage(std::string(800'000, ' '), 100'000);
  const auto frame = slow.ReceiveFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->opcode, 8);
  EXPECT_TRUE(Contains(frame->payload, "too slowly")) << frame->payload.substr(2);
}

TEST(BackendServer, PagesSayWhatTheyCannotServe) {
  ServerProcess server;
  const auto ask = [&](const std::string& request) {
    const RawSocket socket(server.Address());
    socket.Send(request);
    return socket.Receive();
  };
  const auto post = [&](const std::string& body) { return RawSocket(server.Address()).Http("POST /reset", body); };
  EXPECT_TRUE(post("token=" + std::string(5000, 'a')).starts_with("HTTP/1.1 413"));
  EXPECT_TRUE(ask("GET /health HTTP/1.1\r\nHost: test\r\nX-Padding: " + std::string(9000, 'a') + "\r\n\r\n")
                  .starts_with("HTTP/1.1 431"));
  const std::string head = ask("HEAD /health HTTP/1.1\r\nHost: test\r\n\r\n");
  EXPECT_TRUE(head.starts_with("HTTP/1.1 200")) << head;
  EXPECT_TRUE(Contains(head, "Content-Length: 3")) << head;
  EXPECT_FALSE(Contains(head, "ok")) << head;
  const std::string unreadable = post("token=abc-def&password=%FF%FEsecret");
  EXPECT_TRUE(unreadable.starts_with("HTTP/1.1 400")) << unreadable;
}

}  // namespace
}  // namespace pg::backend
