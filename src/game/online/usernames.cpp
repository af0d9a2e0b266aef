/*
 * Checks, claims and changes usernames, and fetches other players' names for display. Typed text
 * passes the local rules first, and only then does a routine ask the registry. A change moves the
 * player's scores on three sets of boards to the new name before it gives up the old one, so a
 * failure on the way leaves the old name held. The routines that show a name put a pending text
 * first and look again at their target after the wait.
 */
#include "backend/client/names.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/requests.h"
#include "game/online/username_rules.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

// Moves one column's entry in every board under `root`. An old entry goes only once the new one is there.
RoutineOf<bool> MoveEntries(std::string root, std::string_view column, std::string from, std::string to) {
  backend::Client& database = Service<backend::Client>();
  const auto boards = co_await database.Get(root);
  // A failed read of the boards already counts as not moved. Later a fault on one map also clears
  // this, but the loop goes on with the other maps.
  bool movedAll = !Failed(boards);
  for (const backend::Snapshot& map : boards.Result().Children()) {
    const std::optional<int64_t> score = map.Child(column).Child(from).Int64();
    // No score on this map means nothing to move. This also lets a move that broke off be run
    // again, as entries that were already moved are passed over.
    if (!score) continue;
    const std::string board = paths::Board(root, map.Key(), column);
    auto step = co_await database.Set(paths::BoardEntry(board, to), *score);
    if (step.Succeeded()) step = co_await database.Remove(paths::BoardEntry(board, from));
    // `step` holds the fault of the write, or else of the removal, so one call reports either.
    // After a failed removal the score stands under both names, not under neither.
    if (Failed(step)) movedAll = false;
  }
  co_return movedAll;
}

}  // namespace

void BackendManager::CheckUsernameAuto(const std::string& usernameCheck) {
  // The name counts as taken until a lookup proves it free, so an empty, short or unfit text, or a
  // lookup still running, leaves the flag set.
  usernameTaken = true;
  usernameCheckRoutine.Stop();  // Its answer would be about an earlier text.
  if (usernameCheck.empty()) {
    feedback::SetText(errorRegisterText, "");
  } else if (IsTooShortForAName(usernameCheck)) {
    feedback::SetText(errorRegisterText, "Username is too short");
  } else if (const auto problem = UnfitNameText(usernameCheck)) {
    feedback::SetText(errorRegisterText, *problem);
  } else {
    usernameCheckRoutine = StartRoutine(CheckUsername(backend::FoldCase(usernameCheck)));
  }
}

Routine BackendManager::CheckUsername(std::string username) {
  const auto registry = co_await DBreference.Get(paths::Usernames());
  const backend::Snapshot* holder = FindName(registry.Result(), username);
  usernameTaken = true;
  if (Failed(registry)) {
    feedback::SetText(errorRegisterText, feedback::kConnectionFailed);
  } else if (holder && holder->Text() != UserId()) {  // An upgrade that was cut short leaves its guest the name.
    LogWarning("Username Taken");
    feedback::SetText(errorRegisterText, kUsernameTaken);
  } else {
    LogWarning("Username Free!");
    feedback::SetText(errorRegisterText, "");
    usernameTaken = false;
  }
}

RoutineOf<std::optional<std::string>> BackendManager::ClaimName(std::string name) {
  const auto claim = co_await DBreference.Set(paths::Username(name), UserId());
  // Nothing returned means that the claim succeeded; otherwise the result is the text for the
  // player, with a taken name told apart from other faults.
  if (!Failed(claim)) co_return std::nullopt;
  co_return claim.Fault().code == backend::ErrorCode::nameTaken ? kUsernameTaken : kUsernameSetFailed;
}

// The account holds the new name by now: an upgrade claims it before its link, and a repair before it shows it.
Routine BackendManager::ChangeUsername(std::string previousUsername, std::string newUsername, bool registering) {
  // A first name has no predecessor, and an unchanged one would have its entries written and then
  // removed under the same key.
  if (!previousUsername.empty() && previousUsername != newUsername) {
    const bool moved = co_await MoveHighscores(previousUsername, newUsername);
    if (!moved) feedback::Banner("Some highscores kept your old name");
  }
  feedback::CloseLoadingAndPopups();
  if (!registering) {
    RestartMainMenu();
    co_return;
  }
  LogInfo("New Username: {0} - {0}", DisplayName());
  registertedEvent.Raise();
  GrantRegistrationReward();
  co_await Wait(0.1f);
  CheckUser();
}

// The old name is released last, and only when nothing is left under it for its next holder to inherit.
RoutineOf<bool> BackendManager::MoveHighscores(std::string from, std::string to) {
  const auto holder = co_await DBreference.Get(paths::Username(from));
  if (Failed(holder)) co_return false;
  // If another account or nobody holds the old name, its entries are not this player's to move.
  // That counts as success, so no banner appears.
  if (holder.Result().Text() != UserId()) co_return true;

  const bool campaign = co_await MoveEntries(paths::CampaignBoards(), paths::kCampaignColumn, from, to);
  const bool classic = co_await MoveEntries(paths::ClassicBoards(), paths::kTotalColumn, from, to);
  const bool quickPlay = co_await MoveEntries(paths::QuickPlayBoards(), paths::kTotalColumn, from, to);
  // All three moves have run by now, even if the first failed. A single failure keeps the old name
  // registered, as scores may still stand under it.
  if (!campaign || !classic || !quickPlay) co_return false;

  co_await Wait(0.4f);
  // Called only to report the fault: the scores have moved, so a failed release does not turn the
  // result into a failure.
  Failed(co_await DBreference.Remove(paths::Username(from)));
  co_return true;
}

Routine BackendManager::ShowUsernameUid(std::string UserID, Ref<ui::Text> textField) {
  if (textField) textField->text = kNamePending;
  const std::string name = co_await ReadUsernameOrId(UserID);
  // The field is tested again because it may have gone during the wait. In a rich field the name
  // is escaped, so that markup in it shows as plain text.
  if (textField) textField->text = textField->rich ? ui::EscapeRichText(name) : name;
}

Routine BackendManager::ShowUsernameUidRich(std::string UserID, Ref<ui::Text> textField) {
  return ShowUsernameUid(std::move(UserID), textField);
}

void BackendManager::ConvertBigmanagerUserId() {
  BigManager::singleton->currentEnemyUsername = kNamePending;
  BigManager::singleton->usernameDownloaded = false;
  StartForAccount(ConvertEnemyId(BigManager::singleton->currentEnemy));
}

Routine BackendManager::ConvertEnemyId(std::string uid) {
  const std::optional<std::string> name = co_await ReadUsername(uid);
  BigManager* profile = BigManager::singleton;
  // The enemy may have changed during the wait, and a late answer must not name the new one.
  // Without a name the pending text stays and `usernameDownloaded` remains false.
  if (!name || !profile || profile->currentEnemy != uid) co_return;
  profile->currentEnemyUsername = *name;
  profile->usernameDownloaded = true;
}

}  // namespace pg
