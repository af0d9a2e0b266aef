/*
 * Takes the player through registering, signing in, upgrading a guest, resetting a password and
 * signing out. The button methods copy the typed text into a coroutine and hand it to
 * StartAccountFlow, which runs one at a time. A new account is created first and named afterwards,
 * while a guest's upgrade claims the name before it links the credential. When a later step fails,
 * the flow tries to undo the earlier ones and shows the reason through feedback::Fail.
 */
#include <map>

#include "backend/client/analytics.h"
#include "engine/core/random.h"
#include "engine/core/save_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/online/backend_manager.h"
#include "game/online/feedback.h"
#include "game/online/requests.h"
#include "game/online/username_rules.h"
#include "game/profile/account_backlog.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

using backend::ErrorCode;
using feedback::TextOf;

constexpr char kRegisterFailed[] = "Register Failed!";

// Explain looks codes up with at, which throws for a missing key, so each code in a caller's list
// needs an entry here.
const std::map<ErrorCode, std::string> kErrorTexts{
    {ErrorCode::missingEmail, "Missing Email"},
    {ErrorCode::invalidEmail, "Invalid Email"},
    {ErrorCode::emailAlreadyInUse, "Email Already In Use"},
    {ErrorCode::missingPassword, "Missing Password"},
    {ErrorCode::weakPassword, "Weak Password"},
    {ErrorCode::wrongPassword, "Wrong Password"},
    {ErrorCode::userNotFound, "Account does not exist"},
};

// Each flow explains some errors and gives one text for all the others.
std::string Explain(const backend::Error& error, std::initializer_list<ErrorCode> explained, const char* otherwise) {
  return std::ranges::count(explained, error.code) ? kErrorTexts.at(error.code) : otherwise;
}

std::string RegisterErrorText(const backend::Error& error) {
  using enum ErrorCode;
  return Explain(error, {emailAlreadyInUse, weakPassword, missingEmail, missingPassword}, kRegisterFailed);
}

std::string LoginErrorText(const backend::Error& error) {
  using enum ErrorCode;
  return Explain(error, {invalidEmail, wrongPassword, userNotFound, missingEmail, missingPassword}, "Login Failed!");
}

std::string ResetErrorText(const backend::Error& error) {
  using enum ErrorCode;
  return Explain(error, {emailAlreadyInUse, invalidEmail, weakPassword, missingPassword}, kRegisterFailed);
}

void Clear(std::initializer_list<ui::InputField*> fields) {
  for (ui::InputField* field : fields) {
    if (field) field->text.clear();
  }
}

}  // namespace

// Accepts a flow only when the previous one has completed; a press in the meantime is dropped, not
// queued. CheckUserAvailable reads accountFlow too, to stay out of a running upgrade.
void BackendManager::StartAccountFlow(Routine flow) {
  if (accountFlow.IsCompleted()) accountFlow = StartRoutine(std::move(flow));
}

// The current account decides what a press does. Without a display name a new account is
// registered, and a full account is left as it is. A guest who asks for a guest account again just
// gets the popups closed; one who fills in the form is upgraded by linking the credential to the
// account already signed in.
void BackendManager::RegisterButton(bool anonym) {
  // An account without a name is left over from an unfinished sign-in, and is replaced.
  if (DisplayName().empty()) {
    StartAccountFlow(anonym
                         ? Register("", "", "guest", true)
                         : Register(TextOf(emailRegister), TextOf(passwordRegister), TextOf(usernameRegister), false));
  } else if (!IsGuest()) {
    LogInfo("User already has an account");
  } else if (anonym) {
    feedback::CloseLoadingAndPopups();
  } else {
    const backend::EmailCredential credential{TextOf(emailRegister), TextOf(passwordRegister)};
    LogInfo("Got Credentials");
    StartAccountFlow(RegisterGuestUser(TextOf(usernameRegister), credential, false));
  }
}

// Shows the problem and returns false, or returns true with the label untouched. An empty or short
// name gets its own text even if UnfitNameText gave one, and passwords are compared only when the
// name is fit. An upgrade through an external login passes false, so no passwords are compared.
bool BackendManager::CheckRegistration(const std::string& username, bool withPassword, ui::Text* label) {
  std::optional<std::string> problem = UnfitNameText(username);
  if (username.empty()) {
    problem = "Missing Username";
  } else if (IsTooShortForAName(username)) {
    problem = "Username too short";
  } else if (!problem && withPassword && TextOf(passwordRegister) != TextOf(passwordVerifyRegister)) {
    problem = "Password Does Not Match!";
  }
  if (problem) feedback::Fail(label, *problem);
  return !problem;
}

