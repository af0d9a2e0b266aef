#pragma once

#include <cstdint>
#include <string>

namespace pg::backend {

class Database;

// Puts a file that the access rules have allowed, counted against its uploader's quota. Throws Refusal when the
// uploader would store more than `quotaBytes` in all; 0 is no quota.
void PutPlayerFile(Database& database, const std::string& userId, const std::string& path, const std::string& bytes,
                   std::int64_t quotaBytes);
// Deletes a file, and gives its uploader back what it counted.
void DeletePlayerFile(Database& database, const std::string& path);

}  // namespace pg::backend
