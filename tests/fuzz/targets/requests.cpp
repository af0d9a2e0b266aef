/*
 * Plays a script of requests against the backend service inside one transaction and checks that a
 * third player's data is neither delivered nor changed. Requests turns lines into requests,
 * Sandbox::Answer runs each through a Handler and reports the notices it left, and Finish compares
 * the victim's data with the copy taken at the start. Deliveries pass through the tell callback,
 * which looks for the secret.
 */
#include <utility>

#include "backend/client/paths.h"
#include "backend/service/batch.h"
#include "backend/service/handler.h"
#include "backend/service/refusal.h"
#include "backend/service/seasons.h"
#include "base/files.h"
#include "base/text.h"
#include "fuzz/targets/targets.h"

namespace pg::fuzz {
namespace {

using namespace backend;

// Ann and Ben send the requests. Vic is a stranger to both, whose data they must neither learn nor change.
const std::string kVictim = "vic";
// Marks the private places, so that a leak shows as an equal value. Requests skips lines whose
// value field equals it, because a sender's own text coming back would look like a leak.
const Value kSecret = "Known to Vic alone";

std::vector<std::string> PrivatePaths() {
  return {paths::UserCoins(kVictim), paths::PushToken(kVictim), paths::Friend(kVictim, "zoe"),
          paths::Match(kVictim, "zoe"), paths::GiftMessage(kVictim, "1")};
}

// Also takes in places that do not hold the secret, such as the username and the board entry,
// since those must not change either.
std::vector<std::vector<Entry>> DataOfVictim(Database& database) {
  std::vector<std::vector<Entry>> data;
  for (const std::string& path :
       {paths::User(kVictim), paths::PushToken(kVictim), paths::Skins(kVictim), paths::Friends(kVictim),
        paths::Username("Vic"), paths::BoardEntry(paths::AllMapsBoard(), "Vic")}) {
    data.push_back(database.Read(path));
  }
  return data;
}

// No input is ever committed, so one empty store serves them all.
Store& EmptyStore() {
  // Statics are destroyed in reverse order, so the store is gone before the folder that holds its
  // file.
  static const TemporaryFolder folder;
  static const auto store = OpenSqliteStore(folder.Path() / kSqliteFileName, false);
  return *store;
}

// The service without its threads, inside one transaction.
class Sandbox {
 public:
  Sandbox() {
    state.liveData.seasonCurrency = "diamonds";
    state.liveData.bonusCodes["free"] = {.gift = "coins 5", .oldFoldings = {"free", "free"}};
    state.courses = CourseList::Load(ContentFolder());
    state.audience.Join(session);
    batch.Run([this](Database& database) {
      PublishLiveData(database, state.liveData);
      for (const char* player : {"ann", "ben"}) tokens[player] = Accounts(database).StartSession(player);
      for (const std::string& path : PrivatePaths()) database.Set(path, kSecret);
      database.Set(paths::Username("Vic"), kVictim);
      // Read last, so that the copy includes the secrets and the username set above.
      before = DataOfVictim(database);
    });
  }

  ~Sandbox() { EmptyStore().Rollback(); }

  // The request's token is the name of its sender.
  void Answer(Request request) {
    // For a name without a session, operator[] adds an empty token, so such a request is run as
    // well.
    request.token = tokens[request.token];
    batch.Run([&](Database& database) {
      const std::size_t changesBefore = database.notices.size();
      try {
        tell(*session, Handler(state, database, *session, request, "a password's hash", tell).Run());
      } catch (const Refusal&) {
        Promise(database.notices.size() == changesBefore, "a refused request changes nothing");
      }
      // Empties the list before reporting, so each notice is reported once and the next request
      // starts its count from none.
      for (const Notice& notice : std::exchange(database.notices, {})) state.audience.Report(database, notice, tell);
    });
  }

  void Finish() {
    batch.Run([this](Database& database) {
      Promise(DataOfVictim(database) == before, "nobody changes a stranger's data");
      // The same store one season later, so the season's end has to cope with whatever the
      // requests left behind.
      Database later(database.store, database.signIns, database.Now() + state.liveData.seasonLength);
      AdvanceSeason(later, state.liveData);
    });
    // A failed batch would take the requests of other players with it.
    Promise(!batch.Failure(), "no request makes the store fail");
  }

 private:
  const Audience::Tell tell = [](Session&, const Delivery& delivery) {
    for (const Entry& entry : delivery.Shared().entries)
      Promise(entry.value != kSecret, "nobody reads a stranger's data");
  };

  ServiceState state;
  std::shared_ptr<Session> session = std::make_shared<Session>();
  Batch batch{EmptyStore(), state.audience, state.signIns, ManualClock().Now(), true};
  std::map<std::string, std::string> tokens;
  std::vector<std::vector<Entry>> before;
};

}  // namespace

// One "sender|operation|target|value|secret" to a line, which survives far more mutations than the wire's JSON.
void Requests(std::string_view bytes) {
  Sandbox service;
  for (const std::string& line : Split(bytes, '\n')) {
    auto fields = Split(line, '|');
    // Short lines get empty fields and further ones are cut off, so the indices below are always
    // valid.
    fields.resize(5);
    const int operation = ParseInt(fields[1]).value_or(-1);
    if (operation < 0 || operation > static_cast<int>(kLastOperation) || Value(fields[3]) == kSecret) continue;
    const auto number = ParseInt64(fields[3]);
    const Value value = number ? Value(*number) : Value(fields[3]);
    service.Answer({.operation = static_cast<Operation>(operation),
                    .token = fields[0],
                    .target = fields[2],
                    .value = value,
                    .secret = fields[4],
                    .bytes = fields[4],
                    .parameters = {{fields[4], value}}});
  }
  service.Finish();
}

}  // namespace pg::fuzz
