#pragma once

#include <string>

namespace pg::backend {

class Database;

// Takes an entry of the caller's own inbox for the device that claims it (backend/client/inbox_claim.h): removes it if
// it still holds what the device read, and answers whether this claim took it. A claim that has been answered before
// gets the same answer again.
std::string ClaimInboxEntry(Database& database, const std::string& userId, const std::string& argument);

// Below it, the answers to each device's recent claims.
std::string InboxClaims(const std::string& userId);

}  // namespace pg::backend
