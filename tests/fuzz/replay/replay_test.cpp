/*
 * Runs each fuzz target over the files in its own input folder, so a broken promise fails as an
 * ordinary test.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "fuzz/targets/targets.h"

namespace pg::fuzz {
namespace {

TEST(FuzzInputs, BreakNoPromise) {
  for (const Target& target : kTargets) {
    for (const auto& input : std::filesystem::directory_iterator(std::filesystem::path(FUZZ_INPUTS) / target.name)) {
      EXPECT_NO_THROW(target.run(ReadFile(input).value())) << input;
    }
  }
}

}  // namespace
}  // namespace pg::fuzz
