/*
 * Brings the database in line with a seed file: Load checks seed.json and reads it, with the files
 * that it names, into memory, and PlantHouseSeed then writes the result. What was planted is
 * listed in records of its own, so that a later seed can first take away what an earlier one left.
 * The whole seed is read before the first write, so a DataError from Load leaves the database as
 * it was.
 */
#include "backend/service/house_seed.h"

#include <map>

#include "backend/client/crypto.h"
#include "backend/client/names.h"
#include "backend/client/paths.h"
#include "backend/service/database.h"
#include "base/data_node.h"
#include "base/files.h"

namespace pg::backend {
namespace {

// What the planted seed was, and every path that it wrote.
const std::string kPlanted = "house";
const std::string kPlantedVersion = "house/version";
const std::string kPlantedValues = "house/values";
const std::string kPlantedFiles = "house/files";

struct Seed {
  std::vector<Entry> values;
  std::map<std::string, std::string> files;
  std::vector<std::string> players;
  std::string version;
};

Seed Load(const std::filesystem::path& file, const std::string& text) {
  const DataNode root = DataNode::Parse(text, file.filename());
  root.AllowOnly({"players", "values", "files"});
  Seed seed{.version = Digest(text)};
  for (const auto& [userId, name] : root["players"].Fields()) {
    name.Require(IsValidUserId(userId) && IsValidKey(name.Text()), "is not a user id with a name");
    seed.values.push_back({paths::Username(name.Text()), userId});
    seed.values.push_back({paths::UserName(userId), name.Text()});
    seed.players.push_back(userId);
  }
  for (const auto& [path, value] : root["values"].Fields()) {
    value.Require(IsValidPath(path), "is not a valid path");
    seed.values.push_back({path, value.IsText() ? Value(value.Text()) : Value(value.Int64())});
  }
  for (const auto& [path, source] : root["files"].Fields()) {
    source.Require(IsValidPath(path), "is not a valid path");
    auto bytes = ReadFile(file.parent_path() / source.Text());
    source.Require(bytes.has_value(), "names a file that cannot be read");
    // Chains the bytes of each file into the version, so a changed file makes a new seed even if
    // seed.json stays the same.
    seed.version = Digest(seed.version + *bytes);
    seed.files[path] = std::move(*bytes);
  }
  return seed;
}

}  // namespace

std::vector<std::string> PlantHouseSeed(Database& database, const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "seed.json";
  const auto text = ReadFile(file);
  if (!text) return {};
  const Seed seed = Load(file, *text);
  if (database.Record(kPlantedVersion) == seed.version) return seed.players;

  // The old paths go before the new ones are written, as a path may be in both seeds and would
  // otherwise be removed again.
  for (const Entry& old : database.RecordsBelow(kPlantedValues)) database.Remove(old.path);
  for (const Entry& old : database.RecordsBelow(kPlantedFiles)) database.DeleteFile(old.path);
  database.EraseRecord(kPlanted);

  for (const Entry& entry : seed.values) {
    database.Set(entry.path, entry.value);
    database.PutRecord(kPlantedValues + '/' + entry.path, 1);
  }
  for (const auto& [path, bytes] : seed.files) {
    database.PutFile(path, bytes);
    database.PutRecord(kPlantedFiles + '/' + path, 1);
  }
  // Comes last, and after the erasure of the node that it lies in, so it stands only once
  // everything of this version is written.
  database.PutRecord(kPlantedVersion, seed.version);
  return seed.players;
}

}  // namespace pg::backend
