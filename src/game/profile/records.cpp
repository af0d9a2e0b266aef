/*
 * Derives short keys and names from the records' addresses, and gathers a chest's item keys from
 * them, promoted items first.
 */
#include "game/profile/records.h"

#include "base/text.h"

namespace pg {
namespace {

void AppendKeys(const std::vector<SkinPtr>& skins, std::vector<std::string>& keys) {
  for (const SkinPtr& skin : skins) {
    if (skin) keys.push_back(skin->ItemKey());
  }
}

}  // namespace

// The address of an empty key is the bare prefix, so "Info_Skin_Default" gives "Skin_Default" and
// the prefix is spelled only once.
std::string Skin::ItemKey() const { return WithoutPrefix(name, InfoAddress("")); }
std::string Level::MapName() const { return WithoutPrefix(name, LevelAddress("")); }
std::string MatchEvent::EventName() const { return WithoutPrefix(name, MatchEventAddress("")); }

std::vector<std::string> Chest::PromotedItemKeys() const {
  std::vector<std::string> keys;
  AppendKeys(promotedSkinsName, keys);
  return keys;
}

std::vector<std::string> Chest::ItemKeys() const {
  std::vector<std::string> keys = PromotedItemKeys();
  AppendKeys(otherSkinsName, keys);
  return keys;
}

}  // namespace pg
