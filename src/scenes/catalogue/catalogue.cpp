/*
 * Loads the catalogue into the current world and publishes its entries in the asset store under
 * names or addresses. Items, shown names and match events go in ready-made. Chests, courses,
 * special maps and campaign levels go in lazily, because finishing them draws on chest templates,
 * pictures and course data that are fetched only at first use.
 */
#include "scenes/catalogue/catalogue.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "game/economy_ui/economy_parts.h"
#include "scenes/course/course.h"
#include "scenes/economy/chest_model.h"

namespace pg {
namespace {

// Offers a copy of the record, which `complete` finishes on first use.
template <class Record>
void AddRecord(const Record& record, const char* label, void (*complete)(Record&)) {
  // The closure keeps its own copy of the record and makes a further one to complete, so the entry
  // in the catalogue never gains the picture or model.
  const auto make = [record, complete] {
    const auto asset = std::make_shared<Record>(record);
    complete(*asset);
    return asset;
  };
  Service<Assets>().AddLazy<Record>(record.name, make, label);
}

ImagePtr PictureOf(const std::string& record) { return Service<Assets>().Find<const Image>(IconAddress(record)); }

void CompleteChest(Chest& chest) { chest.chestPrefab = ChestTemplate(chest.name); }

void CompleteCampaignLevel(LevelCampaign& level) { level.backgroundImage = PictureOf(level.name); }

void CompleteLevel(Level& level) {
  level.backgroundImage = PictureOf(level.name);
  // Par is loaded only for maps that CourseNames lists; for others parAmount stays as the
  // catalogue record had it.
  if (std::ranges::count(CourseNames(), level.sceneName) > 0) level.parAmount = LoadCourse(level.sceneName).Par();
}

}  // namespace

void RegisterCatalogue() {
  const auto& catalogue = World::Current().AddService<Catalogue>(Catalogue::Load(ContentFolder() / "catalogue"));
  Assets& assets = Service<Assets>();
  for (const SkinPtr& item : catalogue.items) assets.Add(item->name, item);
  for (const auto& [key, name] : catalogue.itemNames) assets.Add(NameAddress(key), std::make_shared<std::string>(name));
  for (const MatchEvent& event : catalogue.matchEvents) assets.Add(event.name, std::make_shared<MatchEvent>(event));
  for (const Chest& chest : catalogue.chests) AddRecord(chest, kChestLabel, CompleteChest);
  for (const Level& level : catalogue.courses) AddRecord(level, "", CompleteLevel);
  for (const Level& level : catalogue.specialMaps) AddRecord(level, "", CompleteLevel);
  for (const LevelCampaign& level : catalogue.campaignLevels) AddRecord(level, kCampaignLabel, CompleteCampaignLevel);
}

}  // namespace pg
