/*
 * Supplies the loading, consent and error popups that several screens use, each as a Template that
 * pairs a name with a builder. A builder works on the popup's root object, so texts and buttons
 * that depend on the backend, the save file or the list of matches are settled when the popup is
 * built, not when its template is requested. ErrorCard lays out the red card with icon and
 * explanation, and the builders add their own buttons to it. Notice covers the plain case with a
 * single OK.
 */
#include "scenes/shell/shared_popups.h"

#include <fmt/ranges.h>

#include "engine/core/save_store.h"
#include "game/menus/async_match_list.h"
#include "game/menus/opponent_choice.h"
#include "game/online/backend_manager.h"
#include "game/profile/apk_start_load_menu.h"
#include "game/profile/popup_gdpr_compliance.h"
#include "game/profile/save_keys.h"
#include "game/shell/deployment_settings.h"
#include "scenes/kit/kit.h"

namespace pg {
namespace {

// The builder copies the four pointers, not their texts, so the strings must outlive the template.
// String literals do.
Template Notice(const char* name, const char* title, const char* icon, const char* explanation) {
  return {name,
          [=](Object& root) { ErrorCard(root, title, icon, explanation).Button("OK", style::kInfo).ClosesPopup(); }};
}

// Without a server of its own, the game keeps the accounts in its data folder.
std::string WhyTheBackendIsUnusable() {
  // The causes are tried in order: a configured server comes first, since a local file does not
  // matter then.
  if (!Service<DeploymentSettings>().serverAddress.empty()) {
    return "The server cannot open its data, so you cannot sign in or play online. Please start the game again later.";
  }
  const BackendManager* gateway = BackendManager::singleton;
  // The gateway may be missing, hence the test for null before its damaged file is read.
  if (gateway && !gateway->damagedFile.empty()) {
    return fmt::format(
        "The file in which the game keeps its accounts on this device is damaged, so you cannot sign in or play "
        "online. It is kept at\n{}\nPut back a copy of it, or move it away to begin with new accounts, then start the "
        "game again.",
        gateway->damagedFile);
  }
  // Reached without a server address and without a known damaged file, which includes the case
  // that there is no BackendManager.
  return "The game cannot open its account data on this device, so you cannot sign in or play online. Please free "
         "some space on the device, then start the game again.";
}

// The match cannot start without its ghost, so the popup cannot simply be closed.
void BuildGhostDownloadFailed(Object& root) {
  const CardFrame card =
      ErrorCard(root, "No opponent", "cloud_off", "Your opponent's round could not be downloaded.", Closing::kByGame);
  auto& popup = root.Add<PopupErrorDownloadGhost>();
  // None of the three buttons closes the popup by itself: the first two leave that to
  // PopupErrorDownloadGhost, and the third leaves the scene.
  card.Button("Try again", style::kGo, "refresh").OnTap(popup, &PopupErrorDownloadGhost::TryAgain);
  card.Button("Play alone", style::kInfo).OnTap(popup, &PopupErrorDownloadGhost::Cancel);
  card.Button("Main menu", style::kNavy)
      .OnTap(root.Add<ui::SceneTransition>(kMenuScene), &ui::SceneTransition::PerformTransition);
}

// Quick play and races open it too, when they are offline; they have no download to repeat.
void BuildTurnDownloadFailed(Object& root) {
  const CardFrame card = ErrorCard(root, "Download failed", "cloud_off",
                                   "The match could not be loaded. Check your connection and try again.");
  // Tested once, while the popup is built. The component that repeats the download is added only
  // in this case, and the button calls TryAgainAsync, not the TryAgain of the popup above.
  if (AsyncMatchMatches::Shown()) {
    card.Button("Try again", style::kGo, "refresh")
        .OnTap(root.Add<PopupErrorDownloadGhost>(), &PopupErrorDownloadGhost::TryAgainAsync);
  }
  card.Button("OK", style::kInfo).ClosesPopup();
}

// This popup has no button, so whoever opens it also has to close it. It builds its card by hand
// and passes it to the Popup component at the end.
void BuildLoading(Object& root) {
  const Widget popup(root);
  popup.Backdrop(style::kDim);
  const Widget card = popup.Card().Width(420).Padding(56);
  card.Spinner(140);
  card.Label("Loading...");
  root.Add<ui::Popup>().card = card;
}

void BuildConsent(Object& root) {
  auto& popup = root.Add<PopupGdprCompliance>();
  popup.privacyPolicyUrl = Service<DeploymentSettings>().privacyPolicyAddress;
  // The first time, the game waits for an answer; later the question may be left with the answer given before.
  const bool answered = ProfileSaveFile().Find<bool>(save_key::kConsent).has_value();
  // A stored refusal counts as an answer too, because has_value asks whether the key is present
  // and not what it holds. With an answer on file the player may close the card; without one, the
  // two buttons below have to settle it.
  const CardFrame card = PopupCard(root, "Your privacy", answered ? Closing::kByPlayer : Closing::kByGame);
  card.Icon("shield", 170).Tint(style::color::kInfo);
  card.Label("Allow personalised adverts?", style::kHeading);
  card.Label("The game plays the same either way, and you can change your answer in the settings at any time.");
  card.Link("Privacy policy").OnTap(popup, &PopupGdprCompliance::OpenPrivacyPolicy);
  const Widget answers = card.Row();
  answers.Button("Decline", style::kNavy).OnTap(popup, &PopupGdprCompliance::Decline);
  answers.Button("Accept", style::kGo).OnTap(popup, &PopupGdprCompliance::Accept);
}

}  // namespace

// Returns the card with its text in place, so that callers can add their buttons below it in the
// order of their calls.
CardFrame ErrorCard(Object& root, std::string title, std::string_view icon, std::string explanation, Closing closing) {
  const CardFrame card = PopupCard(root, std::move(title), closing, style::kAlert);
  card.Icon(icon, 170).Tint(style::color::kAlert);
  card.Label(std::move(explanation)).Margin({0, 0, 0, 16});
  return card;
}

Template GhostDownloadFailedPopup() { return {"DownloadGhostFailedPopup", BuildGhostDownloadFailed}; }

Template TurnDownloadFailedPopup() { return {"DownloadAsyncGhostFailedPopup", BuildTurnDownloadFailed}; }

Template AdvertFailedPopup() {
  return Notice("ShowingAddFailedPopup", "No advert", "ondemand_video",
                "There is no advert to watch right now. Please try again in a moment.");
}

Template UploadFailedPopup() {
  return Notice("UploadFailedPopup", "Upload failed", "upload",
                "Your round is saved on this device and will be sent as soon as the connection is back.");
}

Template ConnectionFailedPopup() {
  return Notice("ConnectionFailedPopup", "No connection", "wifi_off",
                "The server cannot be reached. Check your connection and try again.");
}

Template BackendUnusablePopup() {
  return {"BackendUnusablePopup", [](Object& root) {
            ErrorCard(root, "Account unavailable", "warning", WhyTheBackendIsUnusable())
                .Button("OK", style::kInfo)
                .ClosesPopup();
          }};
}

Template UnsentProgressPopup() {
  return {"UnsentProgressPopup", [](Object& root) {
            BackendManager& gateway = *BackendManager::singleton;
            std::vector<std::string> kinds = gateway.UnsentProgress();
            // At least one kind must be unsent when this popup is opened, since back() on an empty
            // vector is undefined.
            std::string list = kinds.back();
            // Joins the kinds as a sentence would. For A, B and C, the list starts as C, the pop
            // leaves A and B, and the result is "A, B and C". A single kind stays as it is.
            if (kinds.size() > 1) {
              kinds.pop_back();
              list = fmt::format("{} and {}", fmt::join(kinds, ", "), list);
            }
            const CardFrame card = ErrorCard(
                root, "Sign out?", "cloud_off",
                fmt::format("Your account has yet to receive these from this device: {}. If you sign out now, they are "
                            "lost. With a connection, they are sent before you are signed out.",
                            list));
            const Widget buttons = card.Row();
            buttons.Button("Stay", style::kNavy).Grow().ClosesPopup();
            // Both buttons close the popup, but this one also signs out, which gives up what is
            // unsent. The handler keeps a reference to the gateway, so the BackendManager has to
            // outlive the popup.
            buttons.Button("Sign out", style::kAlert, "logout").Grow().ClosesPopup().OnTap(gateway, [&gateway] {
              gateway.SignOutNow();
            });
          }};
}

Template LoadingPopup() { return {"LoadingPopup", BuildLoading}; }

Template ConsentPopup() { return {"GdprPopup", BuildConsent}; }

}  // namespace pg
