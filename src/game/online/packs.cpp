/*
 * Finds the packs that an account can be offered, loads the record, items and picture of each, and
 * hands the complete ones to EventManager. The disabled packs are read first, because the later
 * steps filter by them; then private packs go on with their stored end, and public ones are
 * checked against their start and end. A purchase is noted as a claim in the profile save, sent to
 * the account once that save is on the disk, and dropped when the account has it. Until then
 * GetPacksTask sends it again.
 */
#include "backend/client/names.h"
#include "engine/core/assets.h"
#include "engine/core/save_store.h"
#include "engine/render/image.h"
#include "game/menus/event_manager.h"
#include "game/online/backend_manager.h"
#include "game/online/requests.h"
#include "game/profile/big_manager.h"
#include "game/profile/local_folders.h"

namespace pg {
namespace {

using backend::Snapshot;
using Names = std::vector<std::string>;

// "<user id> <pack>" of the packs claimed here whose claim the account has not confirmed.
constexpr char kClaimedPacks[] = "Events_claimedPacks";

// The user id is part of the claim because the save can hold claims of several accounts;
// ResendClaims splits the two again after the space.
std::string ClaimOf(const std::string& uid, const std::string& packName) { return uid + ' ' + packName; }

void DropClaim(const std::string& claim) {
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    Names claims = saved.Load<Names>(kClaimedPacks);
    std::erase(claims, claim);
    if (claims.empty()) return saved.Delete(kClaimedPacks);
    saved.Save(kClaimedPacks, claims);
  });
}

// A value that gives no number counts as second 0, so a record without Time/Start has begun and
// one without Time/End is over.
DateTime TimeOf(const Snapshot& unixSeconds) {
  return BigManager::UnixTimeStampToDateTime(static_cast<double>(unixSeconds.Int64().value_or(0)), true);
}

int64_t ToUnixSeconds(DateTime time) { return ToUnixMilliseconds(time) / 1000; }

bool Skip(const std::string& packName, std::string_view problem) {
  LogWarning("Pack {} skipped: {}", packName, problem);
  return false;
}

// 0 for an absent amount; nothing for one that is no count.
std::optional<int> ReadAmount(const Snapshot& amount) {
  const std::optional<int> number = amount.Exists() ? amount.Int() : 0;
  // An empty optional compares as less than 0, so text that is no number and an amount of -5 both
  // come out as nothing.
  return number >= 0 ? number : std::nullopt;
}

// Fills in all that the record itself holds, and gives whether it is sound.
bool ReadOffer(const Snapshot& record, EventPack& pack) {
  const auto type = ParseMember<EventPackType>(record.Child("EventPackType").Text());
  const auto color = ParseMember<PopupEventPackColor>(record.Child("Color").Text());
  const auto coins = ReadAmount(record.Child("Rewards/coins"));
  const auto diamonds = ReadAmount(record.Child("Rewards/diamonds"));
  // The name becomes that of a file.
  if (!backend::IsValidIdentifier(record.Key())) return Skip(record.Key(), "bad name");
  if (!type) return Skip(record.Key(), "unknown type");
  if (!color) return Skip(record.Key(), "unknown colour");
  if (!coins || !diamonds) return Skip(record.Key(), "bad amount");

  // Nothing is written before all the checks have passed, so an unsound record leaves the pack
  // untouched.
  pack.packName = record.Key();
  pack.type = *type;
  pack.color = *color;
  pack.titleText = record.Child("Text/title").Text();
  pack.descriptionText = record.Child("Text/body").Text();
  pack.coins = *coins;
  pack.diamonds = *diamonds;
  // A private offer ends a number of hours after its activation and already has its timestamp from
  // PrivateOffer; the record's own end must not replace it.
  if (!pack.privateOffer) pack.timestamp = static_cast<double>(ToUnixSeconds(TimeOf(record.Child("Time/End"))));
  return true;
}

EventPackPtr PrivateOffer(DateTime end) {
  const auto pack = std::make_shared<EventPack>();
  pack->privateOffer = true;
  pack->timestamp = static_cast<double>(ToUnixSeconds(end));
  return pack;
}

// Null when the file is no picture, or too large a one; it is then taken out of the cache.
ImagePtr LoadFileLocal(const std::string& path) {
  SaveStore& store = Service<SaveStore>();
  LogInfo("Trying to load Texture from Patch: file://{}", store.FullPath(path).string());
  ImagePtr image = Image::FromFile(store.FullPath(path));
  LogInfo("Ends server comm");
  if (image) {
    LogInfo("Texture Loaded");
  } else {
    // With the file gone from the disk, the picture is downloaded afresh next time rather than
    // found broken again.
    store.DeleteFile(path);
  }
  return image;
}

}  // namespace

