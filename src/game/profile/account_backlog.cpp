#include "game/profile/account_backlog.h"

#include "backend/client/client.h"
#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "engine/core/save_store.h"
#include "game/profile/big_manager.h"
#include "game/profile/save_keys.h"

namespace pg {
namespace {

namespace paths = backend::paths;

constexpr char kUnlockedSkins[] = "unlockedSkins/";
constexpr char kUnlockedCampaignLevels[] = "unlockedCampaignLevels/";
constexpr char kWorn[] = "worn/";

// The key after `prefix`, when `field` starts with that. A damaged save file must not lead a write elsewhere.
std::optional<std::string> After(const std::string& field, std::string_view prefix) {
  if (!field.starts_with(prefix)) return std::nullopt;
  std::string key = field.substr(prefix.size());
  return backend::IsValidIdentifier(key) ? std::optional(std::move(key)) : std::nullopt;
}

bool AccountKeepsUp(const SaveDocument& saved) {
  const backend::AccountRef account = Service<backend::Client>().CurrentUser();
  return account && saved.Find<std::string>(save_key::kProfileOwner) == account->UserId &&
         !saved.Has(save_key::kRestorePending);
}

}  // namespace

namespace account_field {

std::string UnlockedSkin(const std::string& itemKey) { return kUnlockedSkins + itemKey; }

std::string UnlockedCampaignLevel(const std::string& level) { return kUnlockedCampaignLevels + level; }

std::string Worn(SkinType type) { return kWorn + std::string(MemberName(type)); }

}  // namespace account_field

namespace account_backlog {

bool Add(const std::string& field) {
  bool added = false;
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    if (!AccountKeepsUp(saved)) return;
    auto fields = saved.Load<std::vector<std::string>>(save_key::kAccountBacklog);
    if (std::ranges::find(fields, field) == fields.end()) {
      fields.push_back(field);
      saved.Save(save_key::kAccountBacklog, fields);
    }
    added = true;
  });
  return added;
}

std::vector<std::string> Fields() {
  return ProfileSaveFile().Load<std::vector<std::string>>(save_key::kAccountBacklog);
}

std::optional<AccountWrite> WriteFor(const std::string& field, const std::string& uid, const BigManager& profile) {
  using namespace account_field;
  if (field == kCoins) return AccountWrite{paths::UserCoins(uid), profile.coins};
  if (field == kDiamonds) return AccountWrite{paths::UserDiamonds(uid), profile.diamonds};
  if (field == kXp) return AccountWrite{paths::UserXp(uid), profile.currentXP};
  if (const auto item = After(field, kUnlockedSkins)) return AccountWrite{paths::UnlockedSkin(uid, *item), 0};
  if (const auto level = After(field, kUnlockedCampaignLevels)) {
    return AccountWrite{paths::UnlockedCampaignLevel(uid, *level), 0};
  }
  for (const SkinType type : {SkinType::Ball, SkinType::Hat}) {
    if (field != Worn(type)) continue;
    // The wardrobe deletes the key of a hat taken off, which the account keeps as the empty text.
    const char* key = type == SkinType::Hat ? save_key::kHat : save_key::kSkin;
    return AccountWrite{paths::WornSkin(uid, MemberName(type)), ProfileSaveFile().Load<std::string>(key)};
  }
  return std::nullopt;
}

void Remove(const std::string& field) {
  ProfileSaveFile().Edit([&](SaveDocument& saved) {
    auto fields = saved.Load<std::vector<std::string>>(save_key::kAccountBacklog);
    std::erase(fields, field);
    if (fields.empty()) {
      saved.Delete(save_key::kAccountBacklog);
    } else {
      saved.Save(save_key::kAccountBacklog, fields);
    }
  });
}

}  // namespace account_backlog
}  // namespace pg
