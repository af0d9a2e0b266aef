/*
 * Presents the event packs in two places: a popup that lists one pack's contents and a menu button
 * that cycles through the active packs. Both inherit a countdown that schedules its own next tick.
 * The popup creates a row for each content, and a skin's row loads its own icon when it starts.
 * The button moves two pictures between three targets in an endless routine, which FillData stops
 * and sets up afresh.
 */
#include "game/menus/offer_packs.h"

#include "backend/client/client.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/animation/tween.h"
#include "engine/core/assets.h"
#include "engine/render/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/picture.h"
#include "engine/ui/text.h"
#include "game/menus/event_manager.h"
#include "game/profile/big_manager.h"
#include "game/shell/screen_manager.h"

namespace pg {
namespace {

using namespace std::chrono_literals;

// Scheduling and cancelling must use the same name, or old ticks would go on beside the new ones.
constexpr char kCountdown[] = "SetTimeLeft";
// One round of the button takes 5 + 0.5 + 1 + 0.5 = 7 seconds: show, fold the time box, slide,
// unfold.
constexpr float kShowSeconds = 5;
constexpr float kSlideSeconds = 1;
constexpr float kFoldSeconds = 0.5f;

void LogPackEvent(const std::string& prefix, const EventPack& pack) {
  Service<backend::Client>().LogEvent(prefix + pack.packName, {{"success", 1}});
}

// A slide still under way would pull the picture off its new place, so it is cancelled first.
void PlaceAt(const ui::Picture& picture, const Object& target) {
  CancelTweens(picture.Owner());
  picture.Owner().SetLocalPosition(target.LocalPosition());
}

// Moves only the height; the horizontal place stays as PlaceAt left it.
void SlideTo(const ui::Picture& picture, const Object& target) {
  TweenMoveLocalY(picture.Owner(), target.LocalPosition().y, kSlideSeconds).Eased(Ease::OutQuint);
}

}  // namespace

// Cancels the pending tick first, so one chain runs even when the pack changes. Once the time is
// up no further tick is scheduled and "Last Chance!" stays.
void PackCountdown::SetTimeLeft(const EventPackPtr& pack) {
  CancelCall(kCountdown);
  // The countdown ends one second before the pack's timestamp.
  const DateTime end = BigManager::UnixTimeStampToDateTime(pack->timestamp, true) - 1s;
  const auto span = end - Now();
  timeLeftSecondsText->SetActive(span > 0s);
  if (span <= 0s) {
    timeLeftText->text = "Last Chance!";
    return;
  }
  timeLeftText->text = BigManager::GetTimeLeftString(end, false);
  // Only the seconds within the current minute: 90 seconds left give "30s".
  timeLeftSecondsText->text = fmt::format("{}s", span % 1min / 1s);
  // The lambda holds its own copy of `pack`, because the reference passed in may be gone or point
  // to another pack by then.
  CallAfter(kCountdown, 1, [this, pack] { SetTimeLeft(pack); });
}

void PopupEventPackListing::OnStart() {
  if (!skin) return;
  skinImageBall->SetActive(false);
  skinImageHat->SetActive(false);
  typeText->text = MemberName(skin->type);
  skinRankText->text = MemberName(skin->rank);
  // A trail gets its type and rank but no icon, so both pictures stay hidden.
  if (skin->type == SkinType::Trail) return;
  LoadAsset<const Image>(IconAddress(skin->ItemKey())).Then(*this, [this](const ImagePtr& icon) {
    Object& shown = (skin->type == SkinType::Ball ? skinImageBall : skinImageHat)->Owner();
    // The picture appears only when its icon has arrived; until then neither of the two is
    // visible.
    shown.SetActive(true);
    for (ui::Picture* picture : shown.GetAllInChildren<ui::Picture>()) picture->image = icon;
  });
}

void PopupEventPackListing::OpenSkinPreview() { ScreenManager::singleton->OpenSkinPreview(skin); }

void PopupEventPack::OnStart() {
  // Must come before ListContents, which tints the rows with the colours chosen here.
  ApplyTheme();
  titleText->text = pack->titleText;
  packImage->image = pack->packImage;
  descriptionText->text = pack->descriptionText;
  SetTimeLeft(pack);
  ListContents();
}

void PopupEventPack::ApplyTheme() {
  const auto found = themes.find(pack->color);
  // A colour without a theme keeps the default tints and the popup's own background.
  if (found == themes.end()) return;
  const PackTheme& theme = found->second;
  popupBackground->color = theme.background;
  buyButton->color = activeSkinColor = theme.skin;
  activeStandardColor = theme.standard;
}

void PopupEventPack::ListContents() {
  listingParent->DestroyChildren();
  if (pack->diamonds > 0) AddRow(diamondsRow, activeStandardColor).amountText->text = WithThousands(pack->diamonds);
  if (pack->coins > 0) AddRow(coinsRow, activeStandardColor).amountText->text = WithThousands(pack->coins);
  if (pack->skin) AddRow(skinRow, activeSkinColor).skin = pack->skin;
  if (pack->chest) LogError("Chests not setup yet");
}

// The template must carry a Panel and a PopupEventPackListing on its root object, as both are used
// without a test.
PopupEventPackListing& PopupEventPack::AddRow(const Template& row, Color tint) {
  Object& object = Instantiate(row, *listingParent);
  object.Get<ui::Panel>()->color = tint;
  return *object.Get<PopupEventPackListing>();
}

void PopupEventPack::Claim() {
  if (!EventManager::singleton->HasPack(pack->packName)) return;
  // PurchasePackComplete takes no argument, so the pack has to be stored before the call.
  BigManager::singleton->currentPackInPurchase = pack;
  BigManager::singleton->PurchasePackComplete();
}

void PopupEventPack::CloseLogs() { LogPackEvent("Event_Pack_Closed_", *pack); }

// The time box's size is recorded before the first FillData, because every later scaling is based
// on it. `started` keeps an earlier OnEnable from running without it.
void ScreenEventPackButton::OnStart() {
  timeLeftParentStartSizeAll = timeLeftParent->LocalScale();
  timeLeftParentStartSize = timeLeftParentStartSizeAll.y;
  started = true;
  FillData(true);
}

void ScreenEventPackButton::OnEnable() {
  if (started) FillData(true);
}

// Without `forceRestart` a running rotation is left alone. A restart can interrupt a slide at any
// point, so both pictures and the time box are put back to their starting state.
void ScreenEventPackButton::FillData(bool forceRestart) {
  if (switching && !forceRestart) return;
  StopAllRoutines();
  switching = false;
  const std::vector<EventPackPtr>& packs = EventManager::singleton->packs;
  if (packs.empty()) return SetActive(false);

  currentIndex = 0;
  currentEventPack = packs.front();
  mainImage->image = currentEventPack->packImage;
  PlaceAt(*mainImage, *targetMain);
  PlaceAt(*nextImage, *targetTop);
  ScaleTimeBox(1);
  SetTimeLeft(currentEventPack);
  // A single pack simply stays in view.
  switching = packs.size() >= 2;
  if (switching) StartRoutine(RotatePacks());
}

// The two pictures swap roles after each round, but only in the local variables, so FillData can
// rely on `mainImage` being the first one shown.
Routine ScreenEventPackButton::RotatePacks() {
  for (Ref<ui::Picture> showing = mainImage, hidden = nextImage;; std::swap(showing, hidden)) {
    co_await Wait(kShowSeconds);
    const std::vector<EventPackPtr>& packs = EventManager::singleton->packs;
    // The size is read anew in each round. With three packs the index runs 0, 1, 2, 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(packs.size());
    nextEventPack = packs[currentIndex];
    // The box is folded flat before SetTimeLeft switches packs, so the change of text is not seen.
    ScaleTimeBox(0);
    co_await Wait(kFoldSeconds);

    hidden->image = nextEventPack->packImage;
    // This picture ended its last slide at the bottom and has to enter from the top again.
    PlaceAt(*hidden, *targetTop);
    SlideTo(*hidden, *targetMain);
    SlideTo(*showing, *targetBottom);
    // Changes only as the slide begins, so a tap while the box folds still opens the pack on
    // display.
    currentEventPack = nextEventPack;
    SetTimeLeft(currentEventPack);
    co_await Wait(kSlideSeconds);

    ScaleTimeBox(timeLeftParentStartSize);
    co_await Wait(kFoldSeconds);
  }
}

// Scales the height alone; width and depth keep their recorded size.
void ScreenEventPackButton::ScaleTimeBox(float height) {
  CancelTweens(*timeLeftParent);
  TweenScale(*timeLeftParent, {timeLeftParentStartSizeAll.x, height, timeLeftParentStartSizeAll.z}, kFoldSeconds);
}

void ScreenEventPackButton::OpenPack() {
  LogPackEvent("Event_Pack_Opened_", *currentEventPack);
  EventManager::singleton->OpenPack(currentEventPack, true);
}

}  // namespace pg
