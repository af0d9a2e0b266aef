#pragma once

#include <filesystem>

namespace pg::backend {

class Database;

// Writes the house players of `folder`/seed.json, if there is such a file and the database does not have this version
// of it yet. Throws DataError.
void PlantHouseSeed(Database& database, const std::filesystem::path& folder);

}  // namespace pg::backend
