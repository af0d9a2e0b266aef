#pragma once

#include <string>

#include "backend/client/transport.h"

namespace pg::backend {

class Database;
struct LiveData;

// Carries out a set or a removal that the access rules have allowed, and what the service writes because of it:
// the season board and the times of matches.
void ApplyWrite(Database& database, const std::string& userId, const Request& request);

// Whether both entries of the match show it under way: a new challenge, or a turn handed back.
bool IsMatchRunning(Database& database, const std::string& oneUserId, const std::string& otherUserId);

// Whether `sender` may end the current turn of its match with `recipient` by a result in the recipient's inbox: the
// recipient's side shows the match still running, the sender's side shows it too or was closed in this turn, a turn
// file of the match is there, and the turn has had no result yet. A turn begins when its file is put.
bool IsResultDue(Database& database, const std::string& recipient, const std::string& sender);

// The player into whose inbox a write of `userId` sends something: a match result, or a new match. Empty for others.
std::string RecipientOfSending(const std::string& userId, const Request& request);

// Carries out a put or a deletion of a file that the access rules have allowed, counted against the uploader's quota
// (0: none). A turn file begins a new turn of its match.
void ApplyFileWrite(Database& database, const std::string& userId, const Request& request, std::int64_t quotaBytes);

// Pays a code's gift into the inbox, once per player. Gives one of the answers of records.h.
std::string_view RedeemBonusCode(Database& database, const LiveData& data, const std::string& userId,
                                 const std::string& code);

}  // namespace pg::backend
