#pragma once

namespace pg {

// The landscape that a course stands in.
enum class Setting { kWoods, kCove, kSnow, kFoundry };

}  // namespace pg
