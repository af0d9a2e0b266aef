/*
 * Keeps one object alive across scenes that follows the backend from its check at start through
 * sign-ins and sign-outs. OnCreate starts CheckDependencies; once that succeeds, AuthStateChanged
 * is subscribed, which ends the old session and begins the new one when the account changes. A
 * session's routines run under one name through StartForAccount, so that EndSession can stop them
 * together. Popups are opened by coroutines that first wait for the end of the frame, and may be
 * requested again when a scene loads.
 */
#include "game/online/backend_manager.h"

#include <fmt/ranges.h>

#include "engine/core/scenes.h"
#include "engine/ui/text.h"
#include "game/online/feedback.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

constexpr char kAccountRoutines[] = "Account";
constexpr float kSignInEventTimeout = 3;
constexpr float kNameCheckDelay = 3;
constexpr float kMessageTime = 3;

}  // namespace

void BackendManager::OnCreate() {
  if (!singleton) {
    Owner().KeepAcrossScenes();
    singleton = this;
  } else if (Owner().name == "BackendManager") {
    // An earlier instance lives on, so this one removes itself before it starts any routine.
    Owner().Destroy();
    return;
  }
  StartRoutine(CheckDependencies());
  StartRoutine(ForceAuthStateChanged());
  // A request for the sign-in popup is lost with the scene in which it was made.
  Service<Scenes>().loaded.Listen(*this, [this] {
    if (authStateChange && !User) EnterUsername();
    if (dependencyStatus == DependencyStatus::unusable) ExplainUnusable();
    EndGhostDownloadOfLeftCourse();
  });
}

void BackendManager::OnUpdate() {
  ShowIdentity();
  TendBacklog();
  // A session can begin before there is a profile; FillProfileLists then leaves filledProfile null
  // and is tried again here.
  if (User && BigManager::singleton && !filledProfile) FillProfileLists();
}

void BackendManager::OnDestroy() {
  // The subscribed callbacks hold this, so they are dropped before the object goes.
  subscriptions.clear();
  accountListeners.clear();
}

// What is started here ends with the session, so work that must not outlive the account belongs
// here; a routine started without this name is not stopped by EndSession.
RoutineHandle BackendManager::StartForAccount(Routine routine) {
  return StartRoutine(kAccountRoutines, std::move(routine));
}

Routine BackendManager::CheckDependencies() {
  const auto check = co_await auth.CheckDependencies();
  if (check.IsFaulted()) {
    dependencyStatus = DependencyStatus::unusable;
    if (check.Fault().code == backend::ErrorCode::damaged) damagedFile = check.Fault().file;
    LogError("The backend is unusable: {}", check.Fault());
    ExplainUnusable();
    co_return;
  }
  subscriptions.push_back(auth.OnPushToken([this](const std::string& token) { OnTokenReceived(token); }));
  subscriptions.push_back(auth.OnPushMessage([this](const auto& message) { OnMessageReceived(message); }));
  InitializeBackend();
}

void BackendManager::InitializeBackend() {
  LogInfo("Setting up authentication");
  subscriptions.push_back(auth.OnAuthStateChanged([this] { AuthStateChanged(); }));
  initialized = true;
}

void BackendManager::AuthStateChanged() {
  LogInfo("Auth state changed");
  // True for the first event only: exchange gives back the initial false once, and true from then
  // on.
  const bool atStart = !std::exchange(authStateChange, true);
  const backend::AccountRef current = auth.CurrentUser();
  if (current == User) {
    LogInfo("{}", current ? "not signed in1" : "not signed in");
    EnterUsername();
  } else {
    // When one account follows another directly, the old one's routines and lists have to be gone
    // before BeginSession starts those of the new one.
    if (User) EndSession();
    User = current;
    ShowIdentity();
    if (User) {
      BeginSession();
      if (atStart) ResumeRestore(true);
    } else {
      LogInfo("No User found");
    }
    // A remembered account without a name is a registration that was cut short.
    if (!User || (atStart && DisplayName().empty())) EnterUsername();
  }
  StartRoutine(GetSeasonEndTimestamp());
}

void BackendManager::BeginSession() {
  LogInfo("Signed in {}", UserId());
  LogInfo("Username: {}", DisplayName());
  ForgetOtherAccountsProgress();
  // An account without a name is still being registered; NameNewAccount gives it the profile
  // later.
  if (!DisplayName().empty()) AdoptProfile();
  ListenToBalances();
  CatchUpAccount();
  CheckUser();
  LogInfo("Show Friends & Requests");
  FillProfileLists();
  ListenToFriends();
  ListenToMatches();
  ListenToInbox();
  LogInfo("GetPrivate and public packs");
  GetPacks();
  LogInfo("Get Messages");
  GetMessages();
  LogInfo("Inizialize Messaging");
  InitializeMessaging();
}

void BackendManager::EndSession() {
  LogInfo("Signed out {}", UserId());
  // Stopped first, so that no routine of the old account fills the lists again after they have
  // been emptied.
  StopRoutine(kAccountRoutines);
  courseBestsOnTheirWay.clear();
  accountListeners.clear();
  balanceListener = {};
  ForgetFriends();
  ForgetMatches();
  ForgetInbox();
  ForgetPacks();
  if (BigManager* profile = BigManager::singleton) {
    profile->matchesAllName = profile->matchesAllValue = profile->matchesAllTime = profile->matchesAllMatchName = {};
    profile->matchesNew = profile->matchesWaiting = profile->matchesYourTurn = {};
    profile->lastSeasonPlacement = 0;
  }
}

