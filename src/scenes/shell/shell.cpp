/*
 * Builds what surrounds a scene's own content. `AddScreenManager` makes a registry for the scene,
 * holding the courses and the popup templates; `AddPersistentObjects` makes the profile and the
 * message banner once per run and returns early when they exist. Both read the services
 * `Catalogue` and `Assets` on their first run, so these must be in place before.
 */
#include "scenes/shell/shell.h"

#include "engine/audio/event_sounds.h"
#include "engine/core/assets.h"
#include "game/profile/big_manager.h"
#include "game/shell/messages_manager.h"
#include "game/shell/screen_manager.h"
#include "scenes/catalogue/catalogue.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/shared_popups.h"

namespace pg {
namespace {

constexpr float kOverlayExitY = -2400;
constexpr int kBannerOrder = 200;

void AddProfile() {
  const Catalogue& catalogue = Service<Catalogue>();
  auto& profile = NewObject("BigManager").Add<BigManager>();
  profile.currentSkin = Service<Assets>().Find<const Template>(kDefaultSkin);
  profile.baseXP = catalogue.baseXP;
  profile.levelRewards = catalogue.levelRewards;
  profile.starsScoreNeeded = catalogue.starsScoreNeeded;
}

void AddMessages() {
  constexpr ui::PanelStyle kStrip{WithAlpha(style::color::kInk, 0.94f), WithAlpha(style::color::kPanel, 0.94f)};
  const Widget canvas = NewCanvas("MessagesManager", kBannerOrder);
  // In the room that screens leave at the top for the level bar, clear of their titles.
  const Widget banner = canvas.Box("Banner").Height(style::kTopBarHeight).At(Anchor::kTop).Untouchable();
  // The strip is added before the note, so it lies behind it, and it alone is stretched to the
  // window's sides; the note stays as wide as its text.
  const Widget strip = banner.Panel(kStrip);
  strip.Get<ui::Panel>().reachesWindowSides = true;
  const Widget note = banner.Row().Size(kFit, 124).Background(style::kMain).Padding({44, 0, 44, 10});
  note.Icon("notifications", 60).Tint(style::color::kWhite);

  auto& messages = canvas.Add<MessagesManager>();
  messages.messageParent = banner;
  messages.messageBackground = strip;
  messages.messageUi = note;
  messages.messageText = note.Label("", style::kTitle).FontSize(48).Rich();
}

}  // namespace

ScreenManager& AddScreenManager() {
  Object& object = NewObject("ScreenManager");
  object.Add<ui::PopupOpener>();
  object.Add<EventSounds>().events = {{"Overlay"}};

  auto& screens = object.Add<ScreenManager>();
  screens.exitOverlayPosY = kOverlayExitY;
  // Keeps the catalogue's order. The challenge screen looks a course up in `levels` by the index
  // from its drop-down, so leaving one out or sorting here would shift every later choice.
  for (const Level& course : Service<Catalogue>().courses) {
    screens.levels.push_back(Service<Assets>().Find<const Level>(course.name));
  }
  screens.downloadGhostFailed = GhostDownloadFailedPopup();
  screens.downloadAsyncGhostFailed = TurnDownloadFailedPopup();
  screens.showingAddFailed = AdvertFailedPopup();
  screens.uploadFailed = UploadFailedPopup();
  screens.connectionFailed = ConnectionFailedPopup();
  screens.backendUnusable = BackendUnusablePopup();
  screens.unsentProgress = UnsentProgressPopup();
  screens.loadingPopupPrefab = LoadingPopup();
  screens.gdprPopup = ConsentPopup();
  return screens;
}

void AddPersistentObjects() {
  // The profile stands for both objects in this check, because the two are made together.
  if (BigManager::singleton) return;
  AddProfile();
  AddMessages();
}

}  // namespace pg
