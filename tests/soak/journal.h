#pragma once

#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/query.h"
#include "support/game_harness.h"

namespace pg::soak {

// Where the player is: the popup in front, or else the menu's screen, the match's mode or the scene.
std::string PlaceOf(GameHarness& game);

// What a run did and where it got.
class Journal {
 public:
  // With PUTTERGEIST_SOAK_TRACE set each deed is printed at once, so that it is known after a crash too.
  void Note(GameHarness& game, std::string_view deed);
  void Reach(std::string place) { reached.insert(std::move(place)); }

  const std::set<std::string>& Reached() const { return reached; }
  std::string LastDeeds() const;

 private:
  std::deque<std::string> deeds;
  std::set<std::string> reached;
};

// Its first label, or else its object's name.
std::string NameOf(const ui::Target& target);
// Whether its name or a label is one of these, in any letter case.
bool IsAnyOf(const ui::Target& target, std::initializer_list<std::string_view> names);

}  // namespace pg::soak
