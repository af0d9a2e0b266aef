#pragma once

#include <string>

#include "base/clock.h"

namespace pg::backend {

class Database;
struct LiveData;

// Writes the reward table, the packs and their pictures, and begins the first season if there is none.
void PublishLiveData(Database& database, const LiveData& data);

// Ends the season if its time has come: placements, rewards, a cleared board, the next end. Gives the current end.
DateTime AdvanceSeason(Database& database, const LiveData& data);

// A player's score on a board, under whichever name. While a rename is under way the player holds two.
std::int64_t ScoreOf(Database& database, const std::string& board, const std::string& userId);

// To be called before a player's all-time total becomes `total`: what it gains counts for the season.
void CountWinnings(Database& database, const std::string& userId, const std::string& name, std::int64_t total);

}  // namespace pg::backend