// A guest starts with empty strings and skips the form checks; its name is made up once the
// account exists. The parameters are values because the coroutine outlives the caller's
// temporaries.
Routine BackendManager::Register(std::string email, std::string password, std::string username, bool anonym) {
  if (!anonym && !CheckRegistration(username, true, errorRegisterText)) co_return;
  feedback::OpenLoading();
  if (!anonym) {
    // CheckUsername leaves its answer in usernameTaken. Asking now avoids creating an account for
    // a name that is gone, but it is ClaimName in NameNewAccount that settles who gets it.
    co_await CheckUsername(username);
    if (usernameTaken) {
      feedback::CloseLoading();
      co_return;
    }
  }

  LogWarning("{}", anonym ? "Register Anonym" : "Register Account");
  const backend::EmailCredential credential{email, password};
  const auto creation = anonym ? auth.SignInAsGuest() : auth.CreateAccount(credential);
  co_await creation;
  if (Failed(creation)) {
    feedback::Fail(errorRegisterText, RegisterErrorText(creation.Fault()));
    co_return;
  }

  if (anonym) {
    co_await CreateGuestUsername();
    if (!foundGuestName) {
      co_await DiscardNewAccount(kRegisterFailed);
      co_return;
    }
    username = guestName;
  }
  const bool named = co_await NameNewAccount(username);
  if (!named) co_return;

  if (!anonym) {
    feedback::SetText(errorRegisterText, "");
    GrantRegistrationReward();
    auth.LogEvent(backend::analytics::kSignUp, {{backend::analytics::kMethod, "email"}});
  }
  registertedEvent.Raise();
  feedback::CloseLoading();
}

// Answers through two members: guestName may be used only if foundGuestName is true. That stays
// false if the registry cannot be read or a thousand draws all hit taken names.
Routine BackendManager::CreateGuestUsername() {
  constexpr int kGuestNames = 100'000;
  foundGuestName = false;
  guestName.clear();
  const auto registry = co_await DBreference.Get(paths::Usernames());
  if (Failed(registry)) co_return;

  // Bounded, so that a full registry cannot hang the game.
  for (int attempt = 0; attempt < 1000 && !foundGuestName; ++attempt) {
    // Padded to five digits: 42 becomes guest00042.
    guestName = fmt::format("guest{:05}", Service<Random>().Int(0, kGuestNames));
    // Looked up in the copy read before the loop, so another player may still take the name first;
    // if ClaimName then refuses it, the account is discarded.
    foundGuestName = !FindName(registry.Result(), guestName);
  }
  LogInfo("Guestusername: {}", guestName);
}

// Claims the name, writes it to the user's record and sets it as display name, in that order. The
// display name comes last, since an empty one marks an unfinished registration. On false the
// account has been given up and the reason shown.
RoutineOf<bool> BackendManager::NameNewAccount(std::string username) {
  if (const std::optional<std::string> refusal = co_await ClaimName(username)) {
    co_await DiscardNewAccount(*refusal);
    co_return false;
  }
  auto step = co_await DBreference.Set(paths::UserName(UserId()), username);
  if (step.Succeeded()) step = co_await auth.SetDisplayName(username);
  if (Failed(step)) {
    // Only its holder may release a name, so that comes before the account goes.
    Failed(co_await DBreference.Remove(paths::Username(username)));
    co_await DiscardNewAccount(kUsernameSetFailed);
    co_return false;
  }
  ShowIdentity();
  GiveProfileToNewAccount();
  co_return true;
}

Routine BackendManager::DiscardNewAccount(std::string problem) {
  const auto deletion = co_await auth.DeleteAccount();
  // If the account cannot be deleted, signing out at least keeps the device from going on with it.
  if (Failed(deletion)) auth.SignOut();
  feedback::Fail(errorRegisterText, problem);
}

// Turns the signed-in guest into a full account: claim the new name, write it to the record, link
// the credential. If the write or the link fails, the guest name goes back into the record. The
// display name changes only after the link has succeeded.
Routine BackendManager::RegisterGuestUser(std::string username, backend::Credential credential, bool externLogin) {
  if (!CheckRegistration(username, !externLogin, externLogin ? errorAccountText : errorRegisterText)) co_return;
  feedback::OpenLoading();
  // Read before anything changes, as the undo and ChangeUsername both need the old name.
  const std::string guestUsername = DisplayName();

  // A link cannot be undone, so all that the upgrade cannot do without comes first.
  if (const std::optional<std::string> refusal = co_await ClaimName(username)) {
    feedback::Fail(errorRegisterText, *refusal);
    co_return;
  }
  std::optional<std::string> problem;
  const auto record = co_await DBreference.Set(paths::UserName(UserId()), username);
  if (Failed(record)) {
    problem = kUsernameSetFailed;
  } else {
    LogInfo("Started linking Credentials");
    const auto link = co_await auth.Link(credential);
    if (Failed(link)) problem = RegisterErrorText(link.Fault());
  }
  if (problem) {
    // While the record may hold the new name, that name stays claimed.
    const auto undo = co_await DBreference.Set(paths::UserName(UserId()), guestUsername);
    // A guest who upgrades under the name already held must keep that claim, hence the comparison.
    if (!Failed(undo) && username != guestUsername) Failed(co_await DBreference.Remove(paths::Username(username)));
    feedback::Fail(errorRegisterText, *problem);
    co_return;
  }
  LogInfo("User successfully updated");
  // Should this fail, the account check after the move repairs it.
  Failed(co_await auth.SetDisplayName(username));
  co_await Wait(0.5f);
  co_await ChangeUsername(guestUsername, username, true);
}