void BackendManager::GetPacks() {
  if (EventManager::singleton) StartForAccount(GetPacksTask());
}

void BackendManager::ForgetPacks() {
  // Until the disabled packs have been read again, ActivatePrivatePack turns down whatever is not
  // forced.
  packsChecked = false;
  runningPrivatePacks.clear();
  if (EventManager::singleton) EventManager::singleton->ForgetPacks();
}

Routine BackendManager::GetPacksTask() {
  EventManager& events = *EventManager::singleton;
  LogInfo("Download Disabled Packs");
  const auto disabled = co_await DBreference.Get(paths::DisabledPacks(UserId()));
  if (Failed(disabled)) co_return;
  for (const Snapshot& pack : disabled.Result().Children()) events.deactivatedPacks.push_back(pack.Key());
  // Unconfirmed claims join the deactivated packs here, before packsChecked lets activations
  // through and before the loops below filter by them.
  ResendClaims(disabled.Result());
  packsChecked = true;

  const auto active = co_await DBreference.Get(paths::ActivePacks(UserId()));
  if (Failed(active)) co_return;
  for (const Snapshot& entry : active.Result().Children()) {
    if (!events.IsDeactivated(entry.Key())) co_await ResumePrivatePack(entry.Key(), TimeOf(entry));
  }

  LogInfo("Check Starter Pack");
  events.starterPackActive = !events.IsDeactivated(kStarterPack);

  LogInfo("Download Public Packs");
  const auto offers = co_await DBreference.Get(paths::PublicPacks());
  if (Failed(offers)) co_return;
  for (const Snapshot& record : offers.Result().Children()) {
    LogInfo("Check Pack: {}", record.Key());
    if (events.IsDeactivated(record.Key())) {
      LogInfo("Pack {} disabled", record.Key());
    } else if (TimeOf(record.Child("Time/Start")) > Now()) {
      LogInfo("Pack {} not started yet", record.Key());
    } else if (TimeOf(record.Child("Time/End")) < Now()) {
      LogInfo("Pack {} already ended", record.Key());
    } else {
      co_await CreateEventPack(record, nullptr);
    }
  }
}

Routine BackendManager::ResumePrivatePack(std::string packName, DateTime end) {
  if (end < Now()) co_return DeactivatePack(packName, false);
  // Noted before the first wait, so that an unforced ActivatePrivatePack does not start the same
  // pack a second time while it loads.
  runningPrivatePacks.insert(packName);
  const auto record = co_await DBreference.Get(paths::PrivatePack(packName));
  if (!Failed(record)) co_await CreateEventPack(record.Result(), PrivateOffer(end));
}

void BackendManager::ActivatePrivatePack(const std::string& packName, bool forceAdd) {
  const EventManager* events = EventManager::singleton;
  if (!events) return;
  if (!forceAdd) {
    if (!packsChecked || events->IsDeactivated(packName)) return LogInfo("Pack is Deactivated");
    if (events->HasPack(packName) || runningPrivatePacks.contains(packName)) return LogInfo("Pack is Active");
  }
  StartForAccount(ActivatePrivatePackTask(packName));
}

Routine BackendManager::ActivatePrivatePackTask(std::string packName) {
  runningPrivatePacks.insert(packName);
  const auto read = co_await DBreference.Get(paths::PrivatePack(packName));
  const Snapshot& record = read.Result();
  const auto inHours = [&](const char* span) {
    return Now() + std::chrono::hours(record.Child(span).Int().value_or(0));
  };
  const EventPackPtr pack = PrivateOffer(inHours("TimeSpan"));
  if (!Failed(read) && !record.Exists()) LogError("No Pack found with the name: {}", packName);
  if (!record.Exists() || !ReadOffer(record, *pack) || !BigManager::singleton) {
    runningPrivatePacks.erase(packName);
    co_return;
  }

  pack->notificationTime = inHours("notification/TimeSpan");
  pack->notificationTitle = record.Child("notification/title").Text();
  pack->notificationBody = record.Child("notification/body").Text();
  BigManager::singleton->ScheduleLocalNotificationPackEnds(*pack);
  // The end is stored in whole Unix seconds, which TimeOf reads back in a later GetPacksTask:
  // ResumePrivatePack then goes on with this end instead of counting the span anew.
  DBreference.Set(paths::ActivePack(UserId(), packName), fmt::format("{:.0f}", pack->timestamp));
  co_await CreateEventPack(record, pack);
}

