/*
 * Runs the registered measurements that match the first argument and prints their figures. The
 * other files call Measure from the initialisers of constants, so everything is registered before
 * main starts. Figures travel to the reporter as benchmark counters, and the exit code is 1 when
 * nothing matched.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>

#include "figures.h"

namespace pg::bench {
namespace {

// Prints one "name value" line for each figure whose name contains the pattern.
class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  explicit FigureReporter(std::string pattern) : pattern(std::move(pattern)) {}

  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      for (const auto& [name, counter] : run.counters) {
        // The library matches the pattern against a benchmark's whole list of names; this plain
        // substring test then picks single figures, so "frame_ms_bare" runs three kinds but prints
        // one.
        if (name.find(pattern) != std::string::npos) fmt::print("{} {:.2f}\n", name, counter.value);
      }
    }
    std::fflush(stdout);
  }

 private:
  std::string pattern;
};

}  // namespace

bool Measure(const char* names, std::function<Figures()> measure) {
  benchmark::RegisterBenchmark(names, [measure = std::move(measure)](benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
      for (const auto& [name, value] : measure()) state.counters[name] = value;
    }
  })->Iterations(1);
  return true;
}

}  // namespace pg::bench

int main(int argc, char** argv) {
  const std::string pattern = argc > 1 ? argv[1] : "";
  pg::bench::FigureReporter reporter(pattern);
  return benchmark::RunSpecifiedBenchmarks(&reporter, pattern.empty() ? "." : pattern) > 0 ? 0 : 1;
}
