/*
 * Runs the backend on one thread, which takes queued steps in batches and gives each batch one
 * database transaction. Calls from other threads only post steps; the steps touch the sessions and
 * the database. Hashing passwords and sending mail are slow, so they run on queues of their own,
 * and a finished hash comes back as another step. `unfinished` counts the steps and the work
 * aside, and both Settle and the destructor wait for it to reach zero.
 */
#include "backend/service/service.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <utility>

#include "backend/service/batch.h"
#include "backend/service/handler.h"
#include "backend/service/house_seed.h"
#include "backend/service/old_folding.h"
#include "backend/service/refusal.h"
#include "backend/service/seasons.h"
#include "backend/service/work_queue.h"
#include "base/log.h"
#include "base/outage_log.h"

namespace pg::backend {
namespace {

constexpr std::size_t kLargestBatch = 256;
constexpr int kHashingThreads = 2;  // Each takes 64 MB while it works.
// The longest sleep without a step, so due jobs are noticed about a second late at most.
constexpr std::chrono::seconds kJobCheckInterval{1};
constexpr std::chrono::hours kCleanUpInterval{1};
constexpr std::chrono::seconds kOutageLineInterval{5};

constexpr OutageLog::Wording kDatabaseOutage{
    .began = "The database has failed, and requests fail until it is back: {}",
    .lasts = "The database still fails after {:.0f} s: {} requests have failed since it began{}",
    .ended = "The database is back after {:.1f} s, in which {} requests failed"};

// An operation not listed here counts as writing. That decides both the kind of transaction and
// whether a request is still carried out after its device has gone.
bool Writes(Operation operation) {
  using enum Operation;
  return operation != hello && operation != refreshToken && operation != get && operation != listen &&
         operation != stopListening && operation != getFile;
}

}  // namespace

class Service::Core {
 public:
  Core(ServiceOptions options, const Clock& clock) : state{.options = std::move(options)}, clock(clock) {
    // Started in the body, when all the members that the thread uses have been built.
    thread = std::jthread([this, startTime = clock.Now()](std::stop_token stop) { Run(stop, startTime); });
  }

