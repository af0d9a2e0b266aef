/*
 * Measures how long a small read takes one signed-in player, and how much memory the server
 * reaches, while 60 connections keep asking for the whole highscore node. One writer fills the
 * boards first, as far as the server's own limits allow. The readers, the memory sampler and the
 * probe then run side by side until one shared end time, and the threads are joined before the
 * results are read.
 */
#include "wide_read.h"

#include <atomic>
#include <thread>

#include "backend/client/paths.h"
#include "backend/raw_socket.h"
#include "backend/websocket/wire.h"
#include "backend/wide_boards.h"
#include "base/files.h"
#include "hosting/server_process.h"
#include "server_line.h"

namespace pg::bench {
namespace {

using namespace backend;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int kMostNames = 20'000;
constexpr std::size_t kAtOnce = 500;
constexpr int kReaders = 60;
constexpr int kReadsEach = 8;
constexpr auto kReadingTime = 10s;
constexpr auto kProbeInterval = 100ms;
constexpr double kNoAnswer = 60'000;

// Sends the requests a group at a time, up to the first group in which one is refused. Gives how many were taken.
std::size_t SendUntilRefused(Line& line, const std::vector<Request>& requests) {
  // Each group is answered in full before the next is sent, so a refusal stops the sending within
  // 500 requests. If the 700th of 1,200 is refused, the second group has already gone out, the
  // third never does, and the result is 699.
  std::size_t taken = 0;
  for (std::size_t first = 0; first < requests.size(); first += kAtOnce) {
    for (std::size_t i = first; i < std::min(requests.size(), first + kAtOnce); ++i) line.Send(requests[i]);
    for (const Packet& packet : line.AwaitAll()) {
      if (packet.kind != Packet::Kind::reply) continue;
      if (packet.error) return taken;
      ++taken;
    }
  }
  return taken;
}

// Claims as many names as the server lets one account have, and writes a score for each on every board, for as long as
// the server takes them.
void WriteWideBoards(const std::string& address, const std::shared_ptr<NetworkThread>& thread) {
  Line writer(address, thread);
  std::vector<std::string> names;
  std::vector<Request> claims;
  for (int i = 0; i < kMostNames; ++i) {
    const std::string& name = names.emplace_back(fmt::format("Wide{:05}", i));
    claims.push_back({.operation = Operation::set, .target = paths::Username(name), .value = writer.userId});
  }
  // Only the names that were taken go on to get scores. This treats the count as a prefix of the
  // list, and so relies on replies coming in the order of the requests.
  names.resize(SendUntilRefused(writer, claims));
  const CourseList courses = CourseList::Load(ContentFolder());
  std::vector<Request> scores;
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::string& entry : BoardEntriesOf(courses, names[i])) {
      // Scores cycle from 1 to 90: the first entry gets 1, the 90th gets 90 and the 91st gets 1
      // again.
      scores.push_back({.operation = Operation::set, .target = std::move(entry), .value = std::ssize(scores) % 90 + 1});
    }
  }
  SendUntilRefused(writer, scores);
}

// Keeps reads of `path` under way without a sign-in, and a new connection open whenever the server closes one.
void KeepReading(const std::string& address, const std::string& path, Steady::time_point end) {
  const std::string ask = wire::Encode(Request{.operation = Operation::get, .target = path});
  while (Steady::now() < end) {
    try {
      const RawSocket socket(address);
      bool open = socket.Upgrade();
      // Eight reads go out at once, and each text frame that arrives below sends another, which
      // keeps the number under way level.
      for (int i = 0; i < kReadsEach && open; ++i) open = socket.SendMessage(ask);
      while (open && Steady::now() < end) {
        const auto frame = socket.ReceiveFrame();
        // Opcode 8 closes the connection and 1 is text. Other frames are passed over without a new
        // request.
        open = frame && frame->opcode != 8 && (frame->opcode != 1 || socket.SendMessage(ask));
      }
    } catch (const std::runtime_error&) {
      std::this_thread::sleep_for(10ms);  // Refused at once.
    }
  }
}

}  // namespace

Figures WideRead() {
  AllowManyFiles();
  hosting::ServerProcess server;
  const auto thread = StartNetworkThread();
  WriteWideBoards(server.Address(), thread);

  // Signs in before the readers start, so that the load cannot delay it.
  Line player(server.Address(), thread);
  const std::string own = paths::UserName(player.userId);
  const auto end = Steady::now() + kReadingTime;
  std::vector<std::jthread> readers;
  for (int i = 0; i < kReaders; ++i) readers.emplace_back(KeepReading, server.Address(), "Highscore", end);

  std::atomic<double> largest = 0;
  readers.emplace_back([&] {
    for (; Steady::now() < end; std::this_thread::sleep_for(kProbeInterval)) {
      // Only this thread writes the value, so loading and storing it separately loses nothing.
      largest = std::max(largest.load(), server.Process().ResidentMegabytes());
    }
  });
  double slowest = 0;
  while (Steady::now() < end) {
    const auto next = Steady::now() + kProbeInterval;
    // Stays in place when the read throws, so a single refused or unanswered probe decides the
    // slowest time.
    double milliseconds = kNoAnswer;
    try {
      milliseconds = Milliseconds([&] {
        player.Send({.operation = Operation::get, .target = own});
        if (player.Await().error) throw std::runtime_error("The read was refused");
      });
    } catch (const std::runtime_error&) {
    }
    slowest = std::max(slowest, milliseconds);
    // Probes start 100 ms apart: after an answer in 30 ms this sleeps for 70, and after one in 250
    // ms it goes on at once.
    std::this_thread::sleep_until(next);
  }
  // Joins the threads, so the sampler's last value is in before it is read.
  readers.clear();
  return {{"server_wide_read_probe_ms", slowest}, {"server_wide_read_rss_mb", largest}};
}

}  // namespace pg::bench