void BackendManager::GrantRegistrationReward() {
  if (BigManager::singleton) BigManager::singleton->AddDiamonds(kRegistrationDiamonds, feedback::RewardPoint());
}

void BackendManager::LoginButton() { StartAccountFlow(Login(TextOf(emailLogin), TextOf(passwordLogin))); }

Routine BackendManager::Login(std::string email, std::string password) {
  const backend::Credential credential = backend::EmailCredential{email, password};
  const auto signIn = co_await auth.SignIn(credential);
  if (Failed(signIn)) {
    feedback::Fail(errorLoginText, LoginErrorText(signIn.Fault()));
    co_return;
  }
  LogInfo("User signed in successfully: {0} ({1})", DisplayName(), signIn.Result()->Email);
  feedback::SetText(errorLoginText, "Logged In", feedback::kGreen);
  FinishLogin();
}

void BackendManager::FinishLogin() {
  AdoptProfile();
  LoginDownloadData();
  feedback::CloseLoadingAndPopups();
  loginEvent.Raise();
}

void BackendManager::ResetPasswordButton() {
  if (TextOf(emailLogin).empty()) {
    LogInfo("No Email Entered");
    feedback::SetText(errorLoginText, "No mail adress entered");
    return;
  }
  StartAccountFlow(ResetPassword(TextOf(emailLogin)));
}

Routine BackendManager::ResetPassword(std::string email) {
  const auto mail = co_await auth.SendPasswordReset(email);
  if (Failed(mail)) {
    feedback::Fail(errorLoginText, ResetErrorText(mail.Fault()));
    co_return;
  }
  LogInfo("Send Reset Message");
  Flash(errorLoginText, "Email for password reset has been send", feedback::kGreen);
}

// What has not reached the account is sent first, because signing out drops it.
void BackendManager::SignOutButton() {
  if (account_backlog::IsEmpty()) return SignOutNow();
  StartAccountFlow(SignOutOnceCaughtUp());
}

// Makes one more try to send the backlog and signs out only if it is then empty. Otherwise the
// player stays signed in and the unsentProgress popup opens.
Routine BackendManager::SignOutOnceCaughtUp() {
  feedback::OpenLoading();
  CatchUpAccount();
  // Completed does not mean sent, so IsEmpty is asked again below.
  co_await WaitUntil([this] { return backlogSending.IsCompleted(); });
  feedback::CloseLoading();
  if (account_backlog::IsEmpty()) co_return SignOutNow();
  if (ScreenManager::singleton) ScreenManager::singleton->OpenPopup(ScreenManager::singleton->unsentProgress);
}

// Puts what the account still lacks into words for the player. Coins, diamonds and experience have
// one field each; skins and campaign levels have one per key, so the profile's keys are tried
// until one is owed. Without a profile those two kinds are left out.
std::vector<std::string> BackendManager::UnsentProgress() const {
  const auto unsent = [](const std::string& field) { return account_backlog::Owes(field); };
  const auto anyUnsent = [&](const std::vector<std::string>& keys, std::string (*fieldOf)(const std::string&)) {
    return std::ranges::any_of(keys, [&](const std::string& key) { return unsent(fieldOf(key)); });
  };
  std::vector<std::string> kinds;
  const BigManager* profile = BigManager::singleton;
  if (unsent(account_field::kCoins)) kinds.emplace_back("coins");
  if (unsent(account_field::kDiamonds)) kinds.emplace_back("diamonds");
  if (unsent(account_field::kXp)) kinds.emplace_back("experience");
  if (profile && anyUnsent(profile->unlockedSkins, account_field::UnlockedSkin))
    kinds.emplace_back("new balls and hats");
  if (profile && anyUnsent(profile->unlockedCampaignLevels, account_field::UnlockedCampaignLevel)) {
    kinds.emplace_back("unlocked campaign levels");
  }
  if (unsent(account_field::Worn(SkinType::Ball)) || unsent(account_field::Worn(SkinType::Hat))) {
    kinds.emplace_back("the ball and hat that you wear");
  }
  // Covers a backlog that owes something none of the tests above asks about, so the caller gets at
  // least one entry.
  if (kinds.empty()) kinds.emplace_back("your latest progress");
  return kinds;
}

void BackendManager::SignOutNow() {
  ProfileSaveFile().Edit([](SaveDocument& profile) {
    using namespace save_key;
    // What the account has not heard of yet would otherwise reach it from a profile that is no longer its own.
    for (const char* key : {kWins, kRank, kCoins, kDiamonds, kSkin, kHat, kAccountBacklog, kAccountChanges}) {
      profile.Delete(key);
    }
  });
  auth.SignOut();
}

void BackendManager::ClearLoginFeilds() { Clear({emailLogin, passwordLogin}); }

void BackendManager::ClearRegisterFeilds() { Clear({emailRegister, passwordRegister, passwordVerifyRegister}); }

}  // namespace pg
