#pragma once

#include <string>

#include "backend/client/transport.h"

namespace pg::backend {

class Database;
struct CourseList;

// The access rules, for requests on the tree and on files; what they do not allow is refused. `userId` is who asks,
// empty for nobody. Throws Refusal.
void CheckAccess(Database& database, const CourseList& courses, const std::string& userId, const Request& request);

// Whether a device may read or listen to `request.target` without a sign-in.
bool AnyoneMayRead(Database& database, const CourseList& courses, const Request& request);

void RequireDisplayName(const std::string& name);
// A name that others are shown as the player's must be registered to the player, in this spelling.
void RequireHeldName(Database& database, const std::string& userId, const std::string& name);

}  // namespace pg::backend
