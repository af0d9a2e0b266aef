// libFuzzer's entry points. It leaves arguments with two dashes alone, so "--ghost" can name the target.

#include <cstdint>

#include "base/log.h"
#include "fuzz/targets/targets.h"

namespace {

const pg::fuzz::Target* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
  for (const pg::fuzz::Target& target : pg::fuzz::kTargets) {
    if (*argc > 1 && (*argv)[1] == fmt::format("--{}", target.name)) chosen = &target;
  }
  if (!chosen) pg::Fatal("The first argument names a folder of tests/fuzz/inputs, as in --ghost");
  pg::SetConsoleLogLevel(pg::LogLevel::error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  chosen->run({reinterpret_cast<const char*>(data), size});
  return 0;
}
