#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pg::bench {

using Figures = std::map<std::string, double>;

// Registers one measurement. `names` lists the figures that it returns, separated by blanks; figures that are compared
// with each other belong in one measurement, so that they see the same machine.
//
//   const bool registered = Measure("load_ms save_ms", [] { return Figures{{"load_ms", ...}, {"save_ms", ...}}; });
bool Measure(const char* names, std::function<Figures()> measure);

// Wall time of one call.
inline double Milliseconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace pg::bench