  // Waits for hashing and mail too, as they call back into this object. Only then are the members
  // destroyed, beginning with `thread`, which is stopped and joined while the queues and the mutex
  // still exist.
  ~Core() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [this] { return unfinished == 0; });
  }

  void Join(std::shared_ptr<Session> session) {
    Post(false, [this, session](Batch&) { state.audience.Join(session); });
  }

  void Leave(std::shared_ptr<Session> session) {
    // Queued behind what the device sent before, so its writes come first. WorkOff removes the
    // session from the audience once nothing of it waits.
    Post(false, [this, session](Batch& batch) {
      session->closed = true;
      WorkOff(batch, *session);
    });
  }

  void Send(std::shared_ptr<Session> session, Request request) {
    const bool writes = Writes(request.operation);
    Post(writes, [this, session, writes, request = std::move(request)](Batch& batch) mutable {
      if (session->left && !writes) return;  // Nobody hears the answer, and nothing else comes of it.
      session->waiting.push_back(std::move(request));
      WorkOff(batch, *session);
    });
  }

  std::optional<Error> Administer(const std::function<void(Database&)>& work) {
    const auto outcome = std::make_shared<std::promise<Batch::Outcome>>();
    // The caller blocks until the outcome is set, so `work` can be held by reference. The promise
    // is shared because std::function needs a callable that can be copied.
    Post(true, [&work, outcome](Batch& batch) {
      batch.Run(work);
      batch.Afterwards([outcome](const Batch::Outcome& failure) { outcome->set_value(failure); });
    });
    return outcome->get_future().get();
  }

  void Settle(std::chrono::milliseconds limit) {
    const auto wait = [&] {
      std::unique_lock lock(mutex);
      return settled.wait_for(lock, limit, [this] { return unfinished == 0; });
    };
    if (!wait() || !AreJobsDue()) return;
    // An empty step wakes the thread, and the batch that takes it runs the due jobs. The second
    // wait has the full limit again, so the call may take twice `limit`.
    Post(true, [](Batch&) {});
    wait();
  }

 private:
  struct Step {
    bool writes = false;
    std::function<void(Batch&)> run;
  };

  void Post(bool writes, std::function<void(Batch&)> run) {
    const std::lock_guard lock(mutex);
    steps.push_back({writes, std::move(run)});
    ++unfinished;
    posted.notify_one();
  }

  void PostAside(WorkQueue& queue, std::function<void()> work) {
    const std::lock_guard lock(mutex);
    ++unfinished;
    // Work that posts a further step does so before it counts as finished, so the count cannot
    // touch zero in between.
    queue.Post([this, work = std::move(work)] {
      work();
      Finished(1);
    });
  }

  void Finished(std::size_t count) {
    const std::lock_guard lock(mutex);
    unfinished -= count;
    if (unfinished == 0) settled.notify_all();
  }

  void Run(const std::stop_token& stop, DateTime startTime) {
    Start(startTime);
    Finished(1);
    while (!stop.stop_requested()) {
      std::vector<Step> taken = TakeSteps(stop);
      if (!taken.empty() || (!stop.stop_requested() && AreJobsDue())) RunBatch(taken);
      outages.Tick(clock.Now());
      RepeatedLog::FlushAll();
      // Counted down only after the batch has ended, and by the size of `taken` then, which
      // includes steps that joined on the way.
      Finished(taken.size());
    }
    // Lets go of the store on the thread that opened it.
    store.reset();
  }

  std::vector<Step> TakeSteps(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    posted.wait_for(lock, stop, kJobCheckInterval, [this] { return !steps.empty(); });
    std::vector<Step> taken;
    TakeWaiting(taken, false);
    return taken;
  }

  // Adds to `taken` what waits, up to a batch's worth; with `onlyWrites`, up to the first step that does not write.
  void TakeWaiting(std::vector<Step>& taken, bool onlyWrites) {
    // With 300 steps waiting, an empty `taken` gets 256 of them; one that holds 250 gets at most 6
    // more.
    auto end = steps.begin() + std::min(steps.size(), kLargestBatch - std::min(kLargestBatch, taken.size()));
    if (onlyWrites) end = std::find_if(steps.begin(), end, [](const Step& step) { return !step.writes; });
    taken.insert(taken.end(), std::make_move_iterator(steps.begin()), std::make_move_iterator(end));
    steps.erase(steps.begin(), end);
  }

  // Opens the store and prepares its data in one writing transaction. A failure is kept in
  // `startFailure` and the thread runs on, so that later requests are answered with that error.
  void Start(DateTime now) {
    try {
      const ServiceOptions& options = state.options;
      state.liveData = LiveData::Load(options.liveDataFolder, options.withExampleCodes);
      state.courses = CourseList::Load(options.gameFolder);
      store = options.openStore();
      store->Watch([this](std::optional<std::string> notice) { HearOtherProcess(std::move(notice)); });
      Batch batch(*store, state.audience, state.signIns, now, true);
      batch.Run([&](Database& database) {
        RefoldDatabase(database);
        PublishLiveData(database, state.liveData);
        if (!options.houseFolder.empty()) state.house.players = PlantHouseSeed(database, options.houseFolder);
      });
      batch.Finish();
      // The batch keeps its failure instead of throwing it, so it is thrown here to reach the
      // handlers below.
      if (batch.Failure()) throw StoreError(batch.Failure()->message);
      // Until here `nextJobs` is the far future, and after a failed start it stays so: no jobs run
      // without a store.
      nextJobs = now;
    } catch (const DamagedStoreError& error) {
      LogError("The backend cannot start, as {} is damaged: {}", error.file.string(), error.what());
      startFailure = Error{ErrorCode::damaged, error.what(), error.file.string()};
      store.reset();
    } catch (const std::runtime_error& error) {
      LogError("The backend cannot start: {}", error.what());
      startFailure = Error{ErrorCode::unusable, error.what()};
      store.reset();
    }
  }

  void HearOtherProcess(std::optional<std::string> notice) {
    // Posted as a step, because only the service's thread may touch the audience. A missing text
    // means that notices may have been lost, which calls for a resync.
    Post(false, [this, notice = std::move(notice)](Batch& batch) {
      if (notice) {
        batch.Run([&](Database& database) { state.audience.Report(database, Notice::FromText(*notice), batch.tell); });
      } else {
        mayHaveMissedChanges = true;
      }
    });
  }

  bool AreJobsDue() const { return clock.Now() >= nextJobs.load(); }

  void RunBatch(std::vector<Step>& taken) {
    const DateTime now = clock.Now();
    // Decided once per batch, so that jobs cannot fall due halfway and find a transaction that
    // only reads.
    const bool jobsDue = now >= nextJobs.load();
    const bool writes = jobsDue || std::ranges::any_of(taken, &Step::writes);
    Batch batch =
        startFailure ? Batch(state.audience, *startFailure) : Batch(*store, state.audience, state.signIns, now, writes);
    // Jobs go first, so the requests of this batch already meet the new season if one has begun.
    if (jobsDue) RunJobs(batch);
    // A commit waits for the disk, so writes that have come in meanwhile share it. A transaction that only reads stays
    // so, as one that began to read may not be able to write, and one that has failed takes nothing more. Other steps
    // wait for the next transaction rather than hold up this one's answers.
    for (std::size_t i = 0; i < taken.size(); ++i) {
      // Goes by index, as TakeWaiting may add to `taken` and move its elements.
      taken[i].run(batch);
      if (writes && !batch.Failure() && i + 1 == taken.size()) {
        const std::lock_guard lock(mutex);
        TakeWaiting(taken, true);
      }
    }
    for (Mail& mail : batch.Finish()) {
      PostAside(mailing, [this, mail = std::move(mail)] { state.options.sendMail(mail); });
    }

    // A move for a house player waits for the jobs, which run as soon as it is due.
    if (state.house.Due() < nextJobs.load()) nextJobs = state.house.Due();
    if (startFailure) return;
    // A failed batch has dropped the notices of other processes, and its commit may even have gone through.
    if (batch.Failure()) {
      outages.Failed(batch.Cause(), batch.FailedReplies(), clock.Now());
      mayHaveMissedChanges = true;
    } else {
      outages.Succeeded(clock.Now());
      // The flag outlasts failed batches, and the first one that succeeds resyncs the listeners
      // once.
      if (std::exchange(mayHaveMissedChanges, false)) state.audience.Resync();
    }
  }

  // Each job looks at the database under the write lock, so of several processes only the first finds work.
  void RunJobs(Batch& batch) {
    batch.Run([&](Database& database) {
      Accounts(database).ForgetExpired();
      SharedRateLimiter(database).ForgetPast();
      state.house.Play(database);
      // The earliest of three times: with the season ending in 30 minutes and a house move due in
      // 45, the jobs run again in 30.
      const DateTime next =
          std::min({AdvanceSeason(database, state.liveData), database.Now() + kCleanUpInterval, state.house.Due()});
      batch.Afterwards([this, next](const Batch::Outcome& failure) {
        // Moved on only after a commit, so jobs whose transaction failed stay due and are tried
        // again.
        if (!failure) nextJobs = next;
      });
    });
  }

  // Answers a session's requests in order, until one has to wait for its password.
  void WorkOff(Batch& batch, Session& session, std::optional<std::string> passwordHash = {}) {
    while (!session.hashing && !session.waiting.empty()) {
      const Request& request = session.waiting.front();
      if (session.left && !Writes(request.operation)) {
        session.waiting.pop_front();
        continue;
      }
      std::optional<Delivery> reply;
      batch.Run([&](Database& database) {
        try {
          // The hash goes to the first request handled and is then used up. That request is the
          // one that asked for it, run again from its beginning.
          reply = Handler(state, database, session, request, std::exchange(passwordHash, {}), batch.tell).Run();
        } catch (const Refusal& refusal) {
          // Caught inside the work, so a refusal becomes an answer and does not reach the batch as
          // a failure.
          reply = Packet{.error = refusal.error};
        } catch (const PasswordWork& work) {
          HashAside(session, work);
        }
      });
      if (session.hashing) return;
      Delivery answer = reply.value_or(Packet{});
      answer.id = request.id;
      batch.Tell(session, std::move(answer));
      // `request` refers to the front of the list, so it is removed only after its last use.
      session.waiting.pop_front();
    }
    // With a hash still under way the session stays; the step that brings the hash comes through
    // here again.
    if (session.closed && !session.hashing) state.audience.Leave(session);
  }

  void HashAside(Session& session, const PasswordWork& work) {
    session.hashing = true;
    // Holds the session by a shared pointer, as the connection may end meanwhile, and copies the
    // password, as `waiting` belongs to the service's thread.
    PostAside(hashing, [this, session = session.shared_from_this(), work, password = session.waiting.front().secret] {
      // The hash is computed while this capture is built, on the hashing thread; only the body
      // runs on the service's thread.
      Post(true, [this, session, hash = work.Run(password, state.options.passwordCost)](Batch& batch) {
        session->hashing = false;
        WorkOff(batch, *session, hash);
      });
    });
  }

  // Only the service's thread changes these.
  ServiceState state;
  const Clock& clock;
  std::unique_ptr<Store> store;
  std::optional<Error> startFailure;
  OutageLog outages{kDatabaseOutage, kOutageLineInterval, kOutageLineInterval};
  bool mayHaveMissedChanges = false;
  // Atomic because Settle reads it from the caller's thread.
  std::atomic<DateTime> nextJobs = DateTime::max();

  std::mutex mutex;
  // The `_any` kind, as its waits can be ended by a stop token.
  std::condition_variable_any posted;
  std::condition_variable settled;
  std::deque<Step> steps;
  std::size_t unfinished = 1;  // Steps and work aside; at first, the start.

  WorkQueue hashing{kHashingThreads};
  WorkQueue mailing{1};
  // Has to stay the last member, so that it is joined before anything it uses is destroyed.
  std::jthread thread;
};

Service::Connection::~Connection() {
  // Takes effect at once, ahead of the queued Leave, so reads that still wait are skipped.
  session->left = true;
  service.core->Leave(session);
}

void Service::Connection::Send(Request request) { service.core->Send(session, std::move(request)); }

Service::Service(ServiceOptions options, const Clock& clock)
    : core(std::make_unique<Core>(std::move(options), clock)) {}

// Defined here, where Core is complete, as the unique_ptr needs that to delete it.
Service::~Service() = default;

std::unique_ptr<Service::Connection> Service::Connect(std::string peer, std::function<void(Delivery)> deliver,
                                                      std::shared_ptr<Backlog> backlog) {
  const auto session = std::make_shared<Session>();
  session->peer = std::move(peer);
  session->deliver = std::move(deliver);
  session->backlog = std::move(backlog);
  // Posted before the caller has the connection, so joining comes ahead of its first request.
  core->Join(session);
  return std::make_unique<Connection>(*this, session);
}

void Service::Settle(std::chrono::milliseconds limit) { core->Settle(limit); }

std::optional<Error> Service::Administer(const std::function<void(Database&)>& work) { return core->Administer(work); }

}  // namespace pg::backend
