/*
 * Brings a freshly started game to a signed-in player by tapping through the menu. Each way in
 * starts at the main menu, fills in what its form needs, waits until the sign-in is over and
 * returns the user id. Ending sessions and making friends skip the game and change the backend
 * directly with administrator access.
 */
#include "support/sign_in.h"

#include "backend/client/paths.h"
#include "backend/service/accounts.h"
#include "engine/core/save_store.h"
#include "engine/core/scenes.h"
#include "game/online/backend_manager.h"
#include "game/profile/save_keys.h"
#include "support/backend_admin.h"

namespace pg {
namespace {

std::string WaitUntilSignedIn(GameHarness& game) {
  // A display name alone is not enough: either popup may still be open, and the next tap needs the
  // menu.
  game.WaitFor("the sign-in to finish", [] {
    return !BackendManager::singleton->DisplayName().empty() && !FindObject("LoadingPopup(Clone)") &&
           !FindObject("AuthenticateUserPopup(Clone)");
  });
  game.Run(0.6f);
  return BackendManager::singleton->UserId();
}

}  // namespace

void EndEverySession(GameHarness& game, const std::string& id) {
  const auto failure = game.Shared()->service->Administer([&](backend::Database& database) {
    backend::Accounts accounts(database);
    // The reset is completed with the hash that the account already has, so the same password
    // still works afterwards.
    accounts.CompleteReset(id, accounts.PasswordHash(id));
  });
  if (failure) game.Fail(failure->message);
}

void StartAtMainMenu(GameHarness& game) {
  game.Game();
  // Both are marked as done before the wait, so that the start leads to the main menu and not to
  // the consent or the tutorial.
  ProfileSaveFile().Save(save_key::kConsent, true);
  ProfileSaveFile().Save(save_key::kTutorialCompleted, true);
  game.WaitFor("the main menu",
               [] { return Service<Scenes>().ActiveIndex() == 1 && BackendManager::singleton->authStateChange; });
}

std::string SignInAsGuest(GameHarness& game) {
  StartAtMainMenu(game);
  game.Tap("Play as guest");
  return WaitUntilSignedIn(game);
}

std::string RegisterByEmail(GameHarness& game, const std::string& name) {
  StartAtMainMenu(game);
  game.Tap("New player");
  FillRegistration(game, name);
  game.Tap("Register");
  return WaitUntilSignedIn(game);
}

std::string LogInByEmail(GameHarness& game, const std::string& name) {
  StartAtMainMenu(game);
  FillLogin(game, name);
  game.Tap("Log in");
  return WaitUntilSignedIn(game);
}

void ChooseUsername(GameHarness& game, const std::string& name) {
  game.Type("Username", name);
  game.Tap("Next");
}

void FillRegistration(GameHarness& game, const std::string& name) {
  ChooseUsername(game, name);
  game.Tap("With e-mail");
  // Made from the name exactly as in FillLogin, so the name alone is enough to log in again later.
  game.Type("E-mail", name + "@example.org");
  game.Type("Password", kTestPassword);
  game.Type("Repeat password", kTestPassword);
}

void FillLogin(GameHarness& game, const std::string& name) {
  game.Tap("Returning player");
  game.Tap("With e-mail");
  game.Type("E-mail", name + "@example.org");
  game.Type("Password", kTestPassword);
}

void Befriend(GameHarness& game, const std::string& oneId, const std::string& otherId) {
  const backend::BackendAdmin admin(game.Shared()->service);
  // Friendship is kept as one entry under each player, so both directions are written.
  admin.Set(backend::paths::Friend(oneId, otherId), "0");
  admin.Set(backend::paths::Friend(otherId, oneId), "0");
}

}  // namespace pg
