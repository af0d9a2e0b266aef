#pragma once

#include <string>
#include <vector>

// How quick play chooses its holes and its opponent.
namespace pg {

namespace backend {
class Snapshot;
}
class Random;

// Three different holes, in the order of play.
std::vector<int> DrawHoles(Random& random);

// Puts each fixed hole that a course has in its place; the holes stay different.
std::vector<int> WithFixedHoles(std::vector<int> drawn, const std::vector<int>& fixed);

// Whether the player meets the starter pool instead of the open one. `lastMatches` is true for each recent win.
bool IsNewbie(int playerLevel, const std::vector<bool>& lastMatches, Random& random);

// User ids.
struct NoOpponents {
  std::vector<std::string> friends;
  std::string player;
  std::string lastEnemy;
};

// The users in a pool who have played all of `holes`.
std::vector<std::string> FindCandidates(const backend::Snapshot& pool, const std::vector<int>& holes,
                                        const NoOpponents& excluded);

}  // namespace pg
