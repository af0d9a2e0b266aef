// The balances of the account: the changes that this device sends, and the values that other devices leave.

#include "backend/client/balance_change.h"
#include "backend/client/paths.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/save_store.h"
#include "engine/core/time.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

// The balance that a path of balance_change.h names.
std::string BalanceOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

void BackendManager::ListenToBalances() {
  balanceListenerEnded = false;
  const auto take = [this](const backend::ChildEvent& event) {
    balanceListenerEnded = balanceListenerEnded || event.error.has_value();
    BigManager* profile = BigManager::singleton;
    // Until the profile is this account's, it holds another's balances.
    if (!profile || ProfileSaveFile().Load<std::string>(save_key::kProfileOwner) != UserId()) return;
    for (const char* balance : account_field::kBalances) {
      if (event.snapshot.Key() != balance) continue;
      const std::optional<std::int64_t> value = event.snapshot.Int64();
      if (!value) continue;
      balanceHeardInFrame = Service<Time>().frame;
      if (!profile->TakeAccountBalance(balance, *value)) balancesToRead = true;
    }
  };
  balanceListener = DBreference.Listen(paths::User(UserId()), {.added = take, .changed = take});
}

// One at a time, as the service takes a device's changes in the order of their numbers.
RoutineOf<bool> BackendManager::SendChanges() {
  bool renamed = false;
  for (;;) {
    const std::optional<backend::BalanceChange> change = account_backlog::NextChange(UserId());
    if (!change) break;
    const auto call = co_await functions.Call(backend::kAddToBalance, change->ToText());
    if (call.IsFaulted() && call.Fault().code == backend::ErrorCode::reused) {
      LogWarning("Another change has had the number {} of this device; it takes a new name", change->number);
      // A new name is a random one, which nobody has used: a second refusal is the service's fault, for a later try.
      if (std::exchange(renamed, true)) co_return false;
      ProfileSaveFile().Edit(account_backlog::TakeNewDeviceName);
      continue;
    }
    if (call.IsFaulted() && call.Fault().code == backend::ErrorCode::notFound) {
      // A server of before knows no such function: it takes the balance whole, as the version before sent it.
      ProfileSaveFile().Edit([&](SaveDocument& saved) {
        account_backlog::Confirm(saved, change->number);
        account_backlog::Add(saved, BalanceOf(change->path));
      });
      continue;
    }
    if (Failed(call) && !IsRefusedForGood(call.Fault())) co_return false;
    const std::optional<std::int64_t> balance = call.Succeeded() ? ParseInt64(call.Result()) : std::nullopt;
    if (balance && BigManager::singleton) {
      TakeAnswer(BalanceOf(change->path), *balance, change->number);
    } else {
      ProfileSaveFile().Edit([&](SaveDocument& saved) { account_backlog::Confirm(saved, change->number); });
    }
  }
  // What the listener told meanwhile may be newer than the answers.
  while (std::exchange(balancesToRead, false)) {
    const auto record = co_await DBreference.Get(paths::User(UserId()));
    if (Failed(record)) {
      balancesToRead = true;
      co_return false;
    }
    for (const char* balance : account_field::kBalances) {
      const std::optional<std::int64_t> value = record.Result().Child(balance).Int64();
      if (value) TakeAnswer(balance, *value, 0);
    }
  }
  co_return true;
}

// Within a frame the listener's news comes before the answers, which may then be the older.
void BackendManager::TakeAnswer(const std::string& balance, std::int64_t value, std::int64_t confirmed) {
  const bool taken = BigManager::singleton && BigManager::singleton->TakeAccountBalance(balance, value, confirmed);
  if (taken && balanceHeardInFrame == Service<Time>().frame) balancesToRead = true;
}

}  // namespace pg
