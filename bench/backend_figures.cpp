#include <sqlite3.h>
#include <sys/resource.h>

#include <deque>
#include <fstream>
#include <list>
#include <thread>

#include "backend/client/client.h"
#include "backend/client/paths.h"
#include "backend/service/service.h"
#include "backend/websocket/websocket_transport.h"
#include "base/files.h"
#include "figures.h"
#include "hosting/server_process.h"
#include "server_line.h"
#include "wide_read.h"

namespace pg::bench {
namespace {

using namespace backend;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kClients = 64;
constexpr auto kWritingTime = 3s;
constexpr auto kPollTime = 50us;

// `write` gives the number of writes that it has finished.
double WritesPerSecond(const std::function<int()>& write) {
  int writes = 0;
  const double milliseconds = Milliseconds([&] {
    for (const auto end = Steady::now() + kWritingTime; Steady::now() < end;) writes += write();
  });
  return writes * 1000 / milliseconds;
}

// With the service's own journal settings, and nothing else. `writesPerCommit` of 1 commits each write alone; the
// service commits in one transaction whatever has come in before it commits, and with one write under way for each
// client that is at most `kClients`.
double BareSqlite(int writesPerCommit) {
  const TemporaryFolder folder;
  sqlite3* database = nullptr;
  sqlite3_open((folder.Path() / "bare.sqlite").c_str(), &database);
  sqlite3_exec(database,
               "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
               "CREATE TABLE tree (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(database, "INSERT OR REPLACE INTO tree VALUES ('users/' || (?1 % 64), ?1)", -1, &insert, nullptr);
  const bool batched = writesPerCommit > 1;
  int value = 0;
  const double rate = WritesPerSecond([&] {
    if (batched) sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    int written = 0;
    for (int i = 0; i < writesPerCommit; ++i) {
      sqlite3_reset(insert);
      sqlite3_bind_int(insert, 1, ++value);
      if (sqlite3_step(insert) == SQLITE_DONE) ++written;
    }
    const bool committed = !batched || sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    return committed ? written : 0;
  });
  sqlite3_finalize(insert);
  sqlite3_close(database);
  return rate;
}

// Each client is a signed-in player with one write under way at a time.
double ThroughClients(const std::function<std::unique_ptr<Transport>()>& connect) {
  std::deque<Client> clients;
  std::vector<Task<>> writes(kClients);
  int value = 0;
  const auto write = [&](int i) {
    writes[i] = clients[i].Set(paths::UserCoins(clients[i].CurrentUser()->UserId), ++value);
  };
  for (int i = 0; i < kClients; ++i) {
    Client& client = clients.emplace_back(connect());
    client.SignInAsGuest();
    if (!hosting::Eventually([&] { return client.Pump(0), client.CurrentUser() != nullptr; })) return 0;
    write(i);
  }
  return WritesPerSecond([&] {
    int finished = 0;
    for (int i = 0; i < kClients; ++i) {
      clients[i].Pump(0);
      if (writes[i].Succeeded()) ++finished;
      if (writes[i].IsCompleted()) write(i);
    }
    if (finished == 0) std::this_thread::sleep_for(kPollTime);
    return finished;
  });
}

// Guest sign-ins, one under way at a time on each line, all from one address and each counted against its limits.
double SignInsPerSecond(const std::function<std::unique_ptr<Transport>()>& connect) {
  std::vector<std::unique_ptr<Transport>> lines;
  std::int64_t lastId = 0;
  const auto signIn = [&](Transport& line) { line.Send({.id = ++lastId, .operation = Operation::signInAsGuest}); };
  for (int i = 0; i < kClients; ++i) signIn(*lines.emplace_back(connect()));
  return WritesPerSecond([&] {
    int finished = 0;
    for (const auto& line : lines) {
      for (const Packet& reply : line->Receive()) {
        if (reply.kind != Packet::Kind::reply) continue;
        if (!reply.error) ++finished;
        signIn(*line);
      }
    }
    if (finished == 0) std::this_thread::sleep_for(kPollTime);
    return finished;
  });
}

Figures Writes() {
  const TemporaryFolder folder;
  const SystemClock clock;
  ServiceOptions options = EmbeddedServiceOptions(folder.Path());
  options.writesPerMinute = 0;  // Each client writes as fast as it can.
  const auto service = std::make_shared<Service>(std::move(options), clock);
  const hosting::ServerProcess server({"--attempts-per-minute", "0", "--writes-per-minute", "0"});
  ServiceOptions limited = EmbeddedServiceOptions(folder.Path() / "limited");
  limited.attemptsPerMinute = 1'000'000;  // Counted, but never reached.
  const auto limitedService = std::make_shared<Service>(limited, clock);
  const auto thread = StartNetworkThread();
  return {{"sqlite_writes_per_s", BareSqlite(1)},
          {"sqlite_batched_writes_per_s", BareSqlite(kClients)},
          {"backend_writes_per_s", ThroughClients([&] { return MakeEmbeddedTransport(service); })},
          {"server_writes_per_s",
           ThroughClients([&] { return MakeWebSocketTransport({.address = server.Address(), .thread = thread}); })},
          {"backend_sign_ins_per_s", SignInsPerSecond([&] { return MakeEmbeddedTransport(limitedService); })}};
}

// Signed-in players, each on a connection of its own and listening for invitations.
class Crowd {
 public:
  explicit Crowd(std::string address) : address(std::move(address)), inviter(Arrive()) { Admit(inviter); }

  void GrowTo(std::size_t size) {
    constexpr std::size_t kAtOnce = 100;
    while (guests.size() < size) {
      const std::size_t first = guests.size();
      while (guests.size() < std::min(size, first + kAtOnce)) guests.push_back(Arrive());
      for (Guest& guest : std::span(guests).subspan(first)) Admit(guest);
      for (Guest& guest : std::span(guests).subspan(first)) guest.listening = Succeeds(guest);
    }
  }

  // A connection that had been lost meanwhile would have left word of that.
  double CountListeners() {
    return std::ranges::count_if(guests, [](const Guest& guest) {
      return guest.listening && guest.line->IsConnected() && guest.line->Receive().empty();
    });
  }

  // From sending an invitation to its event, at 500 a second, spread over the whole crowd.
  double EventMillisecondsP99() {
    constexpr int kWrites = 2500;
    constexpr auto kInterval = 2ms;
    constexpr std::size_t kStride = 7919;  // A prime, so that everybody has a turn before anybody has two.
    std::list<std::pair<Guest*, Steady::time_point>> awaited;
    std::vector<double> delays;
    const auto start = Steady::now();
    for (int sent = 0; std::ssize(delays) < kWrites && Steady::now() < start + 1min;) {
      if (sent < kWrites && Steady::now() >= start + sent * kInterval) {
        Guest& guest = guests[sent++ * kStride % guests.size()];
        awaited.emplace_back(&guest, Steady::now());
        Send(inviter, {.operation = Operation::set, .target = paths::Invite(guest.id, inviter.id), .value = sent});
      }
      std::erase_if(awaited, [&](const auto& entry) {
        entry.first->unreadEvents += entry.first->line->Receive().size();
        if (entry.first->unreadEvents == 0) return false;
        --entry.first->unreadEvents;
        delays.push_back(std::chrono::duration<double, std::milli>(Steady::now() - entry.second).count());
        return true;
      });
      std::this_thread::sleep_for(kPollTime);
    }
    delays.resize(kWrites, std::numeric_limits<double>::infinity());
    std::ranges::sort(delays);
    return delays[kWrites * 99 / 100];
  }

 private:
  struct Guest {
    std::unique_ptr<Transport> line;
    std::string id;
    std::string token;
    bool listening = false;
    std::size_t unreadEvents = 0;
  };

  Guest Arrive() {
    Guest guest{MakeWebSocketTransport({.address = address, .thread = thread})};
    Send(guest, {.operation = Operation::signInAsGuest});
    return guest;
  }

  void Admit(Guest& guest) {
    guest.line->Flush(1min);
    const Packet reply = guest.line->Receive().at(0);
    guest.id = reply.account.value().UserId;
    guest.token = reply.text;
    Send(guest, {.operation = Operation::listen, .target = paths::Invites(guest.id)});
  }

  static bool Succeeds(Guest& guest) {
    guest.line->Flush(1min);
    const auto packets = guest.line->Receive();
    return !packets.empty() && !packets.back().error;
  }

  void Send(Guest& guest, Request request) {
    request.id = ++lastId;
    request.token = guest.token;
    guest.line->Send(std::move(request));
  }

  std::string address;
  std::shared_ptr<NetworkThread> thread = StartNetworkThread();
  std::int64_t lastId = 0;
  Guest inviter;
  std::vector<Guest> guests;
};

Figures Listeners() {
  AllowManyFiles();
  hosting::ServerProcess server({"--attempts-per-minute", "0", "--writes-per-minute", "0", "--connections-per-address",
                                 "0", "--connections", "0"});
  Crowd crowd(server.Address());
  Figures figures;
  for (const int size : {100, 10'000}) {
    crowd.GrowTo(size);
    figures[fmt::format("server_event_p99_ms_{}", size)] = crowd.EventMillisecondsP99();
  }
  figures["server_listeners"] = crowd.CountListeners();
  figures["server_rss_mb"] = server.Process().ResidentMegabytes();
  return figures;
}

// From sending a write to its acknowledgement, while each player listens 64 times to the node that holds every board.
Figures Fanout() {
  constexpr int kListeningPlayers = 300;
  constexpr std::int64_t kListenersEach = 64;
  constexpr int kWrites = 20;
  constexpr auto kDrainTime = 5s;
  const std::string boards = "Highscore";

  AllowManyFiles();
  // Every player here comes from loopback, one address: the limits of an address would refuse the crowd.
  hosting::ServerProcess server(
      {"--attempts-per-minute", "0", "--connections-per-address", "0", "--public-listeners-per-address", "0"});
  const auto thread = StartNetworkThread();
  std::deque<Line> listeners;
  for (int i = 0; i < kListeningPlayers; ++i) {
    Line& line = listeners.emplace_back(server.Address(), thread);
    for (std::int64_t id = 0; id < kListenersEach; ++id) {
      line.Send({.operation = Operation::listen, .target = boards, .value = id});
    }
    if (line.Await().error) throw std::runtime_error("A listener was refused");
  }
  Line writer(server.Address(), thread);
  writer.Send({.operation = Operation::set, .target = paths::Username("Writer"), .value = writer.userId});
  writer.Send({.operation = Operation::set, .target = paths::UserName(writer.userId), .value = "Writer"});
  writer.Await();

  const std::string entry = paths::BoardEntry(paths::ClassicBoard("EmberWorks"), "Writer");
  std::vector<double> delays;
  for (int write = 1; write <= kWrites; ++write) {
    const double milliseconds = Milliseconds([&] {
      writer.Send({.operation = Operation::set, .target = entry, .value = write});
      if (writer.Await().error) throw std::runtime_error("The write was refused");
    });
    delays.push_back(milliseconds);
    // The next write waits until everybody has heard of this one, or has had time to.
    std::vector<std::int64_t> heard(listeners.size());
    for (const auto end = Steady::now() + kDrainTime;
         Steady::now() < end && std::ranges::min(heard) < kListenersEach;) {
      for (std::size_t i = 0; i < listeners.size(); ++i) heard[i] += std::ssize(listeners[i].transport->Receive());
      std::this_thread::sleep_for(kPollTime);
    }
  }
  return {{"server_fanout_write_ms", Median(delays)}, {"server_fanout_rss_mb", server.Process().ResidentMegabytes()}};
}

const bool registered =
    Measure(
        "backend_writes_per_s sqlite_writes_per_s sqlite_batched_writes_per_s server_writes_per_s "
        "backend_sign_ins_per_s",
        Writes) &&
    Measure(
        "server_listeners server_rss_mb server_event_p99_ms_100 server_event_p99_ms_10000 server_fanout_write_ms "
        "server_fanout_rss_mb server_wide_read_probe_ms server_wide_read_rss_mb",
        [] {
          // The crowd of listeners first: the fan-out's hundreds of closing connections would still weigh on the
          // machine while the event times of a small crowd were taken.
          Figures figures = Listeners();
          figures.merge(Fanout());
          figures.merge(WideRead());
          return figures;
        });

}  // namespace
}  // namespace pg::bench
