/*
 * Builds the popups that take a player from the first start to an account, and the one that shows
 * the account afterwards. Each builder puts the game's popup component on the root, lays out a
 * card through StepCard, then hands the component its fields and message line and ties the buttons
 * to its methods. One step opens the next as a template through the popup, and HiddenByNextStep
 * blanks the step behind. The welcome card leads to the name and then to a way of signing up, or
 * to the sign-in for returning players. Its e-mail steps and the account view share BuildAccount.
 */
#include "scenes/account/account_popups.h"

#include "engine/core/platform.h"
#include "engine/input/input.h"
#include "engine/ui/snapshot.h"
#include "game/menus/account_popups.h"
#include "game/menus/account_widgets.h"
#include "game/shell/deployment_settings.h"
#include "game/shell/screen_manager.h"
#include "scenes/account/form.h"
#include "scenes/kit/look_sync.h"

namespace pg {
namespace {

// Hides a popup while the one that it has opened is up, so that a flow shows one step at a time.
class HiddenByNextStep : public Component {
  // Runs every frame and sets the children to match, so a step comes back by itself when the next
  // one closes. The root stays untouched, because it carries this component and the opener that is
  // asked here.
  void OnLateUpdate() override {
    const auto* opener = Get<ui::PopupOpener>();
    // A next step that has begun to close no longer covers this one, so the two overlap during the
    // closing instead of leaving a gap. A popup without an opener is never covered.
    const bool covered = opener && opener->currentPopup && !opener->currentPopup->IsClosing();
    // While this popup closes, its children keep their state. Otherwise a hidden step that closes
    // together with the one above it would show up again for its last frames.
    if (Get<ui::Popup>()->IsClosing()) return;
    for (Object* child : Owner().Children()) child->SetActive(!covered);
  }
};

constexpr float kWelcomeIconSize = 170;
constexpr float kWelcomeIconSizeInLandscape = 90;

// The common start of each step: it adds the hiding rule, the card and the offline message. A
// builder calls it once per root, since every call adds another HiddenByNextStep and another card.
CardFrame StepCard(Object& root, std::string title, Closing closing = Closing::kByPlayer) {
  root.Add<HiddenByNextStep>();
  const CardFrame card = PopupCard(root, std::move(title), closing);
  // Every step needs the backend, and a first start cannot go on without an account.
  const Widget offline =
      card.Label("The server cannot be reached. Check your connection, then try again.", style::kError);
  // The service is asked again on each run, so the line follows the connection while the card is
  // open. AssembleGame has replaced this function with the backend client's own check, so a device
  // that is online still sees the message when the server does not answer.
  root.Add<LookSync>([offline] { offline.Hidden(Service<Platform>().isNetworkReachable()); });
  return card;
}

// The handler owns its copy of the template and passes it on without using it up, so the button
// can open the step again after the player has come back. The popup is held by reference and is
// also the listener that OnTap is given.
void OpensStep(Widget button, AccountPopup& popup, Template step) {
  button.OnTap(popup, [&popup, step = std::move(step)] { popup.Open(step); });
}

// The panels of the account popup. Each gives its own column of the card.
Widget AddLoginPanel(const Widget& card) {
  // The component sits on the panel and not on the popup's root, where BuildAccount has put the
  // UIManager.
  const Widget panel = card.Column().Named("Login");
  auto& popup = panel.Add<PopupLogin>();
  popup.emailInput = panel.Input("E-mail");
  popup.passwordInput = panel.Password("Password");
  popup.errorText = MessageLine(panel);
  // Only the password field submits. Enter in the e-mail field presses nothing, as the form is not
  // complete there.
  Submits(panel.Button("Log in", style::kGo).OnTap(popup, &PopupLogin::Login), *popup.passwordInput);
  panel.Link("Forgot your password?").OnTap(popup, &PopupLogin::ResetPassword);
  return panel;
}

Widget AddRegisterPanel(const Widget& card) {
  const Widget panel = card.Column().Named("Register");
  auto& popup = panel.Add<PopupRegister>();
  popup.emailInput = panel.Input("E-mail");
  popup.passwordInput = panel.Password("Password");
  popup.passwordVerify = panel.Password("Repeat password");
  popup.errorText = MessageLine(panel);
  // The repeated password is the last field of the form, so Enter is tied to that one.
  Submits(panel.Button("Register", style::kGo).OnTap(popup, &PopupRegister::Register), *popup.passwordVerify);
  panel.Link("Play as guest").OnTap(popup, &PopupRegister::RegisterAnonym);
  return panel;
}

// Writes the new value label into the caller's reference, which is how AccountSummary gets its
// texts. The caption grows to take the free width and so pushes the value to the row's far end.
Widget AddFigure(const Widget& list, std::string_view icon, std::string label, Ref<ui::Text>& value) {
  const Widget row = list.Row(20).Height(112).Background(style::kLightRow).Padding({28, 0});
  row.Icon(icon, 60).Tint(style::color::kInfo);
  row.Label(std::move(label)).Grow().Left().OneLine();
  value = row.Label("", style::kHeading).OneLine();
  return row;
}

Widget AddUserDataPanel(const Widget& card, AccountSummary& summary) {
  const Widget panel = card.Column().Named("User Data");
  panel.Icon("account_circle", 170).Tint(style::color::kInfo);
  summary.nameText = panel.Label("", style::kTitle).OneLine();
  summary.accountText = panel.Label("", style::kNote).OneLine();
  const Widget save = panel.Button("Save progress", style::kInfo, "upload").ClosesPopup();
  // The button closes this popup as well, so its handler holds nothing of the popup and finds the
  // ScreenManager at the moment of the tap.
  summary.saveProgress = save.OnTap([] { ScreenManager::singleton->RegisterAnonymousUser(); });
  return panel;
}

Widget AddScoreboardPanel(const Widget& card, AccountSummary& summary) {
  const Widget panel = card.Column(14).Named("Scoreboard");
  AddFigure(panel, "star", "Level", summary.levelText);
  AddFigure(panel, "emoji_events", "This season", summary.seasonText);
  AddFigure(panel, "history", "Last season", summary.lastSeasonText);
  AddFigure(panel, "bolt", "Recent quick play wins", summary.formText);
  return panel;
}

// Tells BuildAccount what to build. The first two give one form each, while kUserData gives two
// panels with tabs to switch between them.
enum class AccountPanel { kLogin, kRegister, kUserData };

// One popup for the account: the e-mail steps of signing in and registering, and what the player's account holds.
void BuildAccount(Object& root, AccountPanel first) {
  // Only the panels of the chosen case are built and assigned. With kLogin, for example, loginUI
  // is set and the other three are left as the UIManager had them.
  auto& panels = root.Add<UIManager>();
  if (first == AccountPanel::kLogin) {
    panels.loginUI = AddLoginPanel(StepCard(root, "Sign in"));
  } else if (first == AccountPanel::kRegister) {
    panels.registerUI = AddRegisterPanel(StepCard(root, "Your account"));
  } else {
    const CardFrame card = StepCard(root, "Account");
    const Widget tabs = card.Tabs();
    tabs.Tab("You", "account_circle").OnTap(panels, &UIManager::UserDataScreen);
    tabs.Tab("Scores", "leaderboard").OnTap(panels, &UIManager::ScoreboardScreen);
    // One summary on the root serves both panels: it holds the name and account texts of the first
    // and the four figures of the second. It must exist before either panel is built, because they
    // write their labels into it.
    auto& summary = root.Add<AccountSummary>();
    panels.userDataUI = AddUserDataPanel(card, summary);
    // Starts hidden, so that the popup opens on the "You" panel alone. From then on the tabs
    // switch the panels through the UIManager.
    panels.scoreboardUI = AddScoreboardPanel(card, summary).Hidden();
  }
}

void BuildReturningPlayer(Object& root) {
  auto& popup = root.Add<PopupLoginAccount>();
  const CardFrame card = StepCard(root, "Welcome back");
  card.Label("Sign in to bring back your coins, skins and best rounds.");
  popup.errorText = MessageLine(card);
  // Only the e-mail way needs a further step. The platform button calls the component directly,
  // and the message line above is where that component can answer.
  OpensStep(card.Button("With e-mail", style::kGo, "mail"), popup, LoginPopup());
  card.Button("With game platform", style::kInfo, "sports_esports")
      .OnTap(popup, &PopupLoginAccount::LoginWithGamePlatform);
}

// Offers three ways on: the e-mail form as a next step, the platform account, or going on as a
// guest. The name label starts empty and is handed to the component to fill.
void BuildCreateAccount(Object& root) {
  auto& popup = root.Add<PopupCreateAccount>();
  const CardFrame card = StepCard(root, "Create account");
  card.Label("Nice to meet you,");
  popup.usernameText = card.Label("", style::kTitle).Tint(style::color::kGold).Height(96);
  card.Label("How would you like to sign in from now on?", style::kNote);
  popup.errorText = MessageLine(card);
  OpensStep(card.Button("With e-mail", style::kGo, "mail"), popup, RegisterPopup());
  card.Button("With game platform", style::kInfo, "sports_esports")
      .OnTap(popup, &PopupCreateAccount::CreateAccountWithGamePlatform);
  card.Link("Play as guest").OnTap(popup, &PopupCreateAccount::RegisterAsGuest);
}

void BuildEnterUsername(Object& root) {
  auto& popup = root.Add<PopupEnterUsername>();
  const CardFrame card = StepCard(root, "Pick a name");
  card.Label("With an account you can add friends, challenge them and keep your progress on any device.");
  popup.usernameInputfield = card.Input("Username");
  popup.usernameInputfield->onChanged.Listen(popup, &PopupEnterUsername::RemoveSpace);
  popup.usernameInputfield->onChanged.Listen(popup, &PopupEnterUsername::CheckUsername);
  popup.errorText = MessageLine(card);
  const Widget next = card.Button("Next", style::kGo);
  OpensStep(next, popup, {"CreateAccountPopup", BuildCreateAccount});
  Submits(next, *popup.usernameInputfield);
  // The popup keeps the button so that it can switch it. Submits looks at the same interactable
  // flag before it presses, so Enter cannot get past a Next button that is switched off.
  popup.nextButton = next;
  card.Link("Play as guest").OnTap(popup, &PopupEnterUsername::RegisterAsGuest);
}

void BuildAuthentication(Object& root) {
  auto& popup = root.Add<PopupAuthenticatePlayer>();
  // The two branches are handed over as templates, so neither popup is built until the component
  // opens one. The terms address is read from the settings at this point, once per popup.
  popup.createAccountPopup = UsernamePopup();
  popup.returningPlayerPopup = {"LoginAccountPopup", BuildReturningPlayer};
  popup.termsAndConditionsUrl = Service<DeploymentSettings>().termsAddress;

  // The one step that passes kByGame; the others keep StepCard's default and can be closed by the
  // player.
  const CardFrame card = StepCard(root, "Welcome!", Closing::kByGame);
  const Widget icon = card.Icon("golf_course", kWelcomeIconSize).Tint(style::color::kGo);
  // A landscape window is only as tall as the column is wide; a smaller flag there keeps the card whole in it.
  root.Add<LookSync>([icon] {
    // A LandscapeWidth above zero marks a landscape window and gives 90, anything else gives 170.
    // It is worked out again on each run, so turning the device while the card is open changes the
    // icon.
    icon.Size(ui::LandscapeWidth(Service<Input>().ScreenSize()) > 0 ? kWelcomeIconSizeInLandscape : kWelcomeIconSize);
  });
  card.Label("Who is on the tee?", style::kHeading);
  popup.errorText = MessageLine(card);
  card.Button("Play as guest", style::kMain).OnTap(popup, &PopupAuthenticatePlayer::RegisterAsGuest);
  card.Button("New player", style::kGo).OnTap(popup, &PopupAuthenticatePlayer::NewPlayer);
  card.Button("Returning player", style::kInfo).OnTap(popup, &PopupAuthenticatePlayer::ReturningPlayer);
  card.Link("Terms and conditions").OnTap(popup, &PopupAuthenticatePlayer::OpenTermsAndConditions);
}

}  // namespace

Template AuthenticationPopup() { return {"AuthenticateUserPopup", BuildAuthentication}; }
Template UsernamePopup() { return {"EnterUsernamePopup", BuildEnterUsername}; }
// A template's builder takes only the root, so a small lambda adds the choice of panel. The same
// goes for the other two that use BuildAccount.
Template LoginPopup() {
  return {"LoginPopup", [](Object& root) { BuildAccount(root, AccountPanel::kLogin); }};
}
Template RegisterPopup() {
  return {"RegisterPopup", [](Object& root) { BuildAccount(root, AccountPanel::kRegister); }};
}
Template AccountOverviewPopup() {
  return {"AccountPopup", [](Object& root) { BuildAccount(root, AccountPanel::kUserData); }};
}

}  // namespace pg