void BackendManager::FillProfileLists() {
  filledProfile = BigManager::singleton.Get();
  CopyFriendsToProfile();
  ShowFriends();
  ShowFriendRequests();
  ReloadMatchList();
}

void BackendManager::ShowIdentity() {
  if (usernameText) usernameText->text = DisplayName();
  if (BigManager* profile = BigManager::singleton) {
    profile->username = DisplayName();
    profile->userID = UserId();
  }
}

// Covers the case that no auth event arrives: after three seconds, if the backend is ready and
// nobody is signed in, the sign-in popup is requested anyway.
Routine BackendManager::ForceAuthStateChanged() {
  LogInfo("Auth state checked");
  co_await Wait(kSignInEventTimeout);
  if (authStateChange || dependencyStatus != DependencyStatus::available || !initialized) co_return;
  LogInfo("Auth state checking again!");
  if (auth.CurrentUser()) co_return;
  LogInfo("not signed in");
  EnterUsername();
}

void BackendManager::EnterUsername() { StartRoutine(OpenEnterUsername()); }

Routine BackendManager::OpenEnterUsername() {
  co_await EndOfFrame();
  ScreenManager* screens = ScreenManager::singleton;
  if (screens && screens->authenticationPopup) screens->OpenPopupAuthentication();
}

void BackendManager::ExplainUnusable() {
  if (!unusableExplained) StartRoutine(OpenUnusableNotice());
}

Routine BackendManager::OpenUnusableNotice() {
  co_await EndOfFrame();
  ScreenManager* screens = ScreenManager::singleton;
  // The flag is asked again after the wait, since several requests may have been started in the
  // same frame. It is set only when a popup did open, so a failed attempt leaves a later scene
  // free to try.
  if (unusableExplained || !screens || !screens->backendUnusable) co_return;
  unusableExplained = screens->OpenPopupErrorBackendUnusable() != nullptr;
}

void BackendManager::CheckUser() {
  LogInfo("Check if User is Available");
  StartForAccount(CheckUserAvailable());
}

// Brings the display name in line with the name in the user's record. If they differ, the record
// wins: its name is claimed, set as display name and passed on to ChangeUsername. If no stored
// name can be had or an account flow is running, both names stay as they are.
Routine BackendManager::CheckUserAvailable() {
  LogInfo("Check if User is Available");
  const auto refresh = co_await auth.RefreshToken();
  if (refresh.IsFaulted()) {
    LogInfo("Error Logging in");
    co_return;
  }
  LogInfo("Everything is fine");
  if (DisplayName().empty()) co_return;

  co_await Wait(kNameCheckDelay);
  // The two names rightly differ in the middle of an upgrade.
  if (!accountFlow.IsCompleted()) co_return;
  const std::optional<std::string> stored = co_await ReadUsername(UserId());
  const std::string shown = DisplayName();
  // The flow is checked a second time because one may have begun during the read.
  if (!stored || *stored == shown || !accountFlow.IsCompleted()) co_return;

  LogInfo("Found different name, changing it now");
  // Claimed before it is shown: a name that another player holds never becomes this one's, and the old name stays.
  if (const std::optional<std::string> refusal = co_await ClaimName(*stored)) {
    LogWarning("The stored name {} stays unused: {}", *stored, *refusal);
    co_return;
  }
  const auto update = co_await auth.SetDisplayName(*stored);
  if (Failed(update)) co_return;
  LogInfo("New Username: {0} - {0}", DisplayName());
  co_await ChangeUsername(shown, *stored, false);
}

void BackendManager::InitializeMessaging() { StartForAccount(GetToken()); }

Routine BackendManager::GetToken() {
  const auto request = co_await auth.GetPushToken();
  if (request.IsFaulted()) co_return;
  LogInfo("Token");
  co_await SetToken(request.Result());
}

Routine BackendManager::SetToken(std::string token) {
  // A token can arrive while nobody is signed in. It is skipped then, and the next BeginSession
  // asks for the token anew.
  if (token == "StubToken" || !User) co_return;
  co_await Written(DBreference.Set(paths::PushToken(UserId()), token), "Token Updated");
}

void BackendManager::OnTokenReceived(const std::string& token) {
  LogInfo("Received Registration Token");
  StartForAccount(SetToken(token));
}

void BackendManager::OnMessageReceived(const backend::PushMessage& message) {
  LogInfo("Received a new message from: {}", message.from);
  LogInfo("The Message is: {}", message.data);
}

void BackendManager::Flash(Ref<ui::Text> label, std::string text, Color color) {
  feedback::SetText(label, std::move(text), color);
  // An earlier text's timer must not cut this one short.
  const std::string timer = fmt::format("hideError {}", label.EntityId().index);
  StopRoutine(timer);
  StartRoutine(timer, hideError(label));
}

Routine BackendManager::hideError(Ref<ui::Text> label) {
  co_await Wait(kMessageTime);
  feedback::SetText(label, "", feedback::kRed);
}

}  // namespace pg
