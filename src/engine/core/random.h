#pragma once

#include <cstdint>
#include <iterator>

namespace pg {

// A small generator (SplitMix64) with its own distributions, because the standard ones differ between libraries.
// `Service<Random>()` is the one that the rules draw from; what only decorates keeps a generator of its own.
class Random {
 public:
  explicit Random(uint64_t seed = 0) : state(seed) {}

  uint64_t Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
  }

  // May equal either bound.
  float Float(float low = 0, float high = 1) {
    return low + (high - low) * (static_cast<float>(Next() >> 40) / 0xffffff);
  }

  // At least `low` and below `high`; `low` when the range is empty.
  int Int(int low, int high) {
    return high <= low ? low : static_cast<int>(low + static_cast<int64_t>(Next() % (int64_t{high} - low)));
  }

  // `items` must not be empty.
  template <class Items>
  const auto& Pick(const Items& items) {
    return *(std::begin(items) + Int(0, static_cast<int>(std::size(items))));
  }

 private:
  uint64_t state;
};

}  // namespace pg
