#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// Each target hands any bytes to code that meets foreign data, and throws when a promise of that code is broken.
// Its seeds, and the inputs that once broke it, lie in tests/fuzz/inputs/<name>.
namespace pg::fuzz {

void Ghost(std::string_view bytes);
void Profile(std::string_view bytes);
void Entries(std::string_view bytes);
void Wire(std::string_view bytes);
void Requests(std::string_view bytes);

struct Target {
  std::string_view name;
  void (*run)(std::string_view bytes);
};

inline constexpr std::array kTargets{Target{"ghost", Ghost}, Target{"profile", Profile}, Target{"entries", Entries},
                                     Target{"wire", Wire}, Target{"requests", Requests}};

inline void Promise(bool kept, const char* promise) {
  if (!kept) throw std::logic_error(std::string("Broken promise: ") + promise);
}

}  // namespace pg::fuzz
