#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pg::backend {

class Database;

// Writes the house players of `folder`/seed.json, if there is such a file and the database does not have this version
// of it yet. Gives the house players' user ids; none without the file. Throws DataError.
std::vector<std::string> PlantHouseSeed(Database& database, const std::filesystem::path& folder);

}  // namespace pg::backend
