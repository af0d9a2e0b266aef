/*
 * Signs a player in through the game platform, either to register a username or to log in. Both
 * flows fetch a credential, exchange it for a backend account and look the account's id up in the
 * username registry. That lookup decides the outcome: an account with a name is logged in from
 * either flow, and one without is named when registering and turned away when logging in. Each
 * step shows its own error and returns an empty result, so callers just stop.
 */
#include "backend/client/analytics.h"
#include "device/devices.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/platform_services.h"
#include "game/online/requests.h"

namespace pg {

void BackendManager::RegisterWithGamePlatform() {
  const std::string username = feedback::TextOf(usernameRegister);
  // A username that fails the check ends here, before the platform is asked for anything.
  if (CheckRegistration(username, false, errorAccountText)) StartAccountFlow(PlatformRegistration(username));
}

void BackendManager::LoginWithGamePlatform() { StartAccountFlow(PlatformLogin()); }

// The username is taken by value because the routine outlives the caller's local while it waits.
Routine BackendManager::PlatformRegistration(std::string username) {
  LogInfo("Registering with the game platform");
  const std::optional<backend::Credential> credential = co_await PlatformCredential();
  if (!credential) co_return;
  // A guest already has a session, so the credential goes to RegisterGuestUser and the separate
  // sign-in and name lookup are skipped.
  if (IsGuest()) {
    co_await RegisterGuestUser(username, *credential, true);
    co_return;
  }
  const backend::AccountRef account = co_await SignInWithPlatform(*credential);
  if (account) co_await RegisterWithOtherLogin(username, account);
}

Routine BackendManager::PlatformLogin() {
  LogInfo("Logging in with the game platform");
  const std::optional<backend::Credential> credential = co_await PlatformCredential();
  if (!credential) co_return;
  const backend::AccountRef account = co_await SignInWithPlatform(*credential);
  if (account) co_await LoginWithOtherLogin(account);
}

Routine BackendManager::RegisterWithOtherLogin(std::string username, backend::AccountRef account) {
  const std::optional<bool> hasName = co_await HasName(account->UserId);
  if (!hasName) co_return;
  // The player already registered with this account, so the typed username is dropped and the call
  // ends as a login.
  if (*hasName) {
    FinishLogin();
    co_return;
  }
  const bool named = co_await NameNewAccount(username);
  if (!named) co_return;
  feedback::SetText(errorRegisterText, "");
  feedback::CloseLoadingAndPopups();
  registertedEvent.Raise();
  auth.LogEvent(backend::analytics::kSignUp, {{backend::analytics::kMethod, "gamePlatform"}});
}

Routine BackendManager::LoginWithOtherLogin(backend::AccountRef account) {
  const std::optional<bool> hasName = co_await HasName(account->UserId);
  if (!hasName) co_return;
  if (*hasName) {
    FinishLogin();
    LogInfo("LOGIN SUCCESS");
    co_return;
  }
  feedback::Fail(errorAccountText, "User does not exist - Use register instead");
  if (GamePlatformManager::singleton) GamePlatformManager::singleton->SignOut();
}

RoutineOf<std::optional<backend::Credential>> BackendManager::PlatformCredential() {
  feedback::OpenLoading();
  device::GamePlatform& platform = Service<device::Devices>().gamePlatform;
  const backend::Task<bool> authentication;
  // The callback holds its own copy of the task, so it doesn't depend on this routine's frame when
  // the platform answers.
  platform.Authenticate([authentication](bool success) { authentication.Succeed(success); });
  co_await authentication;
  if (!authentication.Result()) {
    feedback::Fail(errorAccountText, feedback::kConnectionFailed);
    co_return std::nullopt;
  }
  LogInfo("Got Credentials");
  co_return backend::PlatformCredential{platform.ServerAuthCode()};
}

RoutineOf<backend::AccountRef> BackendManager::SignInWithPlatform(backend::Credential credential) {
  const auto signIn = co_await auth.SignIn(credential);
  if (signIn.IsFaulted()) {
    LogError("Signing in with the game platform failed: {}", signIn.Fault());
    feedback::Fail(errorAccountText, feedback::kConnectionFailed);
    co_return nullptr;
  }
  LogInfo("User signed in successfully: {0} ({1})", DisplayName(), UserId());
  co_return signIn.Result();
}

// Has three outcomes: true or false once the registry was read, and nullopt when it could not be,
// so that a failed read is not taken for a missing name.
RoutineOf<std::optional<bool>> BackendManager::HasName(std::string uid) {
  const auto registry = co_await DBreference.Get(paths::Usernames());
  if (Failed(registry)) {
    // Staying signed in would write this device's balances over those of an account that was never restored.
    auth.SignOut();
    feedback::Fail(errorAccountText, feedback::kConnectionFailed);
    co_return std::nullopt;
  }
  // Registry entries hold user ids as their text, so the whole list is searched by value and not
  // by key.
  co_return std::ranges::count(registry.Result().Children(), uid, &backend::Snapshot::Text) > 0;
}

}  // namespace pg
