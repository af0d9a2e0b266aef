/*
 * Reads a folder of live data into one LiveData: seasons.json, packs.json with a picture for each
 * pack, and bonus_codes.json. Each loader checks its nodes through DataNode and adds to the same
 * object, the packs as entries relative to the path at which the pack is to stand. A value that
 * does not fit ends the load with an exception, so a half-filled LiveData is not returned.
 */
#include "backend/service/live_data.h"

#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/service/old_folding.h"
#include "base/data_node.h"
#include "base/files.h"
#include "base/text.h"

namespace pg::backend {
namespace {

int Positive(const DataNode& node) {
  node.Require(node.Int() > 0, "must be above 0");
  return node.Int();
}

std::string Identifier(const DataNode& node) {
  node.Require(IsValidIdentifier(node.Text()), "may hold only letters, digits, '_' and '-'");
  return node.Text();
}

void LoadSeasons(const DataNode& seasons, LiveData& data) {
  seasons.AllowOnly({"lengthDays", "currency", "rewards"});
  data.seasonLength = std::chrono::days(Positive(seasons["lengthDays"]));
  seasons["currency"].OneOf({"coins", "diamonds", "xp"});
  data.seasonCurrency = seasons["currency"].Text();
  for (const auto& [places, amount] : seasons["rewards"].Fields()) {
    const Entry row{places, Positive(amount)};
    // Parses the row as a table of its own, so that the error points at the row at fault: an empty
    // table means that its places could not be read.
    amount.Require(!ParseSeasonRewardTable(Snapshot("", {row})).empty(), "is not a place or a range of places");
    data.seasonRewards.push_back(row);
  }
}

// The part that both kinds of pack share. The caller checks the allowed fields, which differ
// between the kinds, and adds the times.
PackData LoadOffer(const DataNode& pack, std::string path) {
  pack["type"].OneOf({"StarterPack", "Pack1", "Pack2", "Pack3"});
  pack["color"].OneOf({"green", "blue", "lightBlue", "yellow", "black", "white", "pink"});
  std::vector<Entry> record{{"EventPackType", pack["type"].Text()},
                            {"Color", pack["color"].Text()},
                            {"Text/title", pack["title"].Text()},
                            {"Text/body", pack["body"].Text()}};
  for (const std::string currency : {"coins", "diamonds"}) {
    // A reward that is not offered gets no entry, rather than one of 0, and one that is listed
    // must be above 0.
    if (pack[currency]) record.push_back({"Rewards/" + currency, Positive(pack[currency])});
  }
  for (const std::string item : {"skin", "chest"}) {
    if (pack[item]) record.push_back({"Rewards/" + item, Identifier(pack[item])});
  }
  return {std::move(path), std::move(record)};
}

PackData LoadPublicPack(const std::string& name, const DataNode& pack) {
  pack.AllowOnly({"type", "color", "title", "body", "coins", "diamonds", "skin", "chest", "start", "end",
                  "fromSeasonDay", "toSeasonDay"});
  PackData data = LoadOffer(pack, paths::PublicPack(name));
  // The field toSeasonDay decides the kind of window. With days 2 to 5 the pack gets the window
  // (2, 5) and no Time entries; a missing fromSeasonDay counts as 0.
  if (pack["toSeasonDay"]) {
    data.seasonWindow.emplace(pack["fromSeasonDay"].Int(0), Positive(pack["toSeasonDay"]));
  } else {
    data.record.push_back({"Time/Start", pack["start"].Int64()});
    data.record.push_back({"Time/End", pack["end"].Int64()});
  }
  return data;
}

PackData LoadPrivatePack(const std::string& name, const DataNode& pack) {
  pack.AllowOnly({"type", "color", "title", "body", "coins", "diamonds", "skin", "chest", "hours", "reminder"});
  PackData data = LoadOffer(pack, paths::PrivatePack(name));
  const DataNode reminder = pack["reminder"];
  data.record.push_back({"TimeSpan", Positive(pack["hours"])});
  data.record.push_back({"notification/TimeSpan", Positive(reminder["hours"])});
  data.record.push_back({"notification/title", reminder["title"].Text()});
  data.record.push_back({"notification/body", reminder["body"].Text()});
  return data;
}

void LoadPacks(const std::filesystem::path& folder, LiveData& data) {
  const DataNode packs = DataNode::Load(folder / "packs.json");
  packs.AllowOnly({"public", "private"});
  for (const auto& [kind, group] : packs.Fields()) {
    for (const auto& [name, pack] : group.Fields()) {
      pack.Require(IsValidIdentifier(name), "has a name that cannot be a key");
      // What is not public is private here, as AllowOnly has let no other group through.
      data.packs.push_back(kind == "public" ? LoadPublicPack(name, pack) : LoadPrivatePack(name, pack));
      // The picture is found by the name of the pack: "summer" needs packs/summer.jpg.
      auto picture = ReadFile(folder / "packs" / (name + ".jpg"));
      pack.Require(picture.has_value(), "has no picture in the folder packs");
      data.pictures[paths::PackImageFile(name)] = std::move(*picture);
    }
  }
}

void LoadBonusCodes(const DataNode& codes, bool withExamples, LiveData& data) {
  for (const DataNode& code : codes["codes"].Items()) {
    code.AllowOnly({"code", "gift", "example"});
    const std::string gift = code["gift"].Text();
    // A gift that cannot be parsed is taken for an empty reward, so one comparison refuses both it
    // and a gift of nothing.
    code["gift"].Require(InboxReward::Parse(gift).value_or(InboxReward{}) != InboxReward{}, "is not a reward");
    // As a player types it, who cannot see blanks.
    const std::string text(TrimBlanks(code["code"].Text()));
    code["code"].Require(!text.empty(), "is empty");
    // Stands after the checks above, so an example code must have a proper gift and text even
    // where it is left out.
    if (!withExamples && code["example"].Bool(false)) continue;
    std::vector<std::string> oldFoldings;
    // Folds the text as listed, not the result of FoldCase, which has already lost what the old
    // foldings tell apart: "Straße" gives "straße" by character and "strasse" by full folding.
    for (const auto fold : kOldFoldings) oldFoldings.push_back(fold(text));
    const bool added = data.bonusCodes.try_emplace(FoldCase(text), gift, std::move(oldFoldings)).second;
    code["code"].Require(added, "is listed twice, in some letter case");
  }
}

}  // namespace

LiveData LiveData::Load(const std::filesystem::path& folder, bool withExampleCodes) {
  LiveData data;
  LoadSeasons(DataNode::Load(folder / "seasons.json"), data);
  LoadPacks(folder, data);
  LoadBonusCodes(DataNode::Load(folder / "bonus_codes.json"), withExampleCodes, data);
  return data;
}

}  // namespace pg::backend
