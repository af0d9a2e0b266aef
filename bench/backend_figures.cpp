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
// service commits in one transaction whatever waits when it starts one, and with one write under way for each client
// that is at most `kClients`.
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

Figures Writes() {
  const TemporaryFolder folder;
  const SystemClock clock;
  const auto service = std::make_shared<Service>(EmbeddedServiceOptions(folder.Path()), clock);
  const hosting::ServerProcess server({"--attempts-per-minute", "0"});
  const auto thread = StartNetworkThread();
  return {{"sqlite_writes_per_s", BareSqlite(1)},
          {"sqlite_batched_writes_per_s", BareSqlite(kClients)},
          {"backend_writes_per_s", ThroughClients([&] { return MakeEmbeddedTransport(service); })},
          {"server_writes_per_s",
           ThroughClients([&] { return MakeWebSocketTransport({.address = server.Address(), .thread = thread}); })}};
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

double ResidentMegabytes(pid_t process) {
  std::string status;
  std::getline(std::ifstream(fmt::format("/proc/{}/status", process)), status, '\0');
  return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

Figures Listeners() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  hosting::ServerProcess server({"--attempts-per-minute", "0"});
  Crowd crowd(server.Address());
  Figures figures;
  for (const int size : {100, 10'000}) {
    crowd.GrowTo(size);
    figures[fmt::format("server_event_p99_ms_{}", size)] = crowd.EventMillisecondsP99();
  }
  figures["server_listeners"] = crowd.CountListeners();
  figures["server_rss_mb"] = ResidentMegabytes(server.Process().Id());
  return figures;
}

const bool registered =
    Measure("backend_writes_per_s sqlite_writes_per_s sqlite_batched_writes_per_s server_writes_per_s", Writes) &&
    Measure("server_listeners server_rss_mb server_event_p99_ms_100 server_event_p99_ms_10000", Listeners);

}  // namespace
}  // namespace pg::bench