Routine BackendManager::CreateEventPack(Snapshot data, EventPackPtr pack) {
  if (!pack) pack = std::make_shared<EventPack>();
  if (!ReadOffer(data, *pack)) co_return;
  const Snapshot &skin = data.Child("Rewards/skin"), &chest = data.Child("Rewards/chest");
  // An item is optional, but one that the record names must load, or the pack would promise
  // something it cannot give.
  if (skin.Exists()) pack->skin = co_await LoadAsset<const Skin>(InfoAddress(skin.Text()));
  if (chest.Exists()) pack->chest = co_await LoadAsset<const Chest>(ChestAddress(chest.Text()));
  if ((skin.Exists() && !pack->skin) || (chest.Exists() && !pack->chest)) {
    Skip(pack->packName, "unknown item");
    co_return;
  }

  pack->packImage = co_await GetTextureEventPack(pack->packName);
  if (!pack->packImage) {
    Skip(pack->packName, "no usable picture");
  } else if (!EventManager::singleton->HasPack(pack->packName)) {
    // HasPack is asked after the last wait, as another routine may have added the pack meanwhile.
    EventManager::singleton->AddPack(pack);
  }
}

RoutineOf<ImagePtr> BackendManager::GetTextureEventPack(std::string packName) {
  const std::string cached = fmt::format("{}/{}.jpg", folder::kPackImages, packName);
  if (Service<SaveStore>().FileExists(cached)) {
    // LoadFileLocal deletes a broken file and gives null, and control then falls through to the
    // download into the same path.
    if (ImagePtr image = LoadFileLocal(cached)) co_return image;
  }
  co_return co_await LoadFileOnline(paths::PackImageFile(packName), cached);
}

RoutineOf<ImagePtr> BackendManager::LoadFileOnline(std::string path, std::string cached) {
  LogInfo("Trying to download Texture from path: {}", path);
  const auto download = co_await storageRef.GetFile(path, Service<SaveStore>().FullPath(cached));
  if (Failed(download)) {
    LogTry("Download Failed");
    co_return nullptr;
  }
  co_return LoadFileLocal(cached);
}

void BackendManager::DeactivatePack(const std::string& packName, bool purchased) {
  EventManager::singleton->deactivatedPacks.push_back(packName);
  if (!purchased) {
    // A pack that ran out gets 0 here, while ConfirmClaim writes 1 for a claimed one. GetPacksTask
    // filters by the key alone, so either value disables the pack.
    DBreference.Set(paths::DisabledPack(UserId(), packName), 0);
    DBreference.Remove(paths::ActivePack(UserId(), packName));
    return;
  }
  // In the save of what the pack gives, and sent once that is on the disk.
  const std::string claim = ClaimOf(UserId(), packName);
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    Names claims = saved.Load<Names>(kClaimedPacks);
    if (std::ranges::find(claims, claim) == claims.end()) claims.push_back(claim);
    saved.Save(kClaimedPacks, claims);
  });
  // Were the claim sent sooner, a crash before the write could leave the pack disabled and its
  // contents lost. The name is captured by copy, since the callback may run after the caller's
  // string is gone.
  Service<SaveStore>().AfterProfileWrite([this, packName] { StartForAccount(ConfirmClaim(packName)); });
}

void BackendManager::ResendClaims(const Snapshot& disabled) {
  const std::string prefix = UserId() + ' ';
  for (const std::string& claim : ProfileSaveFile().Load<Names>(kClaimedPacks)) {
    // Claims of other accounts stay in the save for their own turn. For the user "u1" the claim
    // "u1 gold" leaves "gold".
    if (!claim.starts_with(prefix)) continue;
    const std::string packName = claim.substr(prefix.size());
    // A damaged save file must not lead a write elsewhere.
    if (!backend::IsValidIdentifier(packName)) {
      DropClaim(claim);
      continue;
    }
    EventManager::singleton->deactivatedPacks.push_back(packName);
    // A 1 on the account shows that an earlier try arrived, so the claim has done its work; with a
    // 0 or no value it is sent again.
    if (disabled.Child(packName).Int() == 1) {
      DropClaim(claim);
    } else {
      StartForAccount(ConfirmClaim(packName));
    }
  }
}

Routine BackendManager::ConfirmClaim(std::string packName) {
  // The id is taken before the waits, so the claim that is dropped belongs to the account that was
  // written. Both writes start before the first wait. If either fails, the claim stays in the save
  // for a later ResendClaims; repeating the writes leaves the same values.
  const std::string uid = UserId();
  const backend::Task<> disabled = DBreference.Set(paths::DisabledPack(uid, packName), 1);
  const backend::Task<> removed = DBreference.Remove(paths::ActivePack(uid, packName));
  co_await disabled;
  co_await removed;
  if (!Failed(disabled) && !Failed(removed)) DropClaim(ClaimOf(uid, packName));
}

}  // namespace pg
