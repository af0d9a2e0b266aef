#pragma once

#include <string>

#include "backend/client/transport.h"

namespace pg::backend {

class Database;

// The access rules, for requests on the tree and on files; what they do not allow is refused. `userId` is who asks,
// empty for nobody. Throws Refusal.
void CheckAccess(Database& database, const std::string& userId, const Request& request);

void RequireDisplayName(const std::string& name);

}  // namespace pg::backend
